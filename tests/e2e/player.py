#!/usr/bin/env python3
"""Plays the app through the automation driver as a child would: taps on element centres,
now and then a wrong tile before the right one, on virtual time.

Usage: player.py DRIVER SECTION SEED [SHOTS_DIR]
       (SECTION: test, words, relations, add, multiply)
With TAPSUMS_DUMPS=FILE set it also appends every dump line it reads to FILE, so that two
builds can be compared play by play.
With SHOTS_DIR it also renders the title, the menu, every screen's first question (as it
starts, with a wrong answer tapped and with the right one tapped) and each step of the
section's first guided sum there.
Checks the screens' order, the counter on each, the banner state, one full-screen request
per finished section and the return to the menu. Exits non-zero with one line on a fault.
"""
import json
import os
import random
import subprocess
import sys

ORDER = {
    "test": ("keuseToets", [f"Vraag{k}" for k in range(1, 24)], 2),
    "words": ("woordsomme", [f"Woord{k}" for k in range(1, 14)], 3),
    "relations": ("verhoudinge", [f"Verhouding{k}" for k in range(1, 7)], 3),
    "add": ("optel", ["Optel1", "Optel2"], 3),
    "multiply": ("maal", ["Maal1", "Maal2"], 3),
}
# Screens whose answer is judged against antwoord1 written in its shortest decimal form.
NUMBER_ANSWER = {"Vraag2", "Vraag5", "Vraag19", "Woord2", "Woord5", "Woord11"}
NO_BANNER = {"Vraag7", "Vraag13", "Vraag14", "Woord7", "Optel1", "Optel2"}


class Driver:
    def __init__(self, path):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        dumps = os.environ.get("TAPSUMS_DUMPS")
        self.dumps = open(dumps, "a") if dumps else None

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def dump(self):
        self.send("dump")
        out = self.p.stdout.readline()
        if not out:
            fail("the driver stopped (exit %s)" % self.p.wait())
        if self.dumps:
            self.dumps.write(out)
        return json.loads(out)

    def close(self):
        if self.dumps:
            self.dumps.close()
        self.p.stdin.close()
        return self.p.wait()


def fail(msg):
    print("player: " + msg, file=sys.stderr)
    sys.exit(1)


def walk(nodes):
    for n in nodes:
        yield n
        yield from walk(n.get("children", []))


def label(node):
    for c in node.get("children", []):
        if c["name"] == "textnumber" and "text" in c:
            return c["text"]
    return node.get("text", "")


def shortest(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def is_right(text, state, screen):
    if screen in NUMBER_ANSWER:
        return state["antwoord1"] is not None and text == shortest(state["antwoord1"])
    s = state["santwoord"]
    if isinstance(s, str):
        return text == s
    if isinstance(s, (int, float)):
        try:
            return float(text.strip()) == float(s)
        except ValueError:
            return False
    return False


def answer_tiles(d):
    """The tiles of the current question: elements whose listeners judge an answer."""
    return [n for n in walk(d["elements"]) if any(h.endswith("numberclick") for h in n["handlers"])]


def right_tiles(d, tiles, screen):
    state = d["state"]
    shapes = [t for t in tiles if t["name"].startswith("pnumber")]
    if shapes:  # judged by position in the row of choices
        shapes.sort(key=lambda t: t["name"])
        pos = state["antwoord1"]
        return [shapes[int(pos)]] if pos is not None and 0 <= int(pos) < len(shapes) else []
    return [t for t in tiles if is_right(label(t), state, screen)]


def counter(d):
    for n in walk(d["elements"]):
        if n["name"] == "counterText":
            return n.get("text")
    return None


def main():
    driver_path, section, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    button, order, questions = ORDER[section]
    rnd = random.Random(seed)
    drv = Driver(driver_path)
    drv.send(f"seed {seed}")
    if shots:
        drv.send(f"shot {shots}/Hoof.png")
    drv.send("tap hoofvolgende")
    if shots:
        drv.send(f"shot {shots}/Keuse.png")
    drv.send(f"tap {button}")
    guided = {"Vraag13", "Vraag14", "Vraag15", "Vraag16", "Optel1", "Optel2", "Maal1", "Maal2"}
    step_shots = {}
    shown_feedback = set()
    shown_pause = set()
    seen = []
    counters = {}
    steps = 0
    while True:
        d = drv.dump()
        screen = d["screen"]
        if screen == "Keuse":
            break
        if not seen or seen[-1] != screen:
            seen.append(screen)
            if shots:
                drv.send(f"shot {shots}/{screen}.png")
            if counter(d) != "0":
                fail(f"{screen} starts with counter {counter(d)!r}")
            want = "none" if screen in NO_BANNER else "shown"
            if d["banner"] != want:
                fail(f"{screen}: banner {d['banner']}, expected {want}")
            if d["state"]["maxnumbers"] != questions:
                fail(f"{screen}: maxnumbers {d['state']['maxnumbers']}")
        counters.setdefault(screen, [])
        c = counter(d)
        if not counters[screen] or counters[screen][-1] != c:
            counters[screen].append(c)
        steps += 1
        if steps > 5000:
            fail(f"stuck on {screen}")
        tiles = answer_tiles(d)
        if not tiles:
            # the pause after the first guided sum, while the tiles rest
            if shots and screen in guided and screen not in shown_pause:
                shown_pause.add(screen)
                drv.send(f"shot {shots}/{screen}-pause.png")
                drv.send(f"shot {shots}/large/{screen}-pause.png 200")
            drv.send("wait 500")
            continue
        if shots and screen in guided and d["state"]["number"] == 1:
            k = step_shots.get(screen, 0) + 1
            step_shots[screen] = k
            drv.send(f"shot {shots}/{screen}-step{k:02d}.png")
        right = right_tiles(d, tiles, screen)
        if not right:
            fail(f"{screen}: no tile shows the right answer {d['state']}")
        if any(t["name"].startswith("pnumber") for t in tiles):  # shapes carry no label
            wrong = [t for t in tiles if t not in right]
        else:
            wrong = [t for t in tiles if t not in right and label(t) not in {label(r) for r in right}]
        # the gallery shows the feedback once per screen, on its first question or step
        feedback = shots and screen not in shown_feedback
        if feedback:
            shown_feedback.add(screen)
        if wrong and (feedback or rnd.random() < 0.3):
            drv.send("tap " + rnd.choice(wrong)["name"])
            if feedback:
                drv.send("wait 100")
                drv.send(f"shot {shots}/{screen}-wrong.png")
                drv.send("wait 900")
            else:
                drv.send("wait 1000")
            if drv.dump()["screen"] != screen:
                fail(f"{screen}: a wrong tap left the screen")
        drv.send("tap " + rnd.choice(right)["name"])
        if feedback:
            drv.send("wait 100")
            drv.send(f"shot {shots}/{screen}-right.png")
            drv.send(f"shot {shots}/large/{screen}-right.png 200")
            drv.send("wait 1900")
        else:
            drv.send("wait 2000")
    if seen != order:
        fail(f"screens {seen}, expected {order}")
    d = drv.dump()
    fulls = [r for r in d["requests"] if r.startswith("fullscreen load")]
    if len(fulls) != 1:
        fail(f"{len(fulls)} full-screen requests, expected 1")
    if d["banner"] != "none":
        fail("the menu shows a banner")
    # the counter shows the question number after each right answer, never past maxnumbers
    for screen, vals in counters.items():
        shown = [v for v in vals if v is not None]
        if shown[0] != "0" or any(int(v) > questions + 1 for v in shown):
            fail(f"{screen}: counter went {shown}")
    if drv.close() != 0:
        fail("the driver failed")
    print(f"{section} seed {seed}: {len(seen)} screens played")


if __name__ == "__main__":
    main()
