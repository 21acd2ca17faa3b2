#!/usr/bin/env bash
# Makes the pictures under docs/: the window under Xvfb with a game in
# progress (docs/screenshot.png), and a pick whose known opponents are dimmed,
# in the light palette and in a dark one (docs/screenshots/pick-light.png and
# pick-dark.png).
# Usage: scripts/screenshot.sh [build-dir]   (default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing (Xvfb, xdotool, ImageMagick among it) and builds.
build_dir=${1:-build}
scripts/setup.sh --for screenshot "$build_dir" >/dev/null
binary=$build_dir/window/quillory
mkdir -p docs/screenshots
source scripts/mouse_play.sh
# shellcheck source=tests/xsession.sh
source tests/xsession.sh
require_tools Xvfb xdotool import
XSESSION_SCREEN=1024x768x24 xsession_start
# The program keeps its games in a data folder of this run's own.
export XDG_DATA_HOME=$xsession_work/data

# Starts the program, plays a few matches by mouse, picks one more player in
# the first row (column `last`), and captures the window into `out`.
capture() {
    local out=$1 last=$2
    "$binary" &
    local pid=$!
    xsession_pids+=("$pid")
    local wid
    wid=$(xsession_window '^The Quillory$')
    [ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
    sleep 1

    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    match 0 1 # A against B
    match 2 3 # C against D
    match 4 5 # E against F
    match 0 2 # A against C
    pick 1 "$last" # shown on the highlight until the match
    xdotool mousemove $((X + 620)) $((Y + 10))
    sleep 0.5

    import -window "$wid" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "Wrote $out"
}

capture docs/screenshot.png 6 # G: only G itself is dimmed in the other row
# A: its results against B and C are known, so those matches would teach nothing.
capture docs/screenshots/pick-light.png 0

# A dark palette as a desktop sets it.
config=$xsession_work/config
mkdir "$config"
cp scripts/dark.kdeglobals "$config/kdeglobals"
XDG_CONFIG_HOME=$config KDE_SESSION_VERSION=5 QT_QPA_PLATFORMTHEME=kde \
    capture docs/screenshots/pick-dark.png 0
