#!/usr/bin/env bash
# Installs what is missing, builds the app (release) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh app
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target tapsums
exec ./build/release/tapsums "$@"
