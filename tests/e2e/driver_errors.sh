#!/usr/bin/env bash
# Commands and asset sets the driver must refuse: one line on stderr naming the fault, exit
# code 2, never an abort (and, under the sanitizers, nothing leaked).
set -uo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect NAME EXPECTED-TEXT COMMANDS [ASSETS]
expect() {
  local name=$1 want=$2 cmds=$3 assets=${4:-}
  local err rc
  if [ -n "$assets" ]; then
    err=$(printf '%b' "$cmds" | TAPSUMS_ASSETS=$assets "$driver" 2>&1 >/dev/null)
  else
    err=$(printf '%b' "$cmds" | "$driver" 2>&1 >/dev/null)
  fi
  rc=$?
  if [ "$rc" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != *"$want"* ]]; then
    echo "FAIL $name: exit $rc, stderr: $err"
    failed=$((failed + 1))
  fi
}

expect "wait past the clock" "would run the virtual clock past" 'wait 9223372036854775807\nwait 9223372036854775807\n'
expect "second wait past the clock" "line 2: 'wait" 'wait 999999999999999\nwait 2\n'
expect "shot to a full disk" "cannot write /dev/full" 'shot /dev/full\n'
expect "shot to no folder" "cannot write $tmp/none/x.png" "shot $tmp/none/x.png\n"
expect "shot at no scale" "the scale must be 25 to 400 percent" "shot $tmp/x.png 0\n"

cp -r "$here/../../assets" "$tmp/assets"
python3 - "$tmp/assets/screens/hoof.json" <<'PY'
import json, sys
p = sys.argv[1]
j = json.load(open(p))
j["elements"][0]["bold"] = 1
json.dump(j, open(p, "w"))
PY
expect "a wrong value type" "assets/screens/hoof.json: element 0 'Main': 'bold' must be true or false" 'dump\n' "$tmp/assets"
ln -s "$tmp/loop2" "$tmp/loop1"
ln -s "$tmp/loop1" "$tmp/loop2"
expect "a symlink loop for assets" "asset folder cannot be read" 'dump\n' "$tmp/loop1"

cp -r "$here/../../assets" "$tmp/renamed"
sed -i 's/"tnumber1"/"tnumber9"/' "$tmp/renamed/screens/place_value.json"
expect "a placed element renamed" "assets/screens/place_value.json: screen Vraag1 has no element 'tnumber1'" \
  'tap hoofvolgende\ntap keuseToets\n' "$tmp/renamed"

# A time just inside the clock's range still works and the driver goes on.
out=$(printf 'wait 999999999999999\ndump\n' | "$driver")
[[ "$out" == *'"screen":"Hoof"'* ]] || { echo "FAIL a long wait: $out"; failed=$((failed + 1)); }

[ "$failed" -eq 0 ] && echo "all driver error cases passed"
[ "$failed" -eq 0 ]
