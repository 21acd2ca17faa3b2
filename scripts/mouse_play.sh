# Plays by mouse on the main window, to be sourced by the screenshot scripts.
# X and Y must hold the screen position of the window's client area.
#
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
