#!/usr/bin/env bash
# What a screen reader reads of the program, through AT-SPI: a session bus,
# the accessibility bus and a virtual X screen of the test's own, and
# python3-pyatspi asking as Orca would.
#
#   atspi.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(realpath "$1")

python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
need dbus-launch
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_x 1024x768

# A session bus of our own; the accessibility bus is started on it at once.
eval "$(dbus-launch --sh-syntax)" || skip "no session bus"
pids+=("$DBUS_SESSION_BUS_PID")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
wait_for 50 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || skip "the accessibility bus does not start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
start_program "$program"
timeout 60 "$python" "$(dirname "$0")/atspi.py" "$program_pid" || fail "the screen reader's view is wrong"
