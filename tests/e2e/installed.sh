#!/usr/bin/env bash
# An installed copy works on its own: installs the build to a temporary prefix, moves the
# prefix elsewhere, and runs the installed driver there with TAPSUMS_ASSETS unset. The art
# it reads must be the prefix's own: a fault put into the installed copy (and not into the
# source tree) is reported.
set -uo pipefail
driver=$1
build=$(dirname "$driver")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset TAPSUMS_ASSETS
failed=0
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
mv "$tmp/prefix" "$tmp/moved"
bin=$tmp/moved/bin
[ -x "$bin/tapsums" ] || fail "no installed app"
[ -f "$tmp/moved/share/tapsums/symbols.json" ] || fail "no installed art"

out=$(printf 'dump\ntap hoofvolgende\ndump\nshot %s\n' "$tmp/menu.png" | (cd / && "$bin/tapsums-script") 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "the installed driver exits $rc: $out"
[[ "$out" == *'"screen":"Hoof"'* ]] || fail "the title is not shown: $out"
[[ "$out" == *'"screen":"Keuse"'* ]] || fail "the menu is not shown: $out"
[ -s "$tmp/menu.png" ] || fail "no shot written"

echo '{' >"$tmp/moved/share/tapsums/screens/hoof.json"
err=$(printf 'dump\n' | "$bin/tapsums-script" 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"screens/hoof.json: bad JSON"* ]] ||
  fail "the installed driver does not read the installed art: exit $rc, $err"

[ "$failed" -eq 0 ] && echo "the installed copy works from its moved prefix"
[ "$failed" -eq 0 ]
