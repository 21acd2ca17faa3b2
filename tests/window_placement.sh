#!/usr/bin/env bash
# Where the window comes up under a window manager: centred on a screen that
# holds it, and on one too small for it (a tiny screen, or a large scale
# factor) with its frame's top-left corner, and so the title bar, on the screen.
#
# Usage: window_placement.sh PROGRAM SCREEN SCALE centred|on-screen
set -euo pipefail
program=$1
export XSESSION_SCREEN=$2
scale=$3
expect=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb openbox xprop xdotool xwininfo
xsession_start --wm

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$xsession_work/program.log" 2>&1 &
pid=$!
xsession_pids+=("$pid")
window=$(xsession_window '^The Quillory$' "$pid")
if [ -z "$window" ]; then
    echo "FAIL: the window did not appear"
    cat "$xsession_work/program.log"
    exit 1
fi
# The window manager frames the window as it maps it.
frame_extents() {
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
    [ -n "$extents" ]
}
if ! xsession_until "$pid" frame_extents; then
    echo "FAIL: the window manager did not frame the window"
    exit 1
fi
IFS=', ' read -r left right top bottom <<<"$extents"
info=$(xwininfo -id "$window")
field() { awk -v f="$1" -F: '$1 ~ f { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
x=$(field 'Absolute upper-left X')
y=$(field 'Absolute upper-left Y')
width=$(field '^ *Width')
height=$(field '^ *Height')
screen_width=${XSESSION_SCREEN%%x*}
rest=${XSESSION_SCREEN#*x}
screen_height=${rest%%x*}
frame_x=$((x - left))
frame_y=$((y - top))
echo "screen ${screen_width}x$screen_height, scale $scale: window ${width}x$height at $x,$y," \
    "frame at $frame_x,$frame_y"

if ((frame_x < 0 || frame_y < 0)); then
    echo "FAIL: the frame's top-left corner is off the screen"
    exit 1
fi
if [ "$expect" = centred ]; then
    dx=$((2 * x + width - screen_width))
    dy=$((2 * y + height - screen_height))
    # The frame counts: it takes a few pixels from each side, the title bar more.
    if ((dx < -2 * left || dx > 2 * left || dy < -2 * top || dy > 2 * top)); then
        echo "FAIL: the window is not centred"
        exit 1
    fi
fi
echo "PASS"
