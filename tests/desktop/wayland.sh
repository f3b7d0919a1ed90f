#!/usr/bin/env bash
# The program runs natively under a Wayland compositor: weston's headless
# backend, with a runtime directory of the test's own, and Qt's Wayland
# plugin. The protocol it speaks (WAYLAND_DEBUG) shows its main window: a
# toplevel with the main window's caption and the program's app id, mapped by
# a buffer attached and committed after the compositor's first configure.
#
#   wayland.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(realpath "$1")

need weston
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || skip "qt6-wayland is not installed"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=vork-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 100 test -S "$XDG_RUNTIME_DIR/$socket" || skip "weston does not start"

trace="$work/wayland.trace"
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client LANG=C.UTF-8 \
    "$program" >"$work/program.log" 2>"$trace" &
program_pid=$!
pids+=("$program_pid")

main_title='Tout ce que vous avez toujours voulu savoir sur le VORK !'
# The order Wayland requires of a window that appears: its title and app id,
# the compositor's configure acknowledged, then a buffer committed.
shown() {
    awk -v title="$main_title" '
        index($0, "xdg_toplevel") && index($0, "set_title(\"" title "\")") { titled = 1 }
        index($0, "xdg_toplevel") && index($0, "set_app_id(\"org.example.Vork\")") { named = 1 }
        titled && named && index($0, "ack_configure(") { acked = 1 }
        acked && index($0, "wl_surface") && index($0, "attach(") { attached = 1 }
        attached && index($0, "wl_surface") && index($0, ".commit(") { found = 1 }
        END { exit !found }' "$trace"
}
if ! wait_for 100 shown; then
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended under Wayland"
    grep -E 'set_title|set_app_id|ack_configure' "$trace" >&2
    fail "no main window appears under Wayland"
fi
kill -0 "$program_pid" 2>/dev/null || fail "the program ended under Wayland"
echo "ok: under weston the main window appears, titled \"$main_title\", app id org.example.Vork"
