#!/usr/bin/env bash
# Builds the Debian package from a finished build with `cpack -G DEB` (into
# OUT_DIR, so a package made by hand in the build directory is left alone) and
# checks its control fields, its files, its desktop entry and its changelog.
# The package puts the program in /usr/games, as Debian does for games.
#
# Usage: package_deb.sh BUILD_DIR OUT_DIR APP_ID VERSION
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "$1" && pwd)
out_dir=$2
app_id=$3
version=$4
# shellcheck source=tests/require_tools.sh
source "$here/require_tools.sh"
require_tools cpack dpkg dpkg-deb dpkg-parsechangelog desktop-file-validate /usr/bin/python3

rm -rf "$out_dir"
mkdir -p "$out_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir" >"$out_dir/cpack.log" 2>&1 || {
    cat "$out_dir/cpack.log"
    exit 1
}

debs=("$out_dir"/quillory_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one quillory_*.deb in $out_dir"
    ls -l "$out_dir"
    exit 1
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

[ "$(basename "$deb")" = "quillory_${version}_$arch.deb" ] || fail "file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = quillory ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"

# Depends as a list of bare package names.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//')
# A library renamed for 64-bit time_t carries t64 (Debian 13: libqt6core6t64).
for p in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation libqt6svg6; do
    grep -Eqx -- "${p//+/\\+}(t64)?" <<<"$depends" || fail "Depends lacks $p"
done
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//')
grep -qx qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland"

# Qt's own translations, for the window in the user's language.
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//')
grep -qx qt6-translations-l10n <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in \
    ./usr/games/quillory \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/icons/hicolor/64x64/apps/$app_id.png \
    ./usr/share/man/man6/quillory.6.gz \
    ./usr/share/doc/quillory/changelog.gz \
    ./usr/share/doc/quillory/copyright; do
    grep -qx -- "$f" <<<"$files" || fail "package lacks $f"
done
# Only the program's own files: nothing from the tests or static libraries,
# and no second copy of the program in /usr/bin.
unexpected=$(grep -v -x -e '\./' -e '\./usr/' -e '\./usr/games/' -e '\./usr/games/quillory' \
    -e '\./usr/share/.*' <<<"$files" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

contents=$out_dir/contents
dpkg-deb -x "$deb" "$contents"
entry=$contents/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
program=$(/usr/bin/python3 "$here/desktop_exec.py" "$entry") || program=
[ "$program" = /usr/games/quillory ] || fail "the desktop entry runs '$program'"

# The changelog's latest entry is this version.
zcat "$contents/usr/share/doc/quillory/changelog.gz" >"$out_dir/changelog"
logged=$(dpkg-parsechangelog -l "$out_dir/changelog" -S Version) || logged=
[ "$logged" = "$version" ] || fail "the changelog's latest version is '$logged'"

# The manual page and the metainfo's latest release name it too.
zcat "$contents/usr/share/man/man6/quillory.6.gz" | grep -q "^\.TH QUILLORY 6 [^ ]* \"The Quillory $version\"" ||
    fail "the manual page is not of version $version"
released=$(grep -m 1 -o '<release version="[^"]*"' "$contents/usr/share/metainfo/$app_id.metainfo.xml") || released=
[ "$released" = "<release version=\"$version\"" ] || fail "the metainfo's latest release is '$released'"

if ((status == 0)); then
    echo "PASS"
fi
exit "$status"
