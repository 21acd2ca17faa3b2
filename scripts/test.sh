#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh 60
scripts/sanitize.sh
