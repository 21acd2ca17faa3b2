#!/usr/bin/env bash
# Makes docs/screenshots/review.png: the "Review" window of the real program
# under Xvfb (with openbox), after one game played by mouse in a data folder
# of its own. The game is played blind: four separate pairs, then every pair in
# turn until the verdict, so its review shows best matches, costly ones and
# some that taught nothing. Then R opens the review.
# Usage: scripts/screenshot_review.sh [build-dir]   (default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=${1:-build}
scripts/setup.sh --for screenshot "$build_dir" >/dev/null
binary=$build_dir/window/quillory
out=docs/screenshots/review.png
mkdir -p "$(dirname "$out")"

# Room beside the main window for the review.
export XSESSION_SCREEN=1920x1080x24
# shellcheck source=tests/xsession.sh
source tests/xsession.sh
require_tools Xvfb openbox xdotool xwininfo import mogrify
xsession_start --wm
export XDG_DATA_HOME=$xsession_work/data

LANG=C LANGUAGE= "$binary" >"$xsession_work/quillory.log" 2>&1 &
xsession_pids+=($!)

main=$(xsession_window '^The Quillory$')
[ -n "$main" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$main"
X=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { print $NF }')
Y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ { print $NF }')
# shellcheck source=scripts/mouse_play.sh
source scripts/mouse_play.sh
# The verdict box shares the main window's title.
box_up() { [ "$(xdotool search --onlyvisible --name '^The Quillory$' 2>/dev/null | wc -l)" -ge 2 ]; }

pairs=("0 1" "2 3" "4 5" "6 7")
for a in 0 1 2 3 4 5 6; do
    for b in $(seq $((a + 1)) 7); do pairs+=("$a $b"); done
done
for pair in "${pairs[@]}"; do
    read -r a b <<<"$pair"
    match "$a" "$b"
    box_up && break
done
box_up || { echo "no verdict after every pair" >&2; exit 1; }
xdotool key Return
for _ in $(seq 50); do box_up || break; sleep 0.1; done
sleep 0.5

xdotool windowactivate --sync "$main" key r
review=$(xsession_window '^Review$')
[ -n "$review" ] || { echo "R opened no 'Review' window" >&2; exit 1; }
sleep 1
import -window "$review" "$out"
mogrify -strip -define png:compression-level=9 "$out"
echo "Wrote $out"
