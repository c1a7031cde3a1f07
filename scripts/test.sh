#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build, with warnings as errors. The debug
# tests include configuring every preset with GoogleTest hidden.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)
for preset in debug asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DTAPSUMS_BUILD_TESTS=ON >/dev/null
  cmake --build "build/$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
done
