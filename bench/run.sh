#!/usr/bin/env bash
# Desktop benchmark of the real tapsums binary (run by hand; not a test).
#
# Each figure is taken beside the empty SDL2 window (bench/empty_window.c) in
# the same run, both with SDL's software renderer and with the default one (what a user
# gets with no setting; here, without a GPU, the default is OpenGL on Mesa's llvmpipe for
# the empty window, and the app's own choice for the app).
#
# 1. Builds the release preset, the empty window, bench/mapwatch.c and bench/tapframe.c.
# 2. Start-up, memory and idle cost, with bench/startup.sh: launch to first map and to the
#    settled frame, resident memory on the title, CPU and redraws while idle, the four
#    programs measured round-robin.
# 3. Tap to next frame drawn (bench/tapframe.c: an XTest click, then the first DAMAGE on
#    the window), per renderer: the empty window (which redraws on a click) and, through
#    bench/taps.py, the app: the title's next button to the menu, the first visit of each
#    section's first screen and a repeat visit of each, at 1 x and 1.5 x window scale.
# 4. The long division's moving digit (Multiply and Divide, played through to its second
#    screen): frames per second and CPU while it moves, per renderer.
#
# Env: RUNS=7 (start-up runs per program), OUT=/tmp/tapsums-bench,
#      DIGIT=1 (0 skips step 4, which plays about two minutes per renderer), PEER=1 (0 skips step 2).
# Needs Xvfb, xdotool, python3, g++, cmake, libxtst-dev, libxdamage-dev.
set -euo pipefail
export LC_ALL=C
HERE=$(cd "$(dirname "$0")/.." && pwd)
OUT=${OUT:-/tmp/tapsums-bench}
RUNS=${RUNS:-7}
DIGIT=${DIGIT:-1}
PEER=${PEER:-1}
mkdir -p "$OUT"
SOFT=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)

echo "== build =="
cmake --preset release -S "$HERE" >/dev/null
cmake --build "$HERE/build/release" -j8 --target tapsums tapsums-script >/dev/null
APP=$HERE/build/release/tapsums
DRIVER=$HERE/build/release/tapsums-script
cc -O2 "$HERE/bench/empty_window.c" -o "$OUT/sdl2-floor" $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image)
cc -O2 "$HERE/bench/mapwatch.c" -o "$OUT/mapwatch" -lX11 -lXdamage -lXfixes
cc -O2 "$HERE/bench/tapframe.c" -o "$OUT/tapframe" -lX11 -lXdamage -lXfixes -lXtst
echo "tapsums: $APP"
echo "floor:   $OUT/sdl2-floor"

if [ "$PEER" = 1 ]; then
    echo
    echo "== start-up, memory and idle, side by side with the empty window (title screen) =="
    RUNS=$RUNS OUTDIR="$OUT/startup" bash "$HERE/bench/startup.sh" "$OUT/mapwatch" \
        --label floor-soft env "${SOFT[@]}" "$OUT/sdl2-floor" ::: \
        --label tapsums-soft env "${SOFT[@]}" "$APP" --seed 1 ::: \
        --label floor-default "$OUT/sdl2-floor" ::: \
        --label tapsums-default "$APP" --seed 1 | sed -n '/== summary/,/^$/p'
fi

XPID=
FPID=
cleanup() {
    [ -n "$FPID" ] && kill "$FPID" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
}
trap cleanup EXIT
# A display tall enough for the window at 1.5 x (720 x 1200).
Xvfb -displayfd 3 -screen 0 1920x1280x24 -nolisten tcp 3>"$OUT/displayfd" >"$OUT/xvfb.log" 2>&1 &
XPID=$!
for _ in $(seq 500); do DN=$(head -1 "$OUT/displayfd" 2>/dev/null || true); [ -n "$DN" ] && break; sleep 0.01; done
export DISPLAY=:$DN

# min / median / max of the numbers on stdin
mmm() { sort -n | awk '{v[NR]=$1} END{ if (!NR) { print "-"; exit }; printf "%.1f / %.1f / %.1f ms", v[1], v[int((NR+1)/2)], v[NR] }'; }

floor_taps() { # $@: env settings; tap-to-frame of the empty window, 9 clicks
    env "$@" "$OUT/sdl2-floor" 2>/dev/null &
    FPID=$!
    local win=
    for _ in $(seq 300); do win=$(xdotool search --name '^floor$' 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.02; done
    [ -n "$win" ] || { echo "the empty window did not appear" >&2; exit 1; }
    sleep 1
    for _ in $(seq 9); do "$OUT/tapframe" "$win" 240 400; done | grep -v none | mmm
    kill "$FPID"; wait "$FPID" 2>/dev/null || true; FPID=
}

app_session() { # $1: label, $2: scale, rest: --env settings and --digit
    local label=$1 scale=$2; shift 2
    mkdir -p "$OUT/$label"
    python3 "$HERE/bench/taps.py" "$APP" "$DRIVER" "$OUT/tapframe" "$OUT/$label" --scale "$scale" "$@" >"$OUT/$label/x$scale.json"
}

report() { # $1: label, $2: scale, $3: floor figure
    python3 - "$OUT/$1/x$2.json" "$1" "$3" <<'EOF'
import json, sys
d = json.load(open(sys.argv[1]))
t = d["taps"]
f = lambda v: "-" if v is None else "%.1f ms" % v
span = lambda vals: " / ".join(f(v) for v in (min(vals), sorted(vals)[len(vals) // 2], max(vals)))
print(f"{sys.argv[2]} at {d['scale']:g} x ({d['renderer']}):")
print(f"  title -> menu, first time:          {f(t['first_menu'])}   [empty window, a click: {sys.argv[3]}]")
print(f"  menu -> section, first visit:       {span(list(t['first_visit'].values()))} (min / median / max)  "
      + " ".join(f"{k}={f(v)}" for k, v in t["first_visit"].items()))
print(f"  menu -> section, repeat visit:      {span(list(t['repeat_visit'].values()))}")
if "digit" in d:
    g = d["digit"]
    print(f"  the long division's moving digit:   {g['fps']} fps ({g['frames']} frames in {g['seconds']} s), "
          f"{g['cpu_pct']} % of a core   [empty window: draws no animation; the display's rate is 60 Hz]")
EOF
}

DIGIT_ARG=()
[ "$DIGIT" = 1 ] && DIGIT_ARG=(--digit)
for mode in software default; do
    echo
    echo "== tap to next frame drawn, and the moving digit: $mode renderer =="
    if [ "$mode" = software ]; then ENV=("${SOFT[@]}"); else ENV=(); fi
    FLOOR=$(floor_taps "${ENV[@]}")
    APP_ENV=()
    for e in "${ENV[@]}"; do APP_ENV+=(--env "$e"); done
    app_session "$mode" 1 "${APP_ENV[@]}" "${DIGIT_ARG[@]}"
    report "$mode" 1 "$FLOOR"
    app_session "$mode" 1.5 "${APP_ENV[@]}"
    report "$mode" 1.5 "$FLOOR (at 1 x)"
done
echo
echo "traces and figures: $OUT"
