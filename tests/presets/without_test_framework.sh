#!/usr/bin/env bash
# The app, the driver and the install need no test framework: every configure preset must
# configure with GoogleTest unfindable, and the release build (what scripts/play.sh and the
# install build) must build the app and the driver and install them. That build is made as
# a subproject of another project, which the project must allow: it names its own folders,
# never the top project's, and the driver built there reads the source's art.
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
  mkdir "$tmp/parent"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(parent LANGUAGES CXX)\nadd_subdirectory("%s" tapsums)\n' \
    "$src" >"$tmp/parent/CMakeLists.txt"
  out=$(cmake -S "$tmp/parent" -B "$tmp/sub" -DCMAKE_BUILD_TYPE=Release -DTAPSUMS_WERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1) || fail "the release build does not configure as a subproject: $(printf '%s\n' "$out" | tail -5)"
  out=$(cmake --build "$tmp/sub" -j8 --target tapsums tapsums-script 2>&1) || fail "the release build fails: $(printf '%s\n' "$out" | tail -5)"
  out=$(printf 'dump\n' | SDL_VIDEODRIVER=dummy "$tmp/sub/tapsums/tapsums-script" 2>&1)
  [[ "$out" == *'"screen":"Hoof"'* ]] || fail "the driver built as a subproject does not start: $out"
  out=$(cmake --install "$tmp/sub" --prefix "$tmp/prefix" 2>&1) || fail "the install fails: $out"
  [ -x "$tmp/prefix/bin/tapsums" ] || fail "the install has no bin/tapsums"
else
  fail "no release build to try"
fi

[ "$failed" -eq 0 ] && echo "every preset configures, and the release app builds (as a subproject) and installs, without GoogleTest"
[ "$failed" -eq 0 ]
