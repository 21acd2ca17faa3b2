#!/usr/bin/env bash
# Makes docs/screenshots/known-{0,5,10,end}-{light,dark}.png: the "Known
# results" window after 0, 5 and 10 matches and at the end of one game by
# mouse, under Xvfb with a window manager; once in the default palette and once
# in Fusion with a dark palette, which the program takes from the desktop's
# colour settings as any Qt program does (here scripts/dark.kdeglobals).
# Usage: scripts/screenshot_known.sh [build-dir]   (default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=${1:-build}
scripts/setup.sh --for screenshot "$build_dir" >/dev/null
binary=$(realpath "$build_dir/window/quillory")
out=docs/screenshots
mkdir -p "$out"

# Room on both sides of the main window for the picture.
export XSESSION_SCREEN=1600x1000x24
source tests/xsession.sh
source scripts/mouse_play.sh
require_tools Xvfb openbox xdotool xprop xwininfo import mogrify
xsession_start --wm

dark_config=$xsession_work/dark
mkdir -p "$dark_config"
cp scripts/dark.kdeglobals "$dark_config/kdeglobals"

# Plays one game and captures the picture at the four points, with the
# palette's name in the files' names.
play_and_capture() {
    local palette=$1
    shift
    "$@" &
    local pid=$!
    trap 'kill "$pid" 2>/dev/null || true; xsession_stop' EXIT
    local main picture X Y
    main=$(xsession_window '^The Quillory$')
    [ -n "$main" ] || { echo "the window did not appear" >&2; exit 1; }
    sleep 1
    xdotool windowactivate --sync "$main"
    # The client area's place on the screen, under the window manager's frame.
    X=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { print $NF }')
    Y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ { print $NF }')
    xdotool key d
    picture=$(xsession_window '^Known results')
    [ -n "$picture" ] || { echo "D opened no 'Known results' window" >&2; exit 1; }
    sleep 0.5
    capture() {
        xdotool mousemove $((X + 620)) $((Y + 10))
        sleep 0.4
        import -window "$picture" "$out/known-$1-$palette.png"
    }
    # The verdict box shares the main window's title.
    finished() {
        [ "$(xdotool search --onlyvisible --name '^The Quillory$' 2>/dev/null | wc -l)" -ge 2 ]
    }

    capture 0
    match 0 1
    match 2 3
    match 4 5
    match 6 7
    match 0 2
    pick 1 4 # E picked: the players known against it dim
    capture 5
    pick 2 6
    sleep 0.8
    match 0 4
    match 1 2
    match 5 7
    match 3 6
    capture 10
    # Then every pair in turn, until the results fix the order.
    local a b
    for a in 0 1 2 3 4 5 6; do
        for b in $(seq $((a + 1)) 7); do
            finished && break 2
            match "$a" "$b"
        done
    done
    finished || { echo "the game did not end" >&2; kill "$pid"; return 1; }
    capture end
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap xsession_stop EXIT
}

play_and_capture light "$binary"
XDG_CONFIG_HOME=$dark_config XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
    play_and_capture dark "$binary" -style Fusion
# Small files: the palette of each picture, no metadata.
for f in "$out"/known-*.png; do
    mogrify -strip -define png:compression-level=9 "$f"
done
ls -l "$out"/known-*.png
