#!/usr/bin/env bash
# Installs what building and running need that is missing, builds the program,
# and opens the window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh --for run build
exec build/window/quillory "$@"
