#!/usr/bin/env bash
# What the records cost the real window as they grow: runs records_window
# (offscreen, a data folder of its own each time) with 20, 100,000 and
# 1,000,000 records on disk, three runs each, and prints its figures: Ctrl+H
# just after the first paint and once the records are read, the verdict box's
# delay beyond its pause, and the peak resident memory.
# Usage: bench/records.sh <build-dir> [counts...]
set -euo pipefail
bin=$1/bench/records_window
shift
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(20 100000 1000000)
export QT_QPA_PLATFORM=offscreen
for n in "${counts[@]}"; do
    for run in 1 2 3; do
        "$bin" "$n"
    done
done
