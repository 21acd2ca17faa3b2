#!/usr/bin/env bash
# The "Known results" window under a real window manager: D opens it beside
# the main window, clear of it, and leaves the keys with the game; the window
# manager's close button closes only the picture; and Ctrl+Q with the picture
# open ends the program with status 0.
#
# Usage: known_results_window.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export XSESSION_SCREEN=1600x1000x24
source "$here/xsession.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wmctrl
xsession_start --wm

fail() {
    echo "FAIL: $*"
    exit 1
}
# x, y, width and height of a window's frame on the screen.
frame_of() {
    xwininfo -frame -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

"$program" &
pid=$!
main=$(xsession_window '^The Quillory$')
[ -n "$main" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
sleep 0.5

xdotool key d
picture=$(xsession_window '^Known results')
[ -n "$picture" ] || fail "D opened no 'Known results' window"
sleep 0.5
read -r mx my mw mh < <(frame_of "$main")
read -r px py pw ph < <(frame_of "$picture")
if ((px < mx + mw && mx < px + pw && py < my + mh && my < py + ph)); then
    fail "the picture ($px,$py ${pw}x$ph) covers the main window ($mx,$my ${mw}x$mh)"
fi
((px >= mx + mw)) || fail "the picture is not on the right, where the screen has room"
[ "$(xdotool getactivewindow)" = "$main" ] || fail "the picture took the keys from the game"
echo "D: the picture opens beside the main window and leaves it active"

wmctrl -ic "$picture"
for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Known results' 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Known results' 2>/dev/null)" ] \
    || fail "the close button left the picture open"
kill -0 "$pid" 2>/dev/null || fail "closing the picture ended the game"
[ -n "$(xsession_window '^The Quillory$')" ] || fail "closing the picture closed the main window"
echo "close button: the picture closes, the game goes on"

xdotool windowactivate --sync "$main"
xdotool key d
[ -n "$(xsession_window '^Known results')" ] || fail "D did not open the picture again"
xdotool key ctrl+q
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program runs on after Ctrl+Q with the picture open"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program exited with status $status"
echo "Ctrl+Q with the picture open: exit status 0"
echo PASS
