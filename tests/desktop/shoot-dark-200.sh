#!/usr/bin/env bash
# The pictures of docs/ that show the program on a demanding desktop: 200 %
# (QT_SCALE_FACTOR=2) on a 1280x1024 screen under openbox, with a dark KDE
# colour scheme and a 16-point desktop font (kdeglobals-dark, read by Qt's
# KDE theme). Takes the main window and the catalogue showing the story whose
# category is the longest, each with its frame.
#
#   shoot-dark-200.sh PROGRAM OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(realpath "$1")
out=$2
need xdotool import

start_x 1280x1024
start_openbox
mkdir -p "$work/config"
cp "$(dirname "$0")/kdeglobals-dark" "$work/config/kdeglobals"
export QT_SCALE_FACTOR=2 SCALE=2 XDG_CONFIG_HOME="$work/config" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
start_program "$program"

shoot() {
    xdotool mousemove 1270 1010
    sleep 0.5
    import -window "$1" -frame "png:$out/$2.png.tmp" && mv "$out/$2.png.tmp" "$out/$2.png"
    echo "$out/$2.png"
}

main=$(window '^Tout ce que vous avez toujours voulu savoir sur le VORK !$')
[ -n "$main" ] || fail "the main window does not appear"
shoot "$main" main-window-200-dark
click "$main" 1747 3067
catalogue=$(window '^Les textes du VORK\.$')
[ -n "$catalogue" ] || fail "the catalogue does not open"
# Entry 25, "Pas vraiment agréé VORK": the first Down selects the first
# entry.
xdotool key --window "$catalogue" --repeat 26 --delay 20 Down
shoot "$catalogue" story-window-200-dark
