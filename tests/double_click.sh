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

"$binary" &
xsession_pids+=($!)
wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^The Quillory$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "FAIL: the window did not appear"; exit 1; }
sleep 1 # the first puzzle is drawn once the window is up
eval "$(xdotool getwindowgeometry --shell "$wid")"

# Cell centres: the player rows lie at (96, 167) and (96, 223); each has a
# 2 px frame and 24 px cells with a 1 px line after each.
double_click() {
    local row=$1 col=$2 top=167
    [ "$row" -eq 2 ] && top=223
    xdotool mousemove $((X + 96 + 2 + 25 * col + 12)) $((Y + top + 2 + 12)) \
        click --repeat 2 --delay 80 1
    sleep 1 # a match pauses half a second
}
double_click 1 0
double_click 2 1
double_click 1 2
double_click 2 3
xdotool mousemove $((X + 620)) $((Y + 10))
sleep 0.5

# The match log (16, 272; 209 x 137, lines of 14 px) selects its last line:
# find it in a column of pixels to the right of the text.
shot=$xsession_work/window.png
import -window "$wid" "$shot"
selected=$(convert "$shot" -crop 1x133+220+274 txt:- |
    awk -F'[,: ]+' 'NR > 1 && $0 !~ /#FFFFFF/ && !found { found = 1; print int(($2 + 2) / 14) }')
if [ "$selected" != 1 ]; then
    echo "FAIL: the log's selected line is ${selected:-none} (from 0), not 1: not two matches"
    exit 1
fi
echo "two double clicks per match played two matches"
