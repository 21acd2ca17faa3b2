#!/usr/bin/env bash
# Times the start-up of the real window (startup_quillory) against a bare Qt
# window of the same size (startup_bare): each constructs and shows its window
# and quits after the first paint. Runs them alternately on the X display in
# $DISPLAY and reports the median wall time and peak resident memory of each,
# and the ratios quillory / bare.
# Usage: bench/startup.sh <build-dir> [runs]   (default 30 runs of each)
set -euo pipefail

bin=$1/bench
runs=${2:-30}
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
samples=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$samples" "$samples.rss"' EXIT

# One run: wall time in microseconds and peak RSS in KB.
run() {
    local start end
    start=$(date +%s%N)
    timeout 20 /usr/bin/time -f "%M" -o "$samples.rss" "$bin/startup_$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$1 $(((end - start) / 1000)) $(cat "$samples.rss")" >>"$samples"
}

run bare && run quillory && : >"$samples" # warm the caches
for i in $(seq "$runs"); do
    if ((i % 2)); then run bare && run quillory; else run quillory && run bare; fi
done

# median <name> <column>
median() {
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$samples" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare_us=$(median bare 2)
quil_us=$(median quillory 2)
bare_kb=$(median bare 3)
quil_kb=$(median quillory 3)
awk -v runs="$runs" -v bt="$bare_us" -v qt="$quil_us" -v bm="$bare_kb" -v qm="$quil_kb" 'BEGIN {
    printf "Start-up to the first paint, median of %d runs each (Xvfb, xcb):\n", runs
    printf "  %-10s %8.1f ms  %8.1f MB peak RSS\n", "bare", bt / 1000, bm / 1024
    printf "  %-10s %8.1f ms  %8.1f MB peak RSS\n", "quillory", qt / 1000, qm / 1024
    printf "  %-10s %8.2fx     %8.2fx          (goals: at most 1.10x each)\n", "ratio", qt / bt, qm / bm
}'
