#!/usr/bin/env bash
# Install smoke test: `cmake --install` of a finished build into a staging
# prefix, a check that the executable, desktop entry, metainfo and icon land
# in their places, then a start of the installed executable.
#
# The program runs on the xcb platform inside a private Xvfb server (no window
# manager): the offscreen platform has no window an outside process can see.
# window_smoke.py waits for the top-level window titled "The Quillory" that
# belongs to the started process, then sends it WM_DELETE_WINDOW (what a window
# manager sends for the close button) and requires exit status 0 within 10 s.
#
# Usage: install_smoke.sh BUILD_DIR STAGING_DIR
set -euo pipefail

build_dir=$1
staging=$2
app_id=io.github.quillory.Quillory
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

rm -rf "$staging"
cmake --install "$build_dir" --prefix "$staging" >/dev/null

status=0
for f in \
    bin/quillory \
    share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg; do
    if [ -f "$staging/$f" ]; then
        echo "installed: $f"
    else
        echo "FAIL: missing $staging/$f"
        status=1
    fi
done
if [ ! -x "$staging/bin/quillory" ]; then
    echo "FAIL: $staging/bin/quillory is not executable"
    status=1
fi
((status == 0)) || exit "$status"

# The installed copy must not find its libraries through the build tree
# (a relative $ORIGIN entry is fine).
if readelf -d "$staging/bin/quillory" | grep -E 'R(UN)?PATH' | grep -Eq '(\[|:)/'; then
    echo "FAIL: the installed executable keeps an absolute RPATH:"
    readelf -d "$staging/bin/quillory" | grep -E 'R(UN)?PATH'
    exit 1
fi

export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$staging/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/window_smoke.py" "The Quillory" "$staging/bin/quillory"
