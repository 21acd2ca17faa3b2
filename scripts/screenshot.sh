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
    # Cell centres: the player rows lie at (96, 167) and (96, 223); each has a
    # 2 px frame and 24 px cells with a 1 px line after each.
    pick() {
        local row=$1 col=$2 top
        if [ "$row" -eq 1 ]; then top=167; else top=223; fi
        xdotool mousemove $((X + 96 + 2 + 25 * col + 12)) $((Y + top + 2 + 12)) click 1
        sleep 0.2
    }
    match() {
        pick 1 "$1"
        pick 2 "$2"
        sleep 0.8 # each match pauses half a second
    }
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
    bash -c "$(declare -f play_and_capture); play_and_capture \"\$@\"" _ "$binary" docs/screenshot.png
echo "Wrote docs/screenshot.png"
