#!/bin/bash
# Runs the Windows build's suites under Wine: starts a virtual screen, makes
# the build tree's Wine prefix on it, runs CTest, and stops both.
#   run-tests.sh BUILD_DIR [CTEST ARGS...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
export WINEPREFIX=$build/wine
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
export WINEDEBUG=-all

# A screen of its own, on the first free display number Xvfb finds.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$build/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 number <&"$fd" || { echo "run-tests: Xvfb did not start" >&2; cat "$build/xvfb.log" >&2; exit 1; }
export VORK_WINE_DISPLAY=:$number DISPLAY=:$number
stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}
trap stop EXIT

start=$(date +%s)
# The prefix's first start takes some seconds; make it before the clock of any suite runs.
wineboot --init >/dev/null 2>&1
# Every program opens on Wine's own desktop, one X window that Wine draws
# the Windows way, frames included. Without it, each window that closes waits
# two seconds for a window manager that is not there.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
wineserver -w
echo "run-tests: Wine prefix ready in $(( $(date +%s) - start )) s" >&2
# Keep the server running between suites: each start of Wine is quicker then.
wineserver -p
ctest --test-dir "$build" --output-on-failure "$@"
