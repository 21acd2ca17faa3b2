#!/usr/bin/env bash
# The program's windows in the title bars Qt draws itself on Wayland: weston
# nested on Xvfb (so that a pointer and keys reach it), Qt's Wayland platform,
# and a private D-Bus session with the accessibility bus, where
# wayland_frame.py clicks and types on weston's output as a user would.
#
# Usage: wayland_frame.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
require_tools Xvfb weston qtpaths6 dbus-run-session /usr/libexec/at-spi-bus-launcher
plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so
[ -f "$plugin" ] || require_missing "Qt's Wayland platform plugin (qt6-wayland)"
require_python3_modules pyatspi Xlib gi

program=$(realpath "$1")
xsession_start
# A plain background and no panel: the windows are what differs from it.
cat >"$xsession_work/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff204060
panel-position=none
INI
export WAYLAND_DISPLAY=quillory-frame
weston --config="$xsession_work/weston.ini" --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" >"$xsession_work/weston.log" 2>&1 &
xsession_pids+=($!)
if ! xsession_until $! test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
    echo "FAIL: weston did not start"
    cat "$xsession_work/weston.log"
    exit 1
fi

# The pictures of a failed wait are kept, outside the scratch folder.
pictures=$(mktemp -d -t wayland_frame.XXXXXX)
status=0
timeout -k 10 200 bash -c "$(declare -f xsession_with_bus); xsession_with_bus \"\$@\"" _ \
    env PYTHONPATH="$here" WAYLAND_FRAME_PICTURES="$pictures" \
    /usr/bin/python3 "$here/wayland_frame.py" "$program" || status=$?
[ "$status" -ne 124 ] || echo "FAIL: no result within 200 s"
if [ "$status" -eq 0 ] || [ -z "$(ls -A "$pictures")" ]; then
    rm -rf "$pictures"
else
    echo "pictures of the failure kept in $pictures"
fi
exit "$status"
