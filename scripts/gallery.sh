#!/usr/bin/env bash
# Renders every screen of the app (and each step of the first guided sum of each kind) to
# PNG files in gallery/, playing each section through the automation driver.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake --preset debug >/dev/null
cmake --build build/debug -j"$(nproc)" --target tapsums-script
mkdir -p gallery/large
for section in test words relations add multiply; do
  python3 tests/e2e/player.py build/debug/tapsums-script "$section" 1 gallery
done
echo "gallery: $(ls gallery/*.png | wc -l) pictures in $(pwd)/gallery, and each screen with its right answer at twice the size in gallery/large"
