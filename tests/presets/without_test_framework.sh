#!/usr/bin/env bash
# The app, the driver and the install need no test framework: every configure preset must
# configure with GoogleTest unfindable, and the release preset (what scripts/play.sh and the
# install build) must build the app and the driver and install them.
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

presets=$(cmake --list-presets=configure -S "$src" 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ -n "$presets" ] || { echo "FAIL no configure presets listed"; exit 1; }
for p in $presets; do
  if ! out=$(cmake -S "$src" --preset "$p" -B "$tmp/$p" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1); then
    fail "preset $p does not configure without GoogleTest: $(printf '%s\n' "$out" | grep -m1 -E 'Could NOT|CMake Error')"
  fi
done
if [ -f "$tmp/release/Makefile" ] || [ -f "$tmp/release/build.ninja" ]; then
  out=$(cmake --build "$tmp/release" -j8 --target tapsums tapsums-script 2>&1) || fail "the release build fails: $(printf '%s\n' "$out" | tail -5)"
  out=$(cmake --install "$tmp/release" --prefix "$tmp/prefix" 2>&1) || fail "the install fails: $out"
  [ -x "$tmp/prefix/bin/tapsums" ] || fail "the install has no bin/tapsums"
else
  fail "no release build to try"
fi

[ "$failed" -eq 0 ] && echo "every preset configures, and the release app builds and installs, without GoogleTest"
[ "$failed" -eq 0 ]
