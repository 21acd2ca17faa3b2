#!/usr/bin/env bash
# The desktop entry as the install writes it, for program paths that need
# quoting and for those that don't: each passes desktop-file-validate, and its
# Exec, read back the way desktop launchers read it, names the program.
#
# Usage: desktop_entry.sh SOURCE_DIR OUT_DIR APP_ID
set -euo pipefail

source_dir=$1
out_dir=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app_id=$3
template=$source_dir/data/quillory.desktop.in
# shellcheck source=tests/require_tools.sh
source "$here/require_tools.sh"
require_tools cmake desktop-file-validate /usr/bin/python3

rm -rf "$out_dir"
mkdir -p "$out_dir"
status=0
n=0
for program in \
    /usr/games/quillory \
    /usr/local/bin/quillory \
    "/home/Jane Doe/.local/bin/quillory" \
    "/opt/it's (new)/bin/quillory" \
    '/opt/a$b"c`d\e/bin/quillory' \
    '/opt/50%/bin/quillory'; do
    entry=$out_dir/entry-$((++n)).desktop
    cmake -DPROGRAM="$program" -DQUILLORY_APP_ID="$app_id" \
        -DDESKTOP_IN="$template" -DDESKTOP_OUT="$entry" \
        -P "$source_dir/data/DesktopEntry.cmake"
    echo "$program: $(grep '^Exec=' "$entry")"
    if ! desktop-file-validate "$entry"; then
        echo "FAIL: not a valid desktop entry for $program"
        status=1
    fi
    runs=$(/usr/bin/python3 "$here/desktop_exec.py" "$entry") || status=1
    if [ "$runs" != "$program" ]; then
        echo "FAIL: Exec runs '$runs', not '$program'"
        status=1
    fi
done
if ((status == 0)); then
    echo "PASS"
fi
exit "$status"
