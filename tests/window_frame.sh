#!/usr/bin/env bash
# The program's icon and window frames as a window manager shows them: Xvfb,
# openbox and a private D-Bus session with the accessibility bus, where
# window_frame.py compares _NET_WM_ICON with the icon file as Qt draws it and
# reads the actions each window offers.
#
# Usage: window_frame.sh PROGRAM RENDER_ICON ICON_SVG   (RENDER_ICON: the test's helper)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb openbox xprop dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher
require_python3_modules pyatspi Xlib gi

program=$(realpath "$1")
size=64
QT_QPA_PLATFORM=offscreen "$2" "$3" "$size" "$xsession_work/icon.rgba"
xsession_start --wm
status=0
timeout -k 10 180 bash -c "$(declare -f xsession_with_bus); xsession_with_bus \"\$@\"" _ \
    env PYTHONPATH="$here" /usr/bin/python3 "$here/window_frame.py" \
    "$program" "$xsession_work/icon.rgba" "$size" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: no result within 180 s"
exit "$status"
