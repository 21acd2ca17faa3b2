#!/usr/bin/env bash
# Draws data/quillory.svg into data/icons/quillory-SIZE.png, the sizes the
# window's icon and the icon theme take, with Qt's own SVG renderer. Run it
# after changing the SVG (the window's icon test compares the two).
# Usage: scripts/render_icons.sh [build-dir]   (a configured build, default build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
cmake --build "$build" --target render_icon
for size in 16 32 48 64 128; do
    QT_QPA_PLATFORM=offscreen "$build/tests/render_icon" data/quillory.svg "$size" \
        "data/icons/quillory-$size.png" 2>/dev/null
done
