#!/usr/bin/env bash
# The window as a screen reader gets it: starts a private Xvfb server (no
# window manager, tests/xsession.sh) and a private D-Bus session with the
# accessibility bus in it, and runs atspi_reader.py against PROGRAM there.
# The run gives up after TIMEOUT seconds, and everything it started is
# stopped on the way out.
#
# Usage: atspi_reader.sh PROGRAM [TIMEOUT]
set -euo pipefail

program=$(realpath "$1")
limit=${2:-240}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/xsession.sh
source "$here/xsession.sh"
require_tools Xvfb dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher timeout
require_python3_modules pyatspi Xlib gi
xsession_start

# Every process started from here on inherits the mark, daemons that detach
# included; Xvfb, started before, does not carry it.
export QUILLORY_ATSPI_RUN=$xsession_work
marked() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        if [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ]; then
            continue
        fi
        if grep -qz "^QUILLORY_ATSPI_RUN=$xsession_work\$" "$proc/environ" 2>/dev/null; then
            echo "$pid"
        fi
    done
}

cleanup() {
    local left pid
    # The bus daemons go by themselves once their buses close; give them a moment.
    for _ in $(seq 50); do
        left=$(marked)
        [ -z "$left" ] && break
        sleep 0.1
    done
    for pid in $left; do
        echo "stopping leftover process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        kill -KILL "$pid" 2>/dev/null || true
    done
    xsession_stop
}
trap cleanup EXIT

# dbus-run-session ends its bus when the command returns; the command stops
# the bus launcher, which takes the accessibility bus and its registry along.
run_reader() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local launcher=$!
    trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
    # The launcher takes its name on the session bus once the accessibility bus runs.
    gdbus wait --session --timeout 60 org.a11y.Bus || exit 1
    /usr/bin/python3 "$1" "$2"
}
status=0
timeout -k 10 "$limit" dbus-run-session -- \
    bash -c "$(declare -f run_reader); run_reader \"\$@\"" _ "$here/atspi_reader.py" "$program" \
    2> >(grep -v 'Failed to set fd limit' >&2) || status=$?
if [ "$status" -eq 124 ]; then
    echo "FAIL: no result within $limit s"
fi
exit "$status"
