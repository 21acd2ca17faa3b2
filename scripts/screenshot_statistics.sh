#!/usr/bin/env bash
# Makes docs/screenshots/statistics.png: the Statistics window of the real
# program under Xvfb (with openbox), after a few games played by mouse in a
# data folder of its own. The games are played blind, every pair in turn
# (neighbours first) until the verdict; one is given up with Solve.
# Usage: scripts/screenshot_statistics.sh [build-dir]   (default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=${1:-build}
scripts/setup.sh --for screenshot "$build_dir" >/dev/null
binary=$build_dir/window/quillory
out=docs/screenshots/statistics.png
mkdir -p "$(dirname "$out")"

# shellcheck source=tests/xsession.sh
source tests/xsession.sh
require_tools Xvfb openbox xdotool import
xsession_start --wm
export XDG_DATA_HOME=$xsession_work/data

"$binary" >"$xsession_work/quillory.log" 2>&1 &
xsession_pids+=($!)

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The first window titled TITLE, once it is up.
wait_window() {
    local id
    id=$(xsession_window "^$1\$")
    [ -n "$id" ] || { echo "no window $1 appeared" >&2; exit 1; }
    echo "$id"
}
wid=$(wait_window 'The Quillory')
sleep 1

# Cell centres: the player rows lie at (96, 167) and (96, 223); each has a
# 2 px frame and 24 px cells with a 1 px line after each.
pick() {
    local top=167
    [ "$1" -eq 2 ] && top=223
    xdotool mousemove --window "$wid" $((96 + 2 + 25 * $2 + 12)) $((top + 2 + 12)) click 1
    sleep 0.1
}
# The verdict box shares the window's title.
box_up() { [ "$(windows '^The Quillory$' | wc -l)" -gt 1 ]; }

pairs=()
for d in 1 2 3 4 5 6 7; do
    for ((a = 0; a + d < 8; a++)); do pairs+=("$a $((a + d))"); done
done

# play_game [matches before Solve]
play_game() {
    local played=0 pair
    for pair in "${pairs[@]}"; do
        read -r a b <<<"$pair"
        pick 1 "$a"
        pick 2 "$b"
        sleep 0.7 # each match pauses half a second
        played=$((played + 1))
        if [ -n "${1:-}" ] && [ "$played" -eq "$1" ]; then
            xdotool mousemove --window "$wid" $((248 + 44)) $((320 + 12)) click 1 # Solve
            sleep 0.5
            return
        fi
        if box_up; then
            xdotool key Return
            for _ in $(seq 50); do box_up || break; sleep 0.1; done
            sleep 0.3
            return
        fi
    done
    echo "no verdict after every pair" >&2
    exit 1
}

for game in 1 2 3 4 5; do
    if [ "$game" -eq 3 ]; then play_game 4; else play_game; fi
done

xdotool key --window "$wid" ctrl+h
sid=$(wait_window Statistics)
sleep 1
import -window "$sid" "$out"
"$binary" --statistics
echo "Wrote $out"
