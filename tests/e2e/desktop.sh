#!/usr/bin/env bash
# The desktop app in a real X window, each run on an Xvfb of its own: Goodbye, the window
# destroyed by another program, a window far larger than any display, and the X server gone.
# Each ends as the app's own: exit 0 and nothing on stderr (under the sanitizers: nothing
# leaked), or one line and exit 1. Waits only on events: the server's display number, the
# window's mapping, the app's exit.
set -uo pipefail
driver=$1
app=$(dirname "$driver")/tapsums
tmp=$(mktemp -d)
xpid=
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# serve [SCREEN]: an X server, and the app started on it; sets xpid and apid.
serve() {
  rm -f "$tmp/displayfd"
  mkfifo "$tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$tmp/displayfd" 2>/dev/null &
  xpid=$!
  local n
  read -r -t 30 n <"$tmp/displayfd" || { fail "no X server"; return 1; }
  export DISPLAY=:$n
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$app" 2>"$tmp/err" &
  apid=$!
}

# start [SCREEN]: serve, and the app's window; sets win too.
start() {
  serve "$@" || return 1
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^tapsums$' | head -1)
  [ -n "$win" ] || { fail "no window"; return 1; }
}

# ends NAME EXIT-CODE [LINE]: the app ended with that code, and stderr holds nothing or
# exactly that one line.
ends() {
  wait "$apid"
  local rc=$? err
  err=$(cat "$tmp/err")
  if [ "$rc" -ne "$2" ] || [ "$err" != "${3:-}" ]; then fail "$1: exit $rc, stderr: $err"; fi
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  xpid=
}

# The title's Goodbye button, at the centre of the stage's (176, 712).
start && xdotool mousemove --window "$win" 176 712 click 1 && ends "Goodbye" 0

start && xdotool windowclose "$win" && ends "the window destroyed from outside" 0

# 4000 x 6000 would scale the stage 7.5 x; capped at 5.4 x it stands centred at (702, 842),
# Goodbye at (702 + 176 * 5.4, 842 + 712 * 5.4). Uncapped, that point is 59 px above it.
start 4000x6000 && xdotool windowmove --sync "$win" 0 0 windowsize --sync "$win" 4000 6000 \
  mousemove --window "$win" 1652 4687 click 1 && ends "Goodbye in a window beyond the largest scale" 0

if start; then
  d=$DISPLAY
  kill "$xpid"
  ends "the X server gone" 1 "tapsums: lost the display: the X server at $d closed the connection"
fi

# Art that loads but fails the start's checks (the title's picture draws nothing), with a
# display there: the app made beside the checks gives way to the picture's line, exit 2.
cp -r "$(dirname "$0")/../../assets" "$tmp/art"
echo "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'/>" >"$tmp/art/pictures/title.svg"
TAPSUMS_ASSETS=$tmp/art serve && ends "art that fails the checks" 2 \
  "tapsums: $tmp/art/pictures/title.svg: draws nothing a child can see (no pixel at a quarter opacity or more)"

[ "$failed" -eq 0 ] && echo "all desktop cases passed"
[ "$failed" -eq 0 ]
