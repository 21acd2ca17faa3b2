#!/usr/bin/env bash
# The program on a real Wayland compositor: weston with its headless backend,
# Qt's Wayland platform plugin, no X display, and a private D-Bus session with
# the accessibility bus, where wayland_play.py plays a game to the verdict.
#
# Usage: wayland_play.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools weston qtpaths6 dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher
# Qt's Wayland platform plugin (qt6-wayland) is a library, not a command.
plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so
[ -f "$plugin" ] || require_missing "Qt's Wayland platform plugin (qt6-wayland)"
require_python3_modules pyatspi Xlib gi

program=$(realpath "$1")
unset DISPLAY
export XDG_RUNTIME_DIR=$xsession_work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quillory-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --idle-time=0 \
    >"$xsession_work/weston.log" 2>&1 &
xsession_pids+=($!)
if ! xsession_until $! test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
    echo "FAIL: weston did not start"
    cat "$xsession_work/weston.log"
    exit 1
fi

status=0
timeout -k 10 180 bash -c "$(declare -f xsession_with_bus); xsession_with_bus \"\$@\"" _ \
    env PYTHONPATH="$here" /usr/bin/python3 "$here/wayland_play.py" "$program" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: no result within 180 s"
exit "$status"
