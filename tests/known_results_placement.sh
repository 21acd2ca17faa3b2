#!/usr/bin/env bash
# Where D puts the "Known results" window on a real screen under a window
# manager, measured with the frames it draws: beside the main window where
# there is room, else over the board and nowhere else of the game (never over
# the memo, the player rows, the log, the buttons, the status bar or the title
# bar), on the screen wherever the main window is, and never so small that its
# letters are unreadable.
#
# Usage: known_results_placement.sh PROGRAM SCREEN CASE...
# where a CASE is SCALE:POSITION:WHERE, POSITION one of centred (as the window
# opens), left or right (its frame against that edge of the screen) and WHERE
# one of right, left or board.
set -euo pipefail
program=$(realpath "$1")
export XSESSION_SCREEN=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb openbox xdotool xprop xwininfo
xsession_start --wm

# The game's controls other than the board lie left of the buttons' right edge
# (x 337) or in the status bar (from y 429), in the main window's client area;
# the picture is readable down to 272 x 292.
controls_right=337
status_top=429
readable_width=272
readable_height=292
screen_width=${XSESSION_SCREEN%%x*}
rest=${XSESSION_SCREEN#*x}
screen_height=${rest%%x*}

fail() {
    echo "FAIL: $*"
    cat "$xsession_work/program.log" 2>/dev/null || true
    exit 1
}
# The client's x, y, width and height, then the frame's, of a window.
geometry_of() {
    local extents info left right top bottom x y w h
    for _ in $(seq 50); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
        [ -n "$extents" ] && break
        sleep 0.1
    done
    IFS=', ' read -r left right top bottom <<<"$extents"
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    w=$(awk '/^ *Width/ { print $NF }' <<<"$info")
    h=$(awk '/^ *Height/ { print $NF }' <<<"$info")
    echo "$x $y $w $h $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
visible() {
    [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]
}

run_scale() {
    local scale=$1
    shift
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$xsession_work/program.log" 2>&1 &
    local pid=$!
    xsession_pids+=("$pid")
    local main
    main=$(xsession_window '^The Quillory$')
    [ -n "$main" ] || fail "the main window did not appear"
    sleep 0.5
    local case position expect
    for case in "$@"; do
        IFS=: read -r _ position expect <<<"$case"
        read -r _ _ _ _ _ my mw _ < <(geometry_of "$main")
        case $position in
            left) xdotool windowmove --sync "$main" 0 "$my" || true ;;
            right) xdotool windowmove --sync "$main" $((screen_width - mw)) "$my" || true ;;
        esac
        sleep 0.3
        xdotool windowactivate --sync "$main"
        xdotool key d
        local picture
        picture=$(xsession_window '^Known results')
        [ -n "$picture" ] || fail "D opened no 'Known results' window"
        # The window is placed again once the window manager has framed it.
        sleep 0.7
        local cx cy cw ch mx my mw mh px py pw ph qw qh
        read -r cx cy cw ch mx my mw mh < <(geometry_of "$main")
        read -r _ _ qw qh px py pw ph < <(geometry_of "$picture")
        echo "${XSESSION_SCREEN%x*} at $scale, $position: main frame ${mw}x$mh at $mx,$my;" \
            "picture frame ${pw}x$ph at $px,$py (client ${qw}x$qh)"

        local where=board
        if ((px > mx + mw - 1)); then
            where=right
        elif ((px + pw - 1 < mx)); then
            where=left
        fi
        [ "$where" = "$expect" ] || fail "the picture is on the $where, not the $expect"
        # What it covers of the main window's client area lies on the board.
        local left=$((px > cx ? px : cx)) right=$((px + pw < cx + cw ? px + pw : cx + cw))
        local top=$((py > cy ? py : cy)) bottom=$((py + ph < cy + ch ? py + ph : cy + ch))
        if ((left < right && top < bottom)); then
            ((left >= cx + controls_right * scale)) \
                || fail "the picture covers the controls left of the board"
            ((bottom <= cy + status_top * scale)) || fail "the picture covers the status bar"
        fi
        ((py + ph <= my || py >= cy || px >= mx + mw || px + pw <= mx)) \
            || fail "the picture covers the main window's title bar"
        if ((mx >= 0 && my >= 0 && mx + mw <= screen_width && my + mh <= screen_height)); then
            ((px >= 0 && py >= 0 && px + pw <= screen_width && py + ph <= screen_height)) \
                || fail "the picture runs off the screen"
        fi
        ((qw >= readable_width * scale && qh >= readable_height * scale)) \
            || fail "the picture is smaller than its letters can be read at"

        xdotool key d
        for _ in $(seq 50); do
            visible '^Known results' || break
            sleep 0.1
        done
        ! visible '^Known results' || fail "D did not close the picture"
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The cases in turn, one run of the program for each scale.
declare -A by_scale=()
for case in "$@"; do
    scale=${case%%:*}
    by_scale[$scale]+="$case "
done
for scale in $(printf '%s\n' "${!by_scale[@]}" | sort -n); do
    # shellcheck disable=SC2086
    run_scale "$scale" ${by_scale[$scale]}
done
echo PASS
