# shellcheck shell=bash
# Sourced by scripts/fuzz.sh and scripts/sanitize.sh: sets clang_cc and
# clang_cxx to the clang that scripts/setup.sh installed, the release's own
# version (the one libclang-rt-dev brings the runtimes for), whatever other
# clang comes first on PATH.
clang_version=$(dpkg-query -W -f='${Depends}' clang 2>/dev/null |
    sed -En 's/^clang-([0-9]+)([ ,].*)?$/\1/p')
if [ -z "$clang_version" ] ||
    ! dpkg-query -W -f='${Status}' "libclang-rt-$clang_version-dev" 2>/dev/null |
    grep -q 'install ok installed'; then
    echo "clang or its runtimes are missing: run scripts/setup.sh first" >&2
    exit 1
fi
# shellcheck disable=SC2034 # for the scripts that source this one
{
    clang_cc=/usr/bin/clang-$clang_version
    clang_cxx=/usr/bin/clang++-$clang_version
}
