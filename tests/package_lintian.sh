#!/usr/bin/env bash
# Debian's package checker on the package that package_deb.sh made: any error
# (E:) or warning (W:) fails. Information tags (I:) are shown and allowed.
#
# Usage: package_lintian.sh PACKAGE_DIR
set -euo pipefail

# shellcheck source=tests/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh"
require_tools lintian

debs=("$1"/quillory_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one quillory_*.deb in $1"
    exit 1
fi

echo "lintian $(basename "${debs[0]}")"
# Lintian exits with 0 or 1 by the tags it found, with more if it failed itself.
rc=0
report=$(lintian --display-info --fail-on none "${debs[0]}" 2>&1) || rc=$?
echo "$report"
if ((rc != 0)); then
    echo "FAIL: lintian exited with $rc"
    exit 1
fi
if grep -Eq '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
echo "PASS"
