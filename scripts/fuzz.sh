#!/usr/bin/env bash
# Builds the libFuzzer target with clang in build-fuzz/ and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 60; extra libFuzzer flags in FUZZ_FLAGS)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/clang.sh
source scripts/clang.sh

seconds=${1:-60}
build_dir=build-fuzz

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$clang_cc" -DCMAKE_CXX_COMPILER="$clang_cxx" \
    -DQUILLORY_FUZZ=ON -DQUILLORY_BUILD_TESTS=OFF
cmake --build "$build_dir" --target fuzz_puzzle --parallel "$(nproc)"

# Seed inputs: a few fixed orders with a pick sequence each, and some random games.
corpus=$build_dir/corpus
mkdir -p "$corpus"
if [ -z "$(ls -A "$corpus")" ]; then
    RANDOM=20260101
    for i in $(seq 1 32); do
        bytes=""
        for _ in $(seq 1 $((8 + RANDOM % 120))); do
            bytes+=$(printf '\\x%02x' $((RANDOM % 256)))
        done
        printf "$bytes" >"$corpus/seed-$i"
    done
    # Identity order, then every pair of players once, in order.
    bytes='\x00\x00\x00\x00\x00\x00\x00\x00'
    for a in 0 1 2 3 4 5 6 7; do
        for b in 0 1 2 3 4 5 6 7; do
            if [ "$a" -lt "$b" ]; then
                bytes+=$(printf '\\x%02x\\x%02x' "$a" $((8 + b)))
            fi
        done
    done
    printf "$bytes" >"$corpus/seed-all-pairs"
    # Solve, start over, solve.
    printf '\x03\x01\x04\x01\x05\x09\x02\x10\x11\x10' >"$corpus/seed-solve"
fi

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# shellcheck disable=SC2086
"$build_dir/fuzz/fuzz_puzzle" -max_total_time="$seconds" -max_len=512 \
    -artifact_prefix="$build_dir/" -print_final_stats=1 ${FUZZ_FLAGS:-} "$corpus"
