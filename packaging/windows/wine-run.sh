#!/bin/bash
# CTest's emulator for the Windows build: runs one Windows program under Wine,
# in the build tree's own Wine prefix, on the virtual screen that
# run-tests.sh started.
#   wine-run.sh WINEPREFIX PROGRAM.exe [ARGS...]
set -uo pipefail
export WINEPREFIX=$1
shift
# No Mono, no Gecko: nothing here needs them, and each would ask to be installed.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
export WINEDEBUG=${WINEDEBUG:--all}
# Wine gives the program no console, so Qt would send its messages and Qt
# Test its results to the debugger; they belong on the output.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the host's QT_* variables (they are the host Qt's) from the
# program, and gives it WINEQT_* as QT_* instead.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
if [ -n "${VORK_WINE_SKIP:-}" ]; then
    echo "SKIP: $VORK_WINE_SKIP" >&2
    exit 77
fi
if [ -z "${VORK_WINE_DISPLAY:-}" ]; then
    echo "SKIP: no virtual screen for Wine; run the suites with make test-windows" >&2
    exit 77
fi
# Every Wine process of a prefix must see the same display.
export DISPLAY=$VORK_WINE_DISPLAY
# The services Wine starts on the way (winedevice and the like) outlive the
# program and inherit its output: give them a file, not CTest's pipe, or CTest
# waits for them after the program has ended.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
wine "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
exit $status
