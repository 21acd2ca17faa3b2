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
# The program keeps its games in a data folder of this run's own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data

# Runs on the virtual display: start the program, play a few matches by
# mouse, pick one more player in the first row (column `last`), and capture
# the window.
play_and_capture() {
    local binary=$1 out=$2 last=$3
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
    pick 1 "$last" # shown on the highlight until the match
    xdotool mousemove $((X + 620)) $((Y + 10))
    sleep 0.5

    import -window "$wid" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
}

capture() {
    xvfb-run -a -s "-screen 0 1024x768x24" \
        bash -c "$(declare -f play_and_capture); play_and_capture \"\$@\"" _ "$binary" "$@"
    echo "Wrote $1"
}

capture docs/screenshot.png 6 # G: only G itself is dimmed in the other row
# A: its results against B and C are known, so those matches would teach nothing.
capture docs/screenshots/pick-light.png 0

# A dark palette as a desktop sets it: Qt reads a KDE colour scheme (Breeze
# Dark's main colours) and the style from kdeglobals.
config=$scratch/config
mkdir "$config"
cat >"$config/kdeglobals" <<'COLOURS'
[KDE]
widgetStyle=Fusion

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
COLOURS
XDG_CONFIG_HOME=$config KDE_SESSION_VERSION=5 QT_QPA_PLATFORMTHEME=kde \
    capture docs/screenshots/pick-dark.png 0
