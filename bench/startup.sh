#!/usr/bin/env bash
# Start-up, memory and idle figures of X11 programs, each on a fresh Xvfb, measured
# round-robin (run 1 of each, then run 2, ...) so that drift in the machine's load hits
# all alike.
#
# Usage: bench/startup.sh MAPWATCH --label NAME CMD [ARGS...] [::: --label NAME CMD ...]...
#   MAPWATCH: the built bench/mapwatch.c.
# Per run: start = first map of a top-level window after the launch; settled = the last
# drawing before map + SETTLE s; rss = VmRSS of the program at map + SETTLE; then CPU (% of
# one core) and redraws per second over IDLE s.
# Env: RUNS=5 SETTLE=5 IDLE=10 TIMEOUT=30 OUTDIR=/tmp/tapsums-startup
set -euo pipefail
export LC_ALL=C
WATCH=$1
shift
RUNS=${RUNS:-5}
SETTLE=${SETTLE:-5}
IDLE=${IDLE:-10}
TIMEOUT=${TIMEOUT:-30}
OUTDIR=${OUTDIR:-/tmp/tapsums-startup}
mkdir -p "$OUTDIR"
TCK=$(getconf CLK_TCK)

labels=()
cmds=()
while [ $# -gt 0 ]; do
    [ "$1" = --label ] || { echo "startup.sh: each program starts with --label NAME" >&2; exit 2; }
    labels+=("$2")
    shift 2
    cmd=()
    while [ $# -gt 0 ] && [ "$1" != ::: ]; do cmd+=("$(printf '%q' "$1")"); shift; done
    [ $# -gt 0 ] && shift
    cmds+=("${cmd[*]}")
done

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

measure() { # $1: label, $2: the command line (quoted); prints one row
    local label=$1 cmd=$2 dir xpid wpid pid t0 tmap
    dir=$(mktemp -d "$OUTDIR/run.XXXX")
    Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xpid=$!
    for _ in $(seq 500); do [ -s "$dir/display" ] && break; sleep 0.01; done
    export DISPLAY=:$(head -1 "$dir/display")
    "$WATCH" $((SETTLE + IDLE + TIMEOUT)) >"$dir/watch.log" &
    wpid=$!
    for _ in $(seq 500); do grep -q '^ready' "$dir/watch.log" 2>/dev/null && break; sleep 0.01; done
    t0=$EPOCHREALTIME
    eval "exec $cmd" >"$dir/out.log" 2>&1 &
    pid=$!
    tmap=
    for _ in $(seq $((TIMEOUT * 100))); do
        tmap=$(awk '$1 == "map" {print $2; exit}' "$dir/watch.log")
        [ -n "$tmap" ] && break
        sleep 0.01
    done
    if [ -z "$tmap" ]; then
        echo "$label no-window"
    else
        sleep "$(awk -v m="$tmap" -v n="$EPOCHREALTIME" -v s="$SETTLE" 'BEGIN {d = m + s - n; print (d > 0 ? d : 0)}')"
        local rss c0 d0 c1 d1
        rss=$(rss_kb "$pid")
        c0=$(cpu_ticks "$pid")
        d0=$(grep -c '^damage' "$dir/watch.log" || true)
        sleep "$IDLE"
        c1=$(cpu_ticks "$pid")
        d1=$(grep -c '^damage' "$dir/watch.log" || true)
        awk -v t0="$t0" -v m="$tmap" -v s="$SETTLE" -v rss="$rss" -v c="$((c1 - c0))" -v tck="$TCK" -v idle="$IDLE" \
            -v dr="$((d1 - d0))" -v label="$label" '
            $1 == "damage" && $2 <= m + s { last = $2 }
            END { printf "%s %.1f %.1f %.1f %.2f %.2f\n", label, (m - t0) * 1000, (last ? last - t0 : m - t0) * 1000,
                  rss / 1024, 100 * c / tck / idle, dr / idle }' "$dir/watch.log"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$wpid" "$xpid" 2>/dev/null || true
    wait "$wpid" "$xpid" 2>/dev/null || true
}

rows=$OUTDIR/rows.txt
: >"$rows"
for run in $(seq "$RUNS"); do
    for i in "${!labels[@]}"; do
        row=$(measure "${labels[$i]}" "${cmds[$i]}")
        echo "run $run: $row"
        echo "$row" >>"$rows"
    done
done

echo
echo "== summary (min / median / max over $RUNS runs) =="
printf '%-18s %-24s %-24s %-22s %-20s %s\n' program "start ms" "settled ms" "rss MB" "idle cpu %" "redraws/s"
for label in "${labels[@]}"; do
    awk -v l="$label" '$1 == l && NF == 6' "$rows" | python3 -c '
import sys
rows = [l.split() for l in sys.stdin]
if not rows:
    print("%-18s no window" % sys.argv[1]); sys.exit()
def span(i):
    v = sorted(float(r[i]) for r in rows)
    return "%g / %g / %g" % (v[0], v[(len(v) - 1) // 2], v[-1])
print("%-18s %-24s %-24s %-22s %-20s %s" % (sys.argv[1], span(1), span(2), span(3), span(4), span(5)))
' "$label"
done
echo
