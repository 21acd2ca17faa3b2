#!/usr/bin/env bash
# A game by ear with the Orca screen reader: Xvfb under openbox and a private
# D-Bus session with the accessibility bus, where orca_game.py starts Orca and
# the program and plays.
#
# Usage: orca_game.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb openbox xprop dbus-run-session /usr/libexec/at-spi-bus-launcher
require_python3_modules pyatspi Xlib gi orca.orca_platform

program=$(realpath "$1")
xsession_start --wm
status=0
timeout -k 10 240 bash -c "$(declare -f xsession_with_bus); xsession_with_bus \"\$@\"" _ \
    env PYTHONPATH="$here" /usr/bin/python3 "$here/orca_game.py" "$program" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: no result within 240 s"
exit "$status"
