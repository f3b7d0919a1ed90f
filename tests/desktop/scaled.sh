#!/usr/bin/env bash
# At 200 % on a 1280x1024 screen, every window's frame lies wholly on the
# screen, at its full size: under Xvfb and openbox, which draws the frames.
# Where the designed place fits along an axis, the window keeps it there.
#
#   scaled.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(realpath "$1")

need xdotool xwininfo xprop
start_x 1280x1024
start_openbox
export QT_SCALE_FACTOR=2 SCALE=2
start_program "$program"

main=$(window '^Tout ce que vous avez toujours voulu savoir sur le VORK !$')
[ -n "$main" ] || fail "the main window does not appear"
wait_for 50 settled "$main" || fail "openbox does not frame the main window"

failures=0
# NAME ID LEFT TOP WIDTH HEIGHT: the client area as designed, in twips.
check_window() {
    local name=$1 id=$2 left=$(($3 * SCALE / 15)) top=$(($4 * SCALE / 15))
    local width=$(($5 * SCALE / 15)) height=$(($6 * SCALE / 15))
    local info x y w h extents fl fr ft fb
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r fl fr ft fb <<<"$extents"
    local frame="$((x - fl)),$((y - ft)) $((w + fl + fr))x$((h + ft + fb))"
    local problems=()
    [ "$w,$h" = "$width,$height" ] || problems+=("is ${w}x$h, not ${width}x$height")
    ((x - fl >= 0 && y - ft >= 0 && x + w + fr <= 1280 && y + h + fb <= 1024)) ||
        problems+=("has its frame $frame off the 1280x1024 screen")
    # An axis along which the designed place fits keeps it.
    ((left - fl >= 0 && left + width + fr <= 1280)) && ((x != left)) && problems+=("left $x, not $left")
    ((top - ft >= 0 && top + height + fb <= 1024)) && ((y != top)) && problems+=("top $y, not $top")
    if ((${#problems[@]})); then
        echo "FAIL: $name ${problems[*]}"
        failures=$((failures + 1))
    else
        echo "ok: $name, ${w}x$h at $x,$y, its frame $frame on the screen"
    fi
}

# Each window is opened from its button, looked at and closed again.
check_window "the main window" "$main" 1185 1515 7830 7005
for row in "1747|2227|^Les h.*ros du VORK\.$|1875|2280|6645|5925" \
            "1747|3067|^Les textes du VORK\.$|1140|1515|7875|6945" \
            "6067|2227|^Alors c'est quoi le VORK|1755|1785|6645|5925" \
            "6067|3067|^Tout plein de nombres|1845|1995|6645|5925"; do
    IFS='|' read -r bx by title left top width height <<<"$row"
    xdotool windowactivate --sync "$main"
    click "$main" "$bx" "$by"
    opened=$(window "$title")
    [ -n "$opened" ] || fail "no window $title"
    wait_for 50 settled "$opened" || fail "openbox does not frame $title"
    check_window "$title" "$opened" "$left" "$top" "$width" "$height"
    xdotool windowactivate --sync "$opened" key alt+F4
    wait_for 50 sh -c "! xwininfo -id $opened >/dev/null 2>&1"
done
[ "$failures" = 0 ] || fail "$failures of 5 windows leave the screen"
