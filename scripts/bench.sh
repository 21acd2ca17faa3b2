#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and runs them; each figure is the median
# of several repetitions. Extra Google Benchmark flags pass through, e.g.
#   scripts/bench.sh --benchmark_filter=ShowRanks
# Then times the first question to best play in fresh processes, what the records
# cost the real window as they grow (bench/records.sh, offscreen), and the window's
# start-up against a bare and a labelled Qt window under Xvfb (STARTUP_RUNS runs of
# each, default 30; STARTUP_RUNS=0 skips it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh --for bench --no-build
build_dir=build-bench
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_BENCH=ON
cmake --build "$build_dir" --target bench_puzzle bench_records perfect_cold records_window \
    startup_quillory startup_bare startup_label \
    --parallel "$(nproc)"

for bench in bench_puzzle bench_records; do
    "$build_dir/bench/$bench" --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true "$@"
done

# The first question to best play, from no result, in each of 30 fresh processes.
for _ in $(seq 30); do "$build_dir/bench/perfect_cold"; done | sort -n |
    awk '{ v[NR] = $1 } END { printf "Best play, first question in a fresh process: median %.1f us, slowest %.1f us\n", v[int((NR + 1) / 2)], v[NR] }'
bench/records.sh "$build_dir"

runs=${STARTUP_RUNS:-30}
if ((runs > 0)); then
    xvfb-run -a -s "-screen 0 1280x1024x24" bench/startup.sh "$build_dir" "$runs"
fi
