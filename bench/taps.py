#!/usr/bin/env python3
"""Tap-to-frame and animation figures of the real app on an X display (run by bench/run.sh).

Usage: taps.py APP DRIVER TAPFRAME OUTDIR [--scale S] [--digit] [--env NAME=VALUE ...]
  APP: the tapsums binary; DRIVER: tapsums-script, played in step with the app on the same
  seed so that it tells which tile is right and where every element lies; TAPFRAME: the
  bench's X helper (bench/tapframe.c). The display is taken from $DISPLAY.

Launches the app (with TAPSUMS_TRACE=1, its trace in OUTDIR), sets its window to S times
the stage, and measures, with TAPFRAME, tap to the next frame drawn for: the title's next
button to the menu, the first visit of each section's first screen, and a repeat visit of
each. With --digit it then plays Multiply and Divide through to the long division and
reports frames per second and CPU while the moving digit runs (from the trace's frames).
Prints one line of JSON.
"""
import json
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from player import Driver, answer_tiles, right_tiles, walk  # noqa: E402

SECTIONS = ["keuseToets", "verhoudinge", "optel", "maal", "woordsomme"]


def fail(msg):
    print("taps.py: " + msg, file=sys.stderr)
    sys.exit(1)


def centre(d, name):
    """Centre of the topmost shown element with that name, in stage coordinates."""
    found = None

    def visit(nodes, ox, oy):
        nonlocal found
        for n in nodes:
            x, y = ox + n["x"], oy + n["y"]
            if n["name"] == name and n["alpha"] > 0:
                found = (x + n["w"] / 2, y + n["h"] / 2)
            visit(n.get("children", []), x, y)

    visit(d["elements"], 0, 0)
    if not found:
        fail(f"no element {name} on {d['screen']}")
    return found


def exit_button(d):
    for n in walk(d["elements"]):
        if any("exitButton" in h for h in n["handlers"]):
            return n["name"]
    fail(f"no exit button on {d['screen']}")


class Session:
    def __init__(self, app, driver, tapframe, outdir, scale, env):
        self.tapframe, self.scale = tapframe, scale
        self.trace_path = os.path.join(outdir, f"app-x{scale:g}.trace")
        self.trace = open(self.trace_path, "w")
        self.app = subprocess.Popen([app, "--seed", "1"], stderr=self.trace, env={**os.environ, **env,
                                                                                   "TAPSUMS_TRACE": "1"})
        self.drv = Driver(driver)
        self.drv.send("seed 1")
        self.win = None
        for _ in range(300):
            try:  # a search racing a window being made can hang: ask again
                out = subprocess.run(["xdotool", "search", "--name", "^tapsums$"], capture_output=True, text=True,
                                     timeout=2).stdout
            except subprocess.TimeoutExpired:
                out = ""
            if out.split():
                self.win = out.split()[0]
                break
            time.sleep(0.02)
        if not self.win:
            fail("the window did not appear")
        if scale != 1:
            subprocess.run(["xdotool", "windowsize", self.win, str(round(480 * scale)), str(round(800 * scale))],
                           check=True)
        time.sleep(1.5)

    def point(self, d, name):
        x, y = centre(d, name)
        return str(round(x * self.scale)), str(round(y * self.scale))

    def timed_tap(self, name):
        """Taps `name` on the app (and the driver); ms to the next frame, or None."""
        d = self.drv.dump()
        x, y = self.point(d, name)
        out = subprocess.run([self.tapframe, self.win, x, y], capture_output=True, text=True, check=True).stdout
        self.drv.send("tap " + name)
        time.sleep(0.3)
        return None if out.strip() == "none" else float(out)

    def tap(self, name):
        d = self.drv.dump()
        x, y = self.point(d, name)
        subprocess.run(["xdotool", "mousemove", "--window", self.win, x, y, "click", "1"], check=True)
        self.drv.send("tap " + name)

    def screens(self):
        self.trace.flush()
        with open(self.trace_path) as f:
            return [ln.split()[3] for ln in f if ln.split()[2:3] == ["enter"]]

    def taps(self):
        out = {"first_menu": self.timed_tap("hoofvolgende"), "first_visit": {}, "repeat_visit": {}}
        for kind in ("first_visit", "repeat_visit"):
            for s in SECTIONS:
                out[kind][s] = self.timed_tap(s)
                self.timed_tap(exit_button(self.drv.dump()))
        want = ["Hoof", "Keuse"] + ["Vraag1", "Keuse", "Verhouding1", "Keuse", "Optel1", "Keuse", "Maal1", "Keuse",
                                    "Woord1", "Keuse"] * 2
        if self.screens() != want:
            fail(f"the app went {self.screens()}, expected {want}")
        return out

    def digit(self):
        """Plays Multiply and Divide to the long division's first sum; the moving digit's run."""
        ticks = []  # (wall time, CPU ticks of the app)
        stop = threading.Event()

        def sample():
            while not stop.is_set():
                with open(f"/proc/{self.app.pid}/stat") as f:
                    v = f.read().rsplit(")", 1)[1].split()
                ticks.append((time.time(), int(v[11]) + int(v[12])))
                time.sleep(0.05)

        sampler = threading.Thread(target=sample)
        sampler.start()
        # The app's own timers run in real time: before each tap, at least as much real time
        # has passed since the last tap as the driver's virtual time, and a little more.
        self.tap("maal")
        last_tap, virtual = time.monotonic(), 0.0
        while True:
            d = self.drv.dump()
            if d["screen"] == "Maal2" and d["state"]["number"] > 1:
                break
            if d["screen"] not in ("Maal1", "Maal2"):
                fail(f"left the section for {d['screen']}")
            tiles = answer_tiles(d)
            if not tiles:
                self.drv.send("wait 500")
                virtual += 0.5
                continue
            right = right_tiles(d, tiles, d["screen"])
            if not right:
                fail(f"{d['screen']}: no right tile")
            time.sleep(max(0.0, last_tap + virtual + 0.3 - time.monotonic()))
            self.tap(right[0]["name"])
            last_tap, virtual = time.monotonic(), 0.0
            self.drv.send("wait 2000")
            virtual += 2.0
        time.sleep(max(0.0, last_tap + virtual + 0.5 - time.monotonic()))
        stop.set()
        sampler.join()
        if "Maal2" not in self.screens():
            fail(f"the app did not reach the long division: {self.screens()}")
        # The frames of the long division; the moving digit is the longest run of frames
        # drawn less than 40 ms apart.
        self.trace.flush()
        frames, entered = [], False
        with open(self.trace_path) as f:
            for ln in f:
                w = ln.split()
                entered = entered or w[2:4] == ["enter", "Maal2"]
                if entered and w[2] == "frame" and w[-1] == "presented":
                    frames.append(float(w[1]))
        best, run = [], []
        for t in frames:
            run = run + [t] if run and t - run[-1] < 0.040 else [t]
            if len(run) > len(best):
                best = run
        if len(best) < 10:
            fail(f"no moving digit among {len(frames)} frames")
        span = best[-1] - best[0]
        inside = [k for k in ticks if best[0] <= k[0] <= best[-1]]
        tck = os.sysconf("SC_CLK_TCK")
        cpu = (inside[-1][1] - inside[0][1]) / tck / (inside[-1][0] - inside[0][0]) * 100 if len(inside) > 1 else None
        return {"frames": len(best), "seconds": round(span, 3), "fps": round((len(best) - 1) / span, 1),
                "cpu_pct": None if cpu is None else round(cpu, 1)}

    def close(self):
        self.app.terminate()
        self.app.wait()
        self.drv.close()
        self.trace.close()


def main():
    args = sys.argv[1:]
    if len(args) < 4:
        fail(__doc__.strip().splitlines()[2])
    app, driver, tapframe, outdir = args[:4]
    scale, digit, env = 1.0, False, {}
    rest = args[4:]
    while rest:
        a = rest.pop(0)
        if a == "--scale":
            scale = float(rest.pop(0))
        elif a == "--digit":
            digit = True
        elif a == "--env":
            k, v = rest.pop(0).split("=", 1)
            env[k] = v
        else:
            fail("unknown argument " + a)
    s = Session(app, driver, tapframe, outdir, scale, env)
    try:
        out = {"scale": scale, "taps": s.taps()}
        if digit:
            out["digit"] = s.digit()
        with open(s.trace_path) as f:
            out["renderer"] = next((ln.split(" ", 2)[2].strip() for ln in f if " renderer " in ln), "?")
    finally:
        s.close()
    print(json.dumps(out))


if __name__ == "__main__":
    main()
