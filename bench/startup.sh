#!/usr/bin/env bash
# Times the start-up of the real window (startup_quillory) against two Qt
# windows of the same size: an empty one (startup_bare), which never loads a
# font, and one showing a label (startup_label), the least any window with
# text does. Each constructs and shows its window and quits after the first
# paint. Runs them in turn, the order rotating, on the X display in $DISPLAY
# and reports the median wall time and peak resident memory of each, and the
# ratios of quillory to each yardstick; the goals are against the label.
# Each starts with 100,000 records of finished games on disk, in a data
# folder of its own.
# Usage: bench/startup.sh <build-dir> [runs]   (default 30 runs of each)
set -euo pipefail

bin=$1/bench
runs=${2:-30}
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
samples=$(mktemp)
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$samples" "$samples.rss"' EXIT
mkdir "$XDG_DATA_HOME/quillory"
awk 'BEGIN {
    print "# time\tmatches\tprogram\toutcome"
    for (i = 0; i < 100000; i++)
        printf "2026-05-01T10:20:00Z\t%d\t%d\t%s\n", 12, 12 + i % 6, "minimum"
}' >"$XDG_DATA_HOME/quillory/games.tsv"

# One run: wall time in microseconds and peak RSS in KB.
run() {
    local start end
    start=$(date +%s%N)
    timeout 20 /usr/bin/time -f "%M" -o "$samples.rss" "$bin/startup_$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$1 $(((end - start) / 1000)) $(cat "$samples.rss")" >>"$samples"
}

programs=(bare label quillory)
for p in "${programs[@]}"; do run "$p"; done # warm the caches
: >"$samples"
for i in $(seq "$runs"); do
    for j in 0 1 2; do run "${programs[$(((i + j) % 3))]}"; done
done

# median <name> <column>
median() {
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$samples" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
awk -v runs="$runs" \
    -v bt="$(median bare 2)" -v lt="$(median label 2)" -v qt="$(median quillory 2)" \
    -v bm="$(median bare 3)" -v lm="$(median label 3)" -v qm="$(median quillory 3)" 'BEGIN {
    printf "Start-up to the first paint, median of %d runs each (Xvfb, xcb):\n", runs
    printf "  %-16s %8.1f ms  %8.1f MB peak RSS\n", "bare", bt / 1000, bm / 1024
    printf "  %-16s %8.1f ms  %8.1f MB peak RSS\n", "label", lt / 1000, lm / 1024
    printf "  %-16s %8.1f ms  %8.1f MB peak RSS\n", "quillory", qt / 1000, qm / 1024
    printf "  %-16s %8.2fx     %8.2fx\n", "quillory / bare", qt / bt, qm / bm
    printf "  %-16s %8.2fx     %8.2fx          (goals: at most 1.10x each)\n", "quillory / label", qt / lt, qm / lm
}'
