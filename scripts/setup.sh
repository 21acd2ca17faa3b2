#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose, then
# configures and builds into build/ (or the folder given).
#
# Usage: scripts/setup.sh [--for PURPOSE] [--no-build] [--list] [build-dir]
#   run         building and running the program; builds the program alone
#   screenshot  the program and what scripts/screenshot*.sh drive it with
#   bench       the program and the benchmarks' libraries and tools
#   test        (the default) all of them and what the tests, the fuzz and
#               sanitizer runs and the packaging checks need; builds everything
# --no-build installs only; --list prints the purpose's packages and stops.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Building and running the program.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev fonts-liberation
    # The SVG icon engine, which draws the window's icon.
    libqt6svg6
    # The program reads the font configuration early, through fontconfig.
    libfontconfig-dev
    # The window asks the X server whether its window is still there.
    libxcb1-dev
    # The translations: Qt's Linguist tools build them; Qt's own (its buttons
    # and key names) come from qt6-translations-l10n.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
screenshot_packages=(xvfb xauth x11-utils imagemagick xdotool openbox)
bench_packages=(libbenchmark-dev time xvfb xauth)
# The tests, fuzz and sanitizer runs, packaging checks, benchmarks and the
# screenshot. clang and libclang-rt-dev stand for the release's own clang
# version and its sanitizer and libFuzzer runtimes (Debian 12: 14, Debian 13: 19).
test_packages=(
    qt6-base-private-dev
    xvfb xauth x11-utils
    # Tests of the real window under a window manager.
    openbox wmctrl
    # The game on a Wayland compositor: weston and Qt's Wayland platform.
    weston qt6-wayland qt6-base-dev-tools
    desktop-file-utils appstream dpkg-dev python3 python3-xlib
    clang libclang-rt-dev
    # The layout check of the code.
    clang-format
    "${bench_packages[@]}"
    "${screenshot_packages[@]}"
    # The screen-reader tests: the AT-SPI bus, pyatspi, dbus-run-session, gdbus
    # to wait for the bus, and the Orca screen reader itself.
    at-spi2-core python3-pyatspi dbus libglib2.0-bin orca
    # Debian's package checker, for the package test.
    lintian
)

purpose="test"
build=1
list=0
while (($#)); do
    case $1 in
    --for)
        purpose=${2:?--for needs a purpose}
        shift 2
        ;;
    --no-build) build=0 && shift ;;
    --list) list=1 && shift ;;
    -*) echo "unknown option $1" >&2 && exit 2 ;;
    *) break ;;
    esac
done
case $purpose in
run) wanted=("${run_packages[@]}") ;;
screenshot) wanted=("${run_packages[@]}" "${screenshot_packages[@]}") ;;
bench) wanted=("${run_packages[@]}" "${bench_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
*) echo "unknown purpose $purpose (run, screenshot, bench or test)" >&2 && exit 2 ;;
esac
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++')
if ((list)); then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
((build)) || exit 0

build_dir=${1:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$purpose" = test ]; then
    cmake --build "$build_dir" --parallel "$(nproc)"
else
    cmake --build "$build_dir" --target quillory --parallel "$(nproc)"
fi
