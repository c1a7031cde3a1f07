#!/usr/bin/env bash
# Plays each of the five sections from the title screen, with a few seeds each.
set -euo pipefail
driver=$1
here=$(dirname "$0")
passed=0
failed=0
for section in test words relations add multiply; do
  for seed in 1 2 3; do
    if python3 "$here/player.py" "$driver" "$section" "$seed"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
