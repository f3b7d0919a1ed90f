# Shared by the real-desktop tests: a virtual X screen, a window manager,
# clean-up, and the skip code CTest reads. Sourced, never run.
#
# A test that cannot start what it needs exits with SKIP (77): CTest reports
# it as skipped, never as passed.

SKIP=77
work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

skip() {
    echo "SKIPPED: $*"
    exit "$SKIP"
}

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# Waits until a command succeeds, for up to the given tenths of a second.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A virtual screen at 96 dots per inch, WIDTHxHEIGHT; exports DISPLAY.
start_x() {
    need Xvfb
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 100 test -s "$work/display" || skip "Xvfb does not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# openbox on that screen, as a user's window manager: it frames, minimises
# and activates windows.
start_openbox() {
    need openbox
    openbox --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -e "$work/openbox-ready" || skip "openbox does not start"
}

# Starts the program on the X screen; its output goes to program.log.
start_program() {
    LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# The first visible window whose title matches, if there is one yet.
visible_window() {
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# The visible window whose title matches, once it is there. xdotool's search
# gives up on an X error when any window vanishes while it walks the tree, so
# it is asked again rather than left to --sync.
window() {
    wait_for 100 visible_window "$1"
}

# Map State of a window: IsViewable, IsUnMapped...
map_state() {
    xwininfo -id "$1" | sed -n 's/^ *Map State: //p'
}

viewable() {
    [ "$(map_state "$1")" = IsViewable ]
}

unmapped() {
    [ "$(map_state "$1")" = IsUnMapped ]
}

# Where a window is and how big: its absolute corner, width and height.
place() {
    xwininfo -id "$1" | grep -E 'Absolute|Width|Height'
}

# Framed by the window manager and no longer moving: the frame's extents are
# set and the place reads the same twice, a tenth of a second apart.
settled() {
    local before
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = ' || return 1
    before=$(place "$1")
    sleep 0.1
    [ "$before" = "$(place "$1")" ]
}

# Asks the window manager to minimise a window and waits until it has:
# xdotool's --sync returns at once when the state it waits for is "unmapped".
minimise() {
    xdotool windowminimize "$1" && wait_for 100 unmapped "$1"
}

# A click at a point of a window's client area, given in twips; SCALE is
# the program's QT_SCALE_FACTOR, where it has one.
click() {
    local scale=${SCALE:-1}
    xdotool mousemove --window "$1" $(($2 * scale / 15)) $(($3 * scale / 15)) sleep 0.1 click 1
}
