#!/usr/bin/env bash
# Makes docs/screenshot.png: the window under Xvfb with a game in progress.
# Usage: scripts/screenshot.sh [build-dir]   (default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing (Xvfb, xdotool, ImageMagick among it) and builds.
build_dir=${1:-build}
scripts/setup.sh --for screenshot "$build_dir" >/dev/null
binary=$build_dir/window/quillory
mkdir -p docs
source scripts/mouse_play.sh

# Runs on the virtual display: start the program, play a few matches by
# mouse, pick one more player, and capture the window.
play_and_capture() {
    local binary=$1 out=$2
    "$binary" &
    local pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT

    local wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name '^The Quillory$' 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
    sleep 1

    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    match 0 1 # A against B
    match 2 3 # C against D
    match 4 5 # E against F
    match 0 2 # A against C
    pick 1 6  # G, shown in bold until the match
    xdotool mousemove $((X + 620)) $((Y + 10))
    sleep 0.5

    import -window "$wid" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
}

xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "$(declare -f play_and_capture pick match); play_and_capture \"\$@\"" _ "$binary" docs/screenshot.png
echo "Wrote docs/screenshot.png"
