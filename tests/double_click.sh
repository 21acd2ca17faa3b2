#!/usr/bin/env bash
# Real double clicks on the real window, as the X server delivers them:
# double-clicking A in the first player row, B in the second, C in the first
# and D in the second plays two matches, A against B and C against D. Each
# second press picks nothing, even the one that waited out a match.
#
# Usage: double_click.sh QUILLORY_BINARY
set -euo pipefail

binary=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/xsession.sh
source "$here/xsession.sh"
require_tools Xvfb xdotool import convert
xsession_start

fail() {
    echo "FAIL: $*"
    exit 1
}

"$binary" &
pid=$!
xsession_pids+=("$pid")
wid=$(xsession_window '^The Quillory$' "$pid")
[ -n "$wid" ] || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")"
shot=$xsession_work/window.png
# A part of the window as it shows now (WxH+X+Y): its colours, and a
# signature of its pixels.
colours() { import -window "$wid" "$shot" && convert "$shot" -crop "$1" +repage -format %k info:; }
signature() { import -window "$wid" "$shot" && convert "$shot" -crop "$1" +repage -format %# info:; }
status_bar=632x19+0+429

# The first puzzle is drawn once the window is up: A in the first player row.
drawn() { [ "$(colours 24x24+98+169)" -gt 1 ]; }
xsession_until "$pid" drawn || fail "the player rows were not drawn"
credit=$(signature $status_bar)

# Cell centres: the player rows lie at (96, 167) and (96, 223); each has a
# 2 px frame and 24 px cells with a 1 px line after each.
double_click() {
    local row=$1 col=$2 top=167
    [ "$row" -eq 2 ] && top=223
    xdotool mousemove $((X + 96 + 2 + 25 * col + 12)) $((Y + top + 2 + 12)) \
        click --repeat 2 --delay 80 1
    # A user's pace, a match (half a second) apart; a double click that came
    # during a match would wait for it and play the same.
    sleep 1
}
double_click 1 0
double_click 2 1
double_click 1 2
double_click 2 3
xdotool mousemove $((X + 620)) $((Y + 10))
# H shows a hint once everything before it is done: the log is then final.
xdotool windowfocus --sync "$wid" key h
hinted() { [ "$(signature $status_bar)" != "$credit" ]; }
xsession_until "$pid" hinted || fail "H showed no hint in the status bar"

# The match log (16, 272; 209 x 137, lines of 14 px) selects its last line:
# find it in a column of pixels to the right of the text.
import -window "$wid" "$shot"
selected=$(convert "$shot" -crop 1x133+220+274 txt:- |
    awk -F'[,: ]+' 'NR > 1 && $0 !~ /#FFFFFF/ && !found { found = 1; print int(($2 + 2) / 14) }')
if [ "$selected" != 1 ]; then
    fail "the log's selected line is ${selected:-none} (from 0), not 1: not two matches"
fi
echo "two double clicks per match played two matches"
