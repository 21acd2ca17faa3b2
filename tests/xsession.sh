# A private X display for the tests that drive the real window, to be sourced
# by a test script:
#
#   source "$here/xsession.sh"
#   require_tools Xvfb openbox xdotool     # skips the test (status 77) when one is missing
#   xsession_start --wm                   # Xvfb, then openbox once it manages windows
#   ... DISPLAY and XDG_RUNTIME_DIR are set; xsession_work is a scratch folder ...
#
# Everything it starts is stopped when the script exits. XSESSION_SCREEN sets
# the screen (default 1280x1024x24). xsession_with_bus CMD... runs CMD in a
# private D-Bus session with the accessibility bus; xsession_window finds a
# window by its title; xsession_until waits for a condition. Each waits for
# what it needs, not for a time.

xsession_work=$(mktemp -d)
xsession_pids=()

# require_tools and require_python3_modules: a missing tool skips the test,
# or fails it under CI.
# shellcheck source=tests/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh"

xsession_stop() {
    local pid
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
        pid=${xsession_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xsession_pids=()
    rm -rf "$xsession_work"
}
trap xsession_stop EXIT

# xsession_until PID CMD...: runs CMD until it succeeds, as long as process
# PID runs (or, with PID "-", without one) and at most XSESSION_PATIENCE
# seconds (default 60, far beyond what anything takes on a busy machine: a
# limit to report a failure by, not a wait for anything). Returns 1 if it
# never succeeded.
xsession_until() {
    local pid=$1 end=$((SECONDS + ${XSESSION_PATIENCE:-60}))
    shift
    until "$@"; do
        if { [ "$pid" != - ] && ! kill -0 "$pid" 2>/dev/null; } || ((SECONDS >= end)); then
            "$@"
            return
        fi
        sleep 0.1
    done
}

# Whether a window manager runs on the display: it owns the manager selection
# and names its check window on the root window.
xsession_has_wm() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

xsession_start() {
    local wm=0 pid
    [ "${1:-}" = --wm ] && wm=1
    # Xvfb picks a free display and writes its number to the descriptor given
    # once it takes connections. It must not reset when its last client leaves:
    # the first look for a window manager (an xprop of its own) can come before
    # openbox connects, and openbox connecting during that reset is turned away.
    Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$xsession_work/display" 2>"$xsession_work/xvfb.log" &
    pid=$!
    xsession_pids+=("$pid")
    if ! xsession_until "$pid" test -s "$xsession_work/display"; then
        echo "FAIL: Xvfb did not start"
        cat "$xsession_work/xvfb.log"
        exit 1
    fi
    export DISPLAY=:$(head -n 1 "$xsession_work/display")
    export XDG_RUNTIME_DIR=$xsession_work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    ((wm)) || return 0

    openbox --sm-disable >"$xsession_work/openbox.log" 2>&1 &
    pid=$!
    xsession_pids+=("$pid")
    if ! xsession_until "$pid" xsession_has_wm; then
        echo "FAIL: openbox did not start"
        cat "$xsession_work/openbox.log"
        exit 1
    fi
}

# xsession_window TITLE [PID]: prints the id of the first visible window whose
# title matches the regular expression, once one shows (as long as process PID
# runs, if given; see xsession_until); nothing if none does.
xsession_window() {
    local wid=""
    find_window() {
        wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ]
    }
    xsession_until "${2:--}" find_window "$1" || true
    echo "$wid"
}

# Runs its arguments in a private D-Bus session with the accessibility bus;
# the bus and its registry stop when the command returns.
xsession_with_bus() {
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        trap "kill $launcher 2>/dev/null; wait $launcher 2>/dev/null" EXIT
        # The launcher takes its name on the session bus once the accessibility bus runs.
        gdbus wait --session --timeout 60 org.a11y.Bus || exit 1
        "$@"' _ "$@" 2> >(grep -v "Failed to set fd limit" >&2)
}
