#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and runs them; each figure is the median
# of several repetitions. Extra Google Benchmark flags pass through, e.g.
#   scripts/bench.sh --benchmark_filter=ShowRanks
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=build-bench
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_BENCH=ON
cmake --build "$build_dir" --target bench_puzzle --parallel "$(nproc)"

"$build_dir/bench/bench_puzzle" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true "$@"
