#!/usr/bin/env bash
# Plays every section with seeds 1 to 3 through the automation driver and writes every
# dump it reads to DIR/SECTION-SEED.jsonl, so that a change meant to keep behaviour can be
# compared with the tree before it: diff -r BEFORE AFTER.
# Usage: scripts/dumps.sh DIR
set -euo pipefail
out=$(realpath -m "${1:?usage: scripts/dumps.sh DIR}")
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build build/debug -j"$(nproc)" --target tapsums-script >/dev/null
mkdir -p "$out"
for section in test words relations add multiply; do
  for seed in 1 2 3; do
    rm -f "$out/$section-$seed.jsonl"
    TAPSUMS_DUMPS="$out/$section-$seed.jsonl" python3 tests/e2e/player.py build/debug/tapsums-script "$section" "$seed" >/dev/null
  done
done
echo "dumps: $(cat "$out"/*.jsonl | wc -l) lines in $out"
