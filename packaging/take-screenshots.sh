#!/usr/bin/env bash
# Takes the screenshots of docs/: the five windows of the program and its
# version box, each with its openbox frame. The program runs on a virtual
# screen and is driven as a user drives it: the mouse clicks the main window's
# buttons and its title, Enter answers the box, Alt+F4 closes a window.
#
#   take-screenshots.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=$(realpath "$1")
out=$2
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A 96 dpi screen, where a twip is a fifteenth of a pixel as the program
# assumes; Xvfb picks a free display and tells which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

openbox --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/openbox-ready" ] && break; sleep 0.1; done
[ -e "$work/openbox-ready" ] || { cat "$work/openbox.log" >&2; exit 1; }

export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
"$program" >"$work/program.log" 2>&1 &
pids+=($!)

# The visible window whose title matches, once it is there and painted.
window() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
        { echo "no window named $1" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.7
    echo "$id"
}

# A click at a point of a window's client area, given in twips.
click() {
    xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
}

# The window with its frame; the pointer is moved out of the way first.
shoot() {
    xdotool mousemove 1020 760
    sleep 0.3
    import -window "$1" -frame "png:$out/$2.png.tmp"
    mv "$out/$2.png.tmp" "$out/$2.png"
    echo "$out/$2.png"
}

close() {
    xdotool windowactivate --sync "$1" key alt+F4
    sleep 0.3
}

main=$(window '^Tout ce que vous avez toujours voulu savoir sur le VORK !$')
shoot "$main" main-window

click "$main" 3000 600 # the title, About VORK
box=$(window '^Version:$')
shoot "$box" version-box
xdotool windowactivate --sync "$box" key Return
sleep 0.3

# Each window opens from its button on the main window (the middle of the
# button, in twips), is taken, and is closed again so that the next click
# finds the main window uncovered.
for shot in "roster-window 1747 2227 ^Les h.*ros du VORK\.$" \
            "story-window 1747 3067 ^Les textes du VORK\.$" \
            "presentation-window 6067 2227 ^Alors c'est quoi le VORK" \
            "figures-window 6067 3067 ^Tout plein de nombres"; do
    read -r name left top title <<<"$shot"
    click "$main" "$left" "$top"
    opened=$(window "$title")
    shoot "$opened" "$name"
    close "$opened"
done
