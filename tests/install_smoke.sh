#!/usr/bin/env bash
# Install smoke test: `cmake --install` of a finished build into a staging
# prefix, a check that the program, desktop entry, metainfo, icon, manual page
# and copyright land in their places, that the desktop entry runs the installed
# program, then a start of that program.
#
# The program runs on the xcb platform inside a private Xvfb server (no window
# manager): the offscreen platform has no window an outside process can see.
# window_smoke.py waits for the top-level window titled "The Quillory" that
# belongs to the started process, then sends it WM_DELETE_WINDOW (what a window
# manager sends for the close button) and requires exit status 0 within 10 s.
#
# Usage: install_smoke.sh BUILD_DIR STAGING_DIR APP_ID   (a STAGING_DIR with a space
# in it checks the quoting of the desktop entry's Exec)
set -euo pipefail

build_dir=$1
staging=$2
app_id=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/require_tools.sh
source "$here/require_tools.sh"
require_tools cmake desktop-file-validate readelf xvfb-run Xvfb
require_python3_modules Xlib

rm -rf "$staging"
cmake --install "$build_dir" --prefix "$staging" >/dev/null

status=0
fail() {
    echo "FAIL: $*"
    status=1
}
for f in \
    bin/quillory \
    share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/icons/hicolor/64x64/apps/$app_id.png \
    share/man/man6/quillory.6.gz \
    share/doc/quillory/copyright; do
    if [ -f "$staging/$f" ]; then
        echo "installed: $f"
    else
        fail "missing $staging/$f"
    fi
    # What the install lists is what an uninstall removes.
    grep -qxF -- "$staging/$f" "$build_dir/install_manifest.txt" ||
        fail "install_manifest.txt lacks $f"
done
# The Debian package's own files stay out of an install into a prefix.
for f in games share/doc/quillory/changelog.gz; do
    [ ! -e "$staging/$f" ] || fail "installed $f"
done
[ -x "$staging/bin/quillory" ] || fail "$staging/bin/quillory is not executable"
((status == 0)) || exit "$status"

entry=$staging/share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
program=$(/usr/bin/python3 "$here/desktop_exec.py" "$entry")
echo "the desktop entry runs: $program"
[ "$program" = "$staging/bin/quillory" ] || fail "the desktop entry does not run the installed program"
((status == 0)) || exit "$status"

# The installed copy must not find its libraries through the build tree
# (a relative $ORIGIN entry is fine).
if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -Eq '(\[|:)/'; then
    echo "FAIL: the installed executable keeps an absolute RPATH:"
    readelf -d "$program" | grep -E 'R(UN)?PATH'
    exit 1
fi

export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$staging/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/window_smoke.py" "The Quillory" "$program"
