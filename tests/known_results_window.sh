#!/usr/bin/env bash
# The "Known results" window under a real window manager: D opens it beside
# the main window, clear of it, and leaves the keys with the game; the window
# manager's close button closes only the picture, and leaves the focus with
# another program that has it; and Ctrl+Q with the picture open ends the
# program with status 0.
#
# Usage: known_results_window.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export XSESSION_SCREEN=1600x1000x24
source "$here/xsession.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wmctrl xmessage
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
main=$(xsession_window '^The Quillory$' "$pid")
[ -n "$main" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$main"

# The picture once the window manager has placed and framed it.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
xdotool key d
picture=$(xsession_window '^Known results' "$pid")
[ -n "$picture" ] || fail "D opened no 'Known results' window"
xsession_until "$pid" framed "$picture" || fail "the window manager did not frame the picture"
read -r mx my mw mh < <(frame_of "$main")
read -r px py pw ph < <(frame_of "$picture")
if ((px < mx + mw && mx < px + pw && py < my + mh && my < py + ph)); then
    fail "the picture ($px,$py ${pw}x$ph) covers the main window ($mx,$my ${mw}x$mh)"
fi
((px >= mx + mw)) || fail "the picture is not on the right, where the screen has room"
# openbox gives a new window the keyboard focus, if at all, before it maps it;
# the server's focus tells it at once, the active window once openbox hears of it.
[ "$(xdotool getwindowfocus)" = "$main" ] && [ "$(xdotool getactivewindow)" = "$main" ] \
    || fail "the picture took the keys from the game"
echo "D: the picture opens beside the main window and leaves it active"

picture_gone() { [ -z "$(xdotool search --onlyvisible --name '^Known results' 2>/dev/null)" ]; }
wmctrl -ic "$picture"
xsession_until "$pid" picture_gone || fail "the close button left the picture open"
kill -0 "$pid" 2>/dev/null || fail "closing the picture ended the game"
[ -n "$(xsession_window '^The Quillory$' "$pid")" ] || fail "closing the picture closed the main window"
echo "close button: the picture closes, the game goes on"

xdotool windowactivate --sync "$main"
xdotool key d
picture=$(xsession_window '^Known results' "$pid")
[ -n "$picture" ] || fail "D did not open the picture again"
xmessage -title "Another program" -geometry +0+0 "Another program" &
xsession_pids+=($!)
other=$(xsession_window '^Another program$' $!)
[ -n "$other" ] || fail "xmessage showed no window"
xdotool windowactivate --sync "$other"
wmctrl -ic "$picture"
# Once openbox no longer lists the picture it has handled whatever the
# program asked of it before the picture closed.
unlisted() { ! xprop -root _NET_CLIENT_LIST | grep -qw "$(printf '0x%x' "$picture")"; }
xsession_until "$pid" unlisted || fail "the close button left the picture open"
[ "$(xdotool getwindowfocus)" = "$other" ] \
    || fail "closing the picture took the focus from another program"
echo "close button with another program active: the focus stays there"

xdotool windowactivate --sync "$main"
xdotool key d
[ -n "$(xsession_window '^Known results' "$pid")" ] || fail "D did not open the picture the third time"
xdotool key ctrl+q
ended() { ! kill -0 "$pid" 2>/dev/null; }
xsession_until - ended || fail "the program runs on after Ctrl+Q with the picture open"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program exited with status $status"
echo "Ctrl+Q with the picture open: exit status 0"
echo PASS
