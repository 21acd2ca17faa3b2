#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing, then
# configures and builds into build/ (or the folder given as $1).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-private-dev fonts-liberation
    xvfb xauth x11-utils imagemagick xdotool
    desktop-file-utils appstream dpkg-dev python3 python3-xlib
    clang libclang-rt-14-dev
    libbenchmark-dev time
    # Debian's package checker, for the package test
    lintian
)

missing=()
for p in "${packages[@]}"; do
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

build_dir=${1:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)"
