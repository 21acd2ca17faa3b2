# What a test script needs before it starts, to be sourced by it:
#
#   source "$here/require_tools.sh"
#   require_tools lintian dpkg-deb            # commands, or paths of programs
#   require_python3_modules pyatspi Xlib      # modules of Debian's /usr/bin/python3
#
# Something missing skips the test (status 77, which CTest reports as skipped)
# on a developer's machine; under CI=true it fails, since there the set-up
# script must have installed it and a skip would hide a broken install step.

require_missing() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: missing $* (scripts/setup.sh installs it)"
        exit 1
    fi
    echo "SKIP: missing $*"
    exit 77
}

require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || require_missing "${missing[@]}"
}

require_python3_modules() {
    local module missing=()
    require_tools /usr/bin/python3
    for module in "$@"; do
        /usr/bin/python3 -c "import $module" >/dev/null 2>&1 || missing+=("python3 module $module")
    done
    ((${#missing[@]} == 0)) || require_missing "${missing[@]}"
}
