#!/usr/bin/env bash
# Fails when a translation is behind the sources: a text the user reads that
# has no finished translation (new or changed since), or a translation whose
# text is gone. The .ts files themselves are left alone; update them with
# `cmake --build build --target update_translations`, then translate.
# Usage: translations_complete.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    # Without -no-obsolete, so that texts that are gone stay in to be reported.
    # English takes only its plural forms from its file.
    only=()
    case $ts in *_en.ts) only=(-pluralonly) ;; esac
    "$lupdate" -silent "${only[@]}" -locations none "$sources" -ts "$copy"
    /usr/bin/python3 - "$copy" "$(basename "$ts")" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

path, name = sys.argv[1], sys.argv[2]
problems = []
for context in ET.parse(path).getroot().iter("context"):
    for message in context.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type", "")
        forms = translation.findall("numerusform") or [translation]
        if kind in ("vanished", "obsolete"):
            problems.append(("no longer in the sources", context.findtext("name"), source))
        elif kind == "unfinished" or any(not (f.text or "").strip() for f in forms):
            problems.append(("not translated", context.findtext("name"), source))
if not problems:
    print(f"{name}: every text translated")
    sys.exit(0)
for what, ctx, source in problems:
    print(f"{name}: {what}: {ctx}: {source!r}")
sys.exit(1)
PY
done
exit $status
