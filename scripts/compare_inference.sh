#!/usr/bin/env bash
# Compares the rank inference of the working tree with that of a revision:
# both play the same seeded games (scripts/inference_digest.cpp) and must pass
# through the same boards.  Usage: scripts/compare_inference.sh REV [games]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
rev=${1:?usage: scripts/compare_inference.sh REV [games]}
games=${2:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git archive "$rev" puzzle | tar -x -C "$work"
build() { # build <puzzle dir> <output>
    c++ -std=c++20 -O2 -I"$1" scripts/inference_digest.cpp "$1"/*.cpp -o "$2"
}
build "$work/puzzle" "$work/before"
build puzzle "$work/after"
"$work/before" "$games" >"$work/before.txt"
"$work/after" "$games" >"$work/after.txt"
if cmp -s "$work/before.txt" "$work/after.txt"; then
    echo "same boards in all $games games"
else
    echo "boards differ in $(diff "$work/before.txt" "$work/after.txt" | grep -c '^<') of $games games"
    exit 1
fi
