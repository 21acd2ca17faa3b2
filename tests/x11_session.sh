#!/usr/bin/env bash
# Runs PROGRAM [ARGS...] on the xcb platform on a private X display with the
# openbox window manager, with xdotool and wmctrl at hand to drive it as a
# user or another program would. Skips (status 77) when a tool is missing.
#
# Usage: x11_session.sh PROGRAM [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb openbox xprop xdotool wmctrl xwininfo
require_python3_modules Xlib
xsession_start --wm
QT_QPA_PLATFORM=xcb "$@"
