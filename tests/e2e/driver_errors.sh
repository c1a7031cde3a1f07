#!/usr/bin/env bash
# Commands and asset sets the driver must refuse: one line on stderr naming the fault, exit
# code 2, never an abort or a hang (and, under the sanitizers, nothing leaked). Also the
# app's own start-up faults: 1 for what the machine lacks (within a second, where the display
# named is not there), 2 for broken art, named as it stands on disk.
set -uo pipefail
driver=$1
app=$(dirname "$driver")/tapsums
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect_run NAME EXIT-CODE EXPECTED-TEXT PROGRAM [ARGS...]  (stdin: the commands)
expect_run() {
  local name=$1 want_rc=$2 want=$3
  shift 3
  local err rc
  err=$(timeout 60 "$@" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -ne "$want_rc" ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != *"$want"* ]]; then
    echo "FAIL $name: exit $rc, stderr: $err"
    failed=$((failed + 1))
  fi
}

# expect NAME EXPECTED-TEXT COMMANDS [ASSETS]: the driver, exit code 2
expect() {
  local name=$1 want=$2 cmds=$3 assets=${4:-}
  if [ -n "$assets" ]; then
    expect_run "$name" 2 "$want" env TAPSUMS_ASSETS="$assets" "$driver" <<<"$(printf '%b' "$cmds")"
  else
    expect_run "$name" 2 "$want" "$driver" <<<"$(printf '%b' "$cmds")"
  fi
}

expect "wait past the clock" "would run the virtual clock past" 'wait 9223372036854775807\nwait 9223372036854775807\n'
expect "second wait past the clock" "line 2: 'wait" 'wait 999999999999999\nwait 2\n'
expect "shot to a device" "cannot write /dev/full: not a regular file" 'shot /dev/full\n'
mkfifo "$tmp/fifo"
expect "shot to a FIFO" "cannot write $tmp/fifo: not a regular file" "shot $tmp/fifo\n"
expect "an unknown command" "line 2: unknown command 'jump'" 'dump\njump\n'
expect "too many arguments" "'tap' takes 1 argument" 'tap a b\n'
# The correct overlay at alpha 0 lies over the back arrow: tapping it must not tap the arrow.
expect "tap an element at alpha 0" "line 3: 'correct' is not shown" 'tap hoofvolgende\ntap keuseToets\ntap correct\n'
expect "tap behind the network panel" "'keuseToets' is behind 'Networkbutton'" 'tap hoofvolgende\nnet off\ntap keuseToets\n'
expect_run "a folder as the command file" 2 "cannot read $tmp: it is a folder" "$driver" "$tmp" </dev/null
expect_run "the app without a display" 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$app"
# A display that names nothing: SDL's fallbacks would run on with no window.
began=$(date +%s%N)
expect_run "the app with a display that is not there" 1 "no display: DISPLAY=:987 names none that answers" \
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "$app"
took=$((($(date +%s%N) - began) / 1000000))
# Well within a second on its own; the bound leaves room for the sanitizer build on a busy machine.
[ "$took" -lt 3000 ] || { echo "FAIL the app took $took ms to find no display"; failed=$((failed + 1)); }
expect_run "the app with a Wayland display that is not there" 1 "no display: WAYLAND_DISPLAY=tapsums-none names none" \
  env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=tapsums-none XDG_RUNTIME_DIR="$tmp" "$app"
# One parse of a seed for the app and the driver: what does not fit is refused, not wrapped.
for seed in x -1 99999999999999999999 18446744073709551616; do
  expect_run "the app with --seed $seed" 2 "tapsums: the seed must be a whole number from 0 to 18446744073709551615, not '$seed'" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$app" --seed "$seed"
  expect "the driver with seed $seed" "line 1: the seed must be a whole number from 0 to 18446744073709551615, not '$seed'" "seed $seed\n"
done
expect_run "the app with --seed and no number" 2 "usage: tapsums [--seed N]" "$app" --seed
expect_run "the app with an unknown option" 2 "usage: tapsums [--seed N]" "$app" --sed 1
echo original >"$tmp/target"
ln -s "$tmp/target" "$tmp/link.png"
expect "shot to a symbolic link" "cannot write $tmp/link.png: a symbolic link" "shot $tmp/link.png\n"
[ "$(cat "$tmp/target")" = original ] || { echo "FAIL a shot through a symbolic link wrote the file it points at"; failed=$((failed + 1)); }

# check_dump NAME EXPECTED-TEXT RC STDERR: a dump that could not be written
check_dump() {
  if [ "$3" -ne 2 ] || [ "$(printf '%s\n' "$4" | wc -l)" -ne 1 ] || [[ "$4" != *"line 1: cannot write the dump to standard output: $2"* ]]; then
    echo "FAIL a dump to $1: exit $3, stderr: $4"
    failed=$((failed + 1))
  fi
}
err=$(printf 'dump\n' | timeout 60 "$driver" 2>&1 >/dev/full)
check_dump "a full device" "No space left on device" $? "$err"
err=$(printf 'dump\n' | timeout 60 "$driver" 2>&1 >&-)
check_dump "a closed descriptor" "Bad file descriptor" $? "$err"
# A pipe whose reader has gone: its read end is closed before the driver starts.
err=$(python3 - "$driver" <<'PY'
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
p = subprocess.run([sys.argv[1]], input=b"dump\n", stdout=w, stderr=subprocess.PIPE, timeout=60)
sys.stdout.write(p.stderr.decode())
sys.exit(p.returncode & 0xFF)
PY
)
check_dump "a pipe nobody reads" "Broken pipe" $? "$err"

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
expect "a wrong value type" "$tmp/assets/screens/hoof.json: element 0 'Main': 'bold' must be true or false" 'dump\n' "$tmp/assets"
ln -s "$tmp/loop2" "$tmp/loop1"
ln -s "$tmp/loop1" "$tmp/loop2"
expect "a symlink loop for assets" "asset folder cannot be read" 'dump\n' "$tmp/loop1"
# Broken art is reported before what the machine lacks.
expect_run "the app with broken art and no display" 2 "tapsums: $tmp/assets/screens/hoof.json" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TAPSUMS_ASSETS="$tmp/assets" "$app"

# A picture a child would not see stops the start of the driver and of the app.
cp -r "$here/../../assets" "$tmp/faint"
echo "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'><rect width='120' height='120' fill-opacity='0.004'/></svg>" \
  >"$tmp/faint/pictures/next.svg"
expect "a picture too faint to see" "$tmp/faint/pictures/next.svg: draws nothing a child can see" 'dump\n' "$tmp/faint"
expect_run "the app with a picture too faint to see" 2 "tapsums: $tmp/faint/pictures/next.svg: draws nothing a child can see" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TAPSUMS_ASSETS="$tmp/faint" "$app"

# A placed element that a screen's code reaches, renamed or taken away, stops the start,
# however far into a section the screen lies.
cp -r "$here/../../assets" "$tmp/renamed"
sed -i 's/"tnumber1"/"tnumber9"/' "$tmp/renamed/screens/place_value.json"
expect "a placed element renamed" "$tmp/renamed/screens/place_value.json: screen Vraag1 has no element 'tnumber1'" \
  'dump\n' "$tmp/renamed"
cp -r "$here/../../assets" "$tmp/removed"
sed -i '/"name": "kboodskap"/d' "$tmp/removed/screens/sports_table.json"
expect "a placed element taken away" "$tmp/removed/screens/sports_table.json: screen Vraag22 has no element 'kboodskap'" \
  'dump\n' "$tmp/removed"

# A time just inside the clock's range still works and the driver goes on.
out=$(printf 'wait 999999999999999\ndump\n' | "$driver")
[[ "$out" == *'"screen":"Hoof"'* ]] || { echo "FAIL a long wait: $out"; failed=$((failed + 1)); }

[ "$failed" -eq 0 ] && echo "all driver error cases passed"
[ "$failed" -eq 0 ]
