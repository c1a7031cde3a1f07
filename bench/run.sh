#!/usr/bin/env bash
# Desktop benchmark of the real tapsums binary (run by hand; not a test).
#
# 1. Builds the release preset and the empty SDL2 window (/work/shared/tools/sdl2-floor.cpp).
# 2. Side by side with that window, both on SDL's software renderer, measures with
#    /work/shared/tools/peer-measure.sh: launch to first settled frame, resident memory,
#    idle CPU and redraws over 10 s. The app shows its title screen there.
# 3. On its own Xvfb, drives the app to the menu with xdotool (a tap on the next button)
#    and measures resident memory on the menu, CPU time and frames while idle on the menu
#    for 10 s, and tap-to-next-frame: the time from an injected tap to the frame presented
#    after it, read from the app's trace lines (TAPSUMS_TRACE=1 stamps each line with the
#    wall-clock time).
#
# Env: RUNS=5 (peer-measure runs per program), TAPS=10, TOOLS=/work/shared/tools,
#      OUT=/tmp/tapsums-bench. Needs Xvfb, xdotool, g++, cmake.
set -euo pipefail
export LC_ALL=C
HERE=$(cd "$(dirname "$0")/.." && pwd)
TOOLS=${TOOLS:-/work/shared/tools}
OUT=${OUT:-/tmp/tapsums-bench}
RUNS=${RUNS:-5}
TAPS=${TAPS:-10}
mkdir -p "$OUT"
SOFT=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)

echo "== build =="
cmake --preset release -S "$HERE" >/dev/null
cmake --build "$HERE/build/release" -j8 --target tapsums >/dev/null
APP=$HERE/build/release/tapsums
g++ -O2 "$TOOLS/sdl2-floor.cpp" -o "$OUT/sdl2-floor" $(sdl2-config --cflags --libs) -lSDL2_ttf -lSDL2_image
echo "tapsums: $APP"
echo "floor:   $OUT/sdl2-floor"

echo
echo "== side by side with the empty window (title screen), software renderer =="
RUNS=$RUNS OUTDIR="$OUT/peer" bash "$TOOLS/peer-measure.sh" \
    --label floor env "${SOFT[@]}" "$OUT/sdl2-floor" ::: \
    --label tapsums env "${SOFT[@]}" "$APP" --seed 1 | sed -n '/== summary/,/^$/p'

echo "== on the menu (driven there by a tap on the next button) =="
TRACE=$OUT/menu.trace
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$OUT/displayfd" >"$OUT/xvfb.log" 2>&1 &
XPID=$!
APID=
cleanup() {
    [ -n "$APID" ] && kill "$APID" 2>/dev/null || true
    kill "$XPID" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 500); do DN=$(head -1 "$OUT/displayfd" 2>/dev/null || true); [ -n "$DN" ] && break; sleep 0.01; done
export DISPLAY=:$DN
env "${SOFT[@]}" TAPSUMS_TRACE=1 "$APP" --seed 1 2>"$TRACE" &
APID=$!
WIN=
for _ in $(seq 300); do WIN=$(xdotool search --name '^tapsums$' 2>/dev/null | head -1 || true); [ -n "$WIN" ] && break; sleep 0.02; done
[ -n "$WIN" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 2
tap() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; }
tap 240 560  # next button (the window is 480 x 800 at scale 1 here)
sleep 3
grep -q "enter Keuse" "$TRACE" || { echo "the app did not reach the menu" >&2; exit 1; }
TCK=$(getconf CLK_TCK)
ticks() { sed 's/.*) //' "/proc/$APID/stat" | awk '{print $12+$13}'; }
frames() { grep -c ' presented$' "$TRACE" || true; }
RSS=$(awk '/^VmRSS:/{print $2}' "/proc/$APID/status")
HWM=$(awk '/^VmHWM:/{print $2}' "/proc/$APID/status")
F0=$(frames); K0=$(ticks); T0=$EPOCHREALTIME
sleep 10
F1=$(frames); K1=$(ticks); T1=$EPOCHREALTIME
awk -v r="$RSS" -v h="$HWM" 'BEGIN{printf "resident memory on the menu: %.1f MiB (peak %.1f MiB)\n", r/1024, h/1024}'
awk -v a="$K0" -v b="$K1" -v t="$TCK" -v s="$T0" -v e="$T1" -v f=$((F1 - F0)) \
    'BEGIN{printf "idle on the menu for %.1f s: CPU %d ticks = %.2f %% of a core, %d frames drawn\n", e-s, b-a, (b-a)/t/(e-s)*100, f}'
awk '$3=="launch"{l=$2} $3=="frame" && $4==1 && !f{f=$2} END{printf "launch to first presented frame (trace): %.1f ms\n", (f-l)*1000}' "$TRACE"

# Taps that change the screen: the menu's Test button enters the first exercise screen,
# its exit button leads back to the menu.
: >"$OUT/taps.txt"
for i in $(seq "$TAPS"); do
    if [ $((i % 2)) = 1 ]; then X=72 Y=212; else X=44 Y=40; fi
    S=$EPOCHREALTIME
    tap $X $Y
    sleep 1.2
    awk -v s="$S" '$2 >= s && $3=="input" && $4=="release" && !r {r=$2}
                   r && $2 >= r && $3=="frame" && !f {f=$2}
                   END{ if (r && f) printf "%.3f %.3f\n", (f-r)*1000, (f-s)*1000; else print "none" }' "$TRACE" >>"$OUT/taps.txt"
done
grep -q none "$OUT/taps.txt" && echo "note: $(grep -c none "$OUT/taps.txt") taps drew no frame" >&2
mmm() { # min / median / max of column $1 of the taps that drew a frame
    grep -v none "$OUT/taps.txt" | awk -v c="$1" '{print $c}' | sort -n |
        awk '{v[NR]=$1} END{ if (!NR) { print "-"; exit }; printf "%.2f / %.2f / %.2f ms", v[1], v[int((NR+1)/2)], v[NR] }'
}
echo "tap to next frame over $(grep -vc none "$OUT/taps.txt") taps (min / median / max):"
echo "  tap release handled -> frame presented: $(mmm 1)"
echo "  xdotool started     -> frame presented: $(mmm 2)  (includes starting xdotool)"
echo "trace: $TRACE"
