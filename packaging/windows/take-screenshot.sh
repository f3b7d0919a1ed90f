#!/bin/bash
# The main window of vork.exe as a Windows user sees it, taken under Wine:
# an 800x600 virtual screen holding Wine's own desktop (which draws the
# windows' frames the Windows way), photographed once the window is drawn.
#   take-screenshot.sh VORK_EXE OUTPUT.png
set -euo pipefail
exe=$(readlink -f "$1")
out=$2
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDLLOVERRIDES="mscoree=d;mshtml=d" WINEDEBUG=-all

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <&"$fd"
export DISPLAY=:$number
stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

wineboot --init >/dev/null 2>&1
# The pointer rests in a corner, not on a button it would light up.
xdotool mousemove 799 599
wine explorer /desktop=vork,800x600 "$exe" >/dev/null 2>&1 &

# Drawn when the client area (79, 101 on the screen, 522 x 467) shows the
# window's grey below the buttons, and the picture holds still.
pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:; }
previous=
for _ in $(seq 120); do
    sleep 0.5
    import -window root "$work/shot.png" 2>/dev/null || continue
    grey=$(pixel 300 450)
    if [ "$grey" = "srgb(128,128,128)" ] || [ "$grey" = "gray(128)" ]; then
        now=$(md5sum <"$work/shot.png")
        [ "$now" = "$previous" ] && { cp "$work/shot.png" "$out"; echo "$out"; exit 0; }
        previous=$now
    fi
done
echo "take-screenshot: the main window did not appear" >&2
exit 1
