#!/usr/bin/env bash
# A window the user minimised comes back when the program shows it: under
# Xvfb and openbox, which draws a minimise button on every window.
#
#   minimise.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(realpath "$1")

need xdotool xwininfo xprop
start_x 1024x768
start_openbox
main_title='^Tout ce que vous avez toujours voulu savoir sur le VORK !$'

# Back on screen, not hidden, and the active window.
restored() {
    viewable "$1" && ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# Each case on a program of its own; both run, whatever the first gives.
failures=0
fresh_program() {
    if [ -n "${program_pid:-}" ]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    start_program "$program"
    main=$(window "$main_title")
    [ -n "$main" ] || fail "the main window does not appear"
}
case_failed() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The catalogue, minimised, then "Les textes du VORK" clicked again.
catalogue_comes_back() {
    fresh_program
    click "$main" 1747 3067
    catalogue=$(window '^Les textes du VORK\.$')
    [ -n "$catalogue" ] || fail "the catalogue does not open"
    minimise "$catalogue" || fail "openbox did not minimise the catalogue"
    click "$main" 1747 3067
    wait_for 50 restored "$catalogue" ||
        { case_failed "the catalogue stays minimised after its button is clicked: $(map_state "$catalogue")"; return; }
    echo "ok: the minimised catalogue comes back, in front and active"
}

# The main window, minimised, then the roster's "Quitter" pressed.
main_comes_back() {
    fresh_program
    click "$main" 1747 2227
    roster=$(window '^Les h.*ros du VORK\.$')
    [ -n "$roster" ] || fail "the roster does not open"
    minimise "$main" || fail "openbox did not minimise the main window"
    xdotool windowactivate --sync "$roster"
    click "$roster" 4567 1507
    wait_for 50 restored "$main" ||
        { case_failed "the main window stays minimised after the roster's Quitter: $(map_state "$main")"; return; }
    kill -0 "$program_pid" 2>/dev/null || { case_failed "the program ended"; return; }
    echo "ok: the minimised main window comes back when the roster closes"
}

catalogue_comes_back
main_comes_back
[ "$failures" = 0 ] || fail "$failures of 2 cases failed"
