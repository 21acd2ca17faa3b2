#!/usr/bin/env bash
# A screen reader during a match: Xvfb and a private D-Bus session with the
# accessibility bus, where atspi_match.py plays.
#
# Usage: atspi_match.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher
require_python3_modules pyatspi Xlib gi

program=$(realpath "$1")
xsession_start
status=0
timeout -k 10 120 bash -c "$(declare -f xsession_with_bus); xsession_with_bus \"\$@\"" _ \
    env PYTHONPATH="$here" /usr/bin/python3 "$here/atspi_match.py" "$program" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: no result within 120 s"
exit "$status"
