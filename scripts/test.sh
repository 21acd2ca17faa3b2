#!/usr/bin/env bash
# Installs what is missing for building, running and every test, checks the
# code's layout, builds everything, and runs every test: ctest, a one-minute
# fuzz run, then every test again under the sanitizers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh --for test --no-build
scripts/format.sh
scripts/setup.sh --for test build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh 60
scripts/sanitize.sh
