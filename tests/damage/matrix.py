#!/usr/bin/env python3
"""The damaged-art matrix: makes each kind of damage to each asset file, in a copy of assets/,
and runs the automation driver on each copy: `dump` alone (does start refuse it?), then, if it
starts, the offline panel's Goodbye and every section played from the title (play.py), each
under a timeout. Each run ends in one outcome:

  start   refused before the first screen (a non-zero exit)
  late    stopped while playing with a line naming an asset file
  stuck   the app said nothing, but the player could not go on (a tap the driver refuses as
          covered or not shown, no tile with the right answer, a Goodbye that does not quit)
  silent  played to the end with exit 0
  abort   a signal or a sanitizer report
  hang    a timeout

kinds.py marks by rule the damage that leaves every screen usable ("harmless") and the moves
and resizes that keep an element inside what holds it ("within"); their runs are counted apart
from the damage a child cannot get past. The report (--report) has the counts per kind and per
file and the list of late, stuck and silent runs. Exit status: 1 when a run aborts or hangs,
or, with --strict, when damage a child cannot get past passes start.
"""
import argparse
import concurrent.futures
import fnmatch
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
sys.path.insert(0, HERE)
import kinds  # noqa: E402

SECTIONS = ["test", "words", "relations", "add", "multiply"]
SEED = 1
OUTCOMES = ["start", "late", "stuck", "silent", "abort", "hang"]
SEVERITY = {o: k for k, o in enumerate(["silent", "stuck", "late", "hang", "abort"])}
SANITIZER = re.compile(r"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:")
OFFLINE = "net off\ntap hoofvolgende\ndump\ntap exitbutton\ndump\n"
# A small fixed sample, one or two of each family of damage, for a fast run.
QUICK = [
    "remove screens/keuse.json boodskap",
    "rename screens/chrome.json LCounter",
    "child-remove symbols.json Counter/slash",
    "child-rename symbols.json Networkbutton/exitbutton",
    "h-del symbols.json NextButton",
    "x-9999 symbols.json Networkbutton/exitbutton",
    "w-0 symbols/ads.json AdFullscreen",
    "y-neg screens/place_value.json tnumber2",
    "include-remove screens/place_value.json chrome",
    "index-repoint screens/index.json Vraag11 -> multiples",
    "cover-tiles screens/place_value.json answer tiles",
    "button-onto screens/keuse.json keuseToets onto toetsboodskap",
    "bad-json looks.json cut in half",
    "symlink-loop looks.json the file",
    "pic-faint pictures/next.svg the picture",
    "pic-empty pictures/back.svg the picture",
]


class Runner:
    def __init__(self, driver, timeout):
        self.driver = driver
        self.timeout = timeout

    def run(self, argv, assets, stdin=""):
        """Runs one program on a copy of the art: (exit code or None on a timeout, stdout, stderr)."""
        env = dict(os.environ, TAPSUMS_ASSETS=assets, SDL_VIDEODRIVER="dummy")
        p = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True, env=env, start_new_session=True)
        try:
            out, err = p.communicate(stdin, timeout=self.timeout)
            return p.returncode, out, err.replace(assets, "assets")
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            out, err = p.communicate()
            return None, out, err.replace(assets, "assets")

    def play(self, assets, section, dumps=None):
        argv = [sys.executable, os.path.join(HERE, "play.py"), self.driver, section, str(SEED)]
        return self.run(argv + ([dumps] if dumps else []), assets)

    def start(self, assets):
        return self.run([self.driver], assets, "dump\n")

    def offline(self, assets):
        return self.run([self.driver], assets, OFFLINE)


def fault(rc, err):
    """The outcome of a run that did not end well, or None: (outcome, line)."""
    lines = [l for l in err.splitlines() if l.strip()]
    if SANITIZER.search(err):
        return "abort", next(l for l in lines if SANITIZER.search(l))
    if rc is None:
        return "hang", lines[-1] if lines else ""
    stopped = re.search(r"the driver stopped \(exit (-\d+)\)", err)
    if rc < 0 or stopped:
        return "abort", f"signal {-rc if rc < 0 else -int(stopped.group(1))}"
    if rc == 0:
        return None
    driver = [l for l in lines if l.startswith("tapsums-script:")]
    named = [l for l in driver if re.search(r"\bassets[/:]", l)]
    if named:
        return "late", named[0]
    player = [l for l in lines if l.startswith("player:")]
    return "stuck", (driver or player or lines[-1:] or [f"exit {rc}"])[0]


def judge(runner, case, workdir):
    """Plays one damaged copy; the outcome and what decided it."""
    assets = os.path.join(workdir, "assets")
    shutil.copytree(ASSETS, assets, symlinks=True)
    case.apply(assets)
    rc, out, err = runner.start(assets)
    f = fault(rc, err)
    if f and f[0] in ("abort", "hang"):
        return {"outcome": f[0], "at": "start", "line": f[1]}
    if rc != 0:
        lines = [l for l in err.splitlines() if l.strip()]
        return {"outcome": "start", "at": "start", "line": lines[0] if lines else f"exit {rc}",
                "exit": rc, "lines": len(lines)}
    try:
        if json.loads(out.splitlines()[0])["screen"] != "Hoof":
            return {"outcome": "stuck", "at": "start", "line": "the app does not start on the title"}
    except (IndexError, ValueError, KeyError, TypeError):
        return {"outcome": "stuck", "at": "start", "line": "dump printed no screen"}
    worst = {"outcome": "silent", "at": "", "line": ""}
    for at, (rc, out, err) in plays(runner, assets):
        f = fault(rc, err) or offline_fault(at, out)
        if f and SEVERITY[f[0]] > SEVERITY[worst["outcome"]]:
            worst = {"outcome": f[0], "at": at, "line": f[1]}
    return worst


def plays(runner, assets):
    yield "offline", runner.offline(assets)
    for s in SECTIONS:
        yield s, runner.play(assets, s)


def offline_fault(at, out):
    if at != "offline":
        return None
    dumps = [json.loads(l) for l in out.splitlines() if l.startswith("{")]
    if len(dumps) != 2 or not dumps[0]["elements"] or dumps[0]["elements"][-1]["name"] != "Networkbutton":
        return "stuck", "offline: the network panel is not shown"
    if not dumps[1]["quit"]:
        return "stuck", "offline: the panel's Goodbye does not quit"
    return None


def survey(runner, art):
    """Plays the undamaged art, which must pass every run, and surveys what it showed."""
    with tempfile.TemporaryDirectory(prefix="tapsums-damage-") as d:
        rc, out, err = runner.start(ASSETS)
        if rc != 0 or fault(rc, err):
            sys.exit(f"matrix: the undamaged art does not start: {err.strip()}")
        dumps = [json.loads(out)]
        rc, out, err = runner.offline(ASSETS)
        if fault(rc, err) or offline_fault("offline", out):
            sys.exit(f"matrix: the undamaged art fails offline: {err.strip()}")
        dumps += [json.loads(l) for l in out.splitlines()]
        for s in SECTIONS:
            path = os.path.join(d, s + ".jsonl")
            rc, out, err = runner.play(ASSETS, s, path)
            if fault(rc, err):
                sys.exit(f"matrix: the undamaged art fails in section {s}: {err.strip()}")
            dumps += [json.loads(l) for l in kinds.read(path).splitlines()]
    return kinds.Survey(art, dumps)


def select(cases, args):
    if args.quick:
        wanted = set(QUICK)
        cases = [c for c in cases if c.key in wanted]
        missing = wanted - {c.key for c in cases}
        if missing:
            sys.exit(f"matrix: the quick sample names cases the art no longer has: {sorted(missing)}")
    if args.files:
        cases = [c for c in cases if fnmatch.fnmatch(c.file, args.files) or fnmatch.fnmatch("assets/" + c.file, args.files)]
    if args.kinds:
        wanted = args.kinds.split(",")
        unknown = [k for k in wanted if k not in kinds.KINDS]
        if unknown:
            sys.exit(f"matrix: unknown kinds {unknown}; the kinds are: {' '.join(kinds.KINDS)}")
        cases = [c for c in cases if c.kind in wanted]
    return cases


def run_all(runner, cases, jobs, progress):
    results = {}

    def one(case):
        with tempfile.TemporaryDirectory(prefix="tapsums-damage-") as d:
            t = time.monotonic()
            r = judge(runner, case, d)
            r["seconds"] = round(time.monotonic() - t, 2)
            return r

    pool = concurrent.futures.ThreadPoolExecutor(max_workers=jobs)
    try:
        futures = {pool.submit(one, c): c for c in cases}
        for k, fut in enumerate(concurrent.futures.as_completed(futures), 1):
            results[futures[fut].key] = fut.result()
            if progress and k % 200 == 0:
                print(f"matrix: {k} of {len(cases)} runs", file=sys.stderr, flush=True)
    finally:
        # on an interrupt, the runs under way finish (and remove their copies); no more start
        pool.shutdown(wait=True, cancel_futures=True)
    return results


def report(cases, results, header):
    outcome = lambda c: results[c.key]["outcome"]  # noqa: E731

    def table(title, groups, note):
        lines = [f"## {title}", "", note, "", f"{'':34} {'runs':>6} " + " ".join(f"{o:>6}" for o in OUTCOMES)]
        for name, group in groups:
            lines.append(f"{name:34} {len(group):>6} " + " ".join(f"{sum(outcome(c) == o for c in group):>6}" for o in OUTCOMES))
        return lines + [""]

    def listing(title, rows):
        return [f"## {title} ({len(rows)})", ""] + [f"- {r}" for r in rows] + [""]

    def line(c, why=False):
        r = results[c.key]
        text = c.key + (f" [{r['at']}]" if r["at"] else "") + (f": {r['line']}" if r["line"] else "")
        return text + (f" ({c.why})" if why else "")

    group = {g: [c for c in cases if c.group == g] for g in (kinds.FAULT, kinds.WITHIN, kinds.HARMLESS)}
    faults = group[kinds.FAULT]
    out = header + [""]
    out += table("All runs", [("damage a child cannot get past", faults),
                              ("moved or resized within its holder", group[kinds.WITHIN]),
                              ("harmless damage", group[kinds.HARMLESS]), ("all", cases)],
                 "Harmless: it changes nothing a child sees, or leaves out a part the code never names.\n"
                 "Within: an element moved or resized inside what holds it (the stage above the banner,\n"
                 "or its parent), with an area and overlapping nothing it did not overlap before; no check\n"
                 "on the art alone can tell that from a change of design.")
    out += table("By kind of damage", [(k, [c for c in faults if c.kind == k]) for k in kinds.KINDS
                                       if any(c.kind == k for c in faults)],
                 "Damage a child cannot get past only.")
    out += table("By file", [(f, [c for c in faults if c.file == f]) for f in sorted({c.file for c in faults})],
                 "Damage a child cannot get past only.")
    for o in ("abort", "hang", "late", "stuck", "silent"):
        out += listing(f"{o.capitalize()} runs of damage a child cannot get past",
                       [line(c) for c in faults if outcome(c) == o])
    started = [c for c in cases if outcome(c) == "start"]
    odd = [c for c in started if results[c.key]["exit"] != 2 or results[c.key]["lines"] != 1
           or not re.search(r"\bassets/\S", results[c.key]["line"])]
    out += listing("Refused at start, but not with exit 2 and one line naming an asset file",
                   [line(c) + f" (exit {results[c.key]['exit']}, {results[c.key]['lines']} lines)" for c in odd])
    elsewhere = sum("assets/" + c.file not in results[c.key]["line"] for c in started if c not in odd)
    out += [f"Of the {len(started) - len(odd)} others, {elsewhere} name another file than the damaged one "
            "(where a missing type or picture is used, say).", ""]
    for g in (kinds.HARMLESS, kinds.WITHIN):
        out += listing(f"{g.capitalize()} damage not played through", [line(c, True) for c in group[g] if outcome(c) != "silent"])
    out += listing("Harmless damage played through", [line(c, True) for c in group[kinds.HARMLESS] if outcome(c) == "silent"])
    slow = sorted(cases, key=lambda c: -results[c.key]["seconds"])[:10]
    out += listing("The slowest runs", [f"{c.key}: {results[c.key]['seconds']} s" for c in slow])
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--driver", default=os.path.join(REPO, "build", "release", "tapsums-script"))
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 1) - 4))
    ap.add_argument("--files", help="only the asset files matching this glob (e.g. 'screens/*.json')")
    ap.add_argument("--kinds", help="only these kinds of damage, comma-separated")
    ap.add_argument("--quick", action="store_true", help="a small fixed sample of cases")
    ap.add_argument("--timeout", type=float, default=120, help="seconds for each program run (default 120)")
    ap.add_argument("--strict", action="store_true", help="fail when damage a child cannot get past passes start")
    ap.add_argument("--report", required=True, help="the file to write the report to")
    args = ap.parse_args()
    driver = os.path.abspath(args.driver)
    if not os.access(driver, os.X_OK):
        sys.exit(f"matrix: no driver at {driver} (build it: cmake --build build/release --target tapsums-script)")
    runner = Runner(driver, args.timeout)
    art = kinds.Art(ASSETS, REPO)
    cases = select(kinds.all_cases(art, survey(runner, art)), args)
    if not cases:
        sys.exit("matrix: no case matches")
    t = time.monotonic()
    results = run_all(runner, cases, args.jobs, progress=not args.quick)
    seconds = time.monotonic() - t
    header = ["# Damaged-art matrix", "",
              f"driver {os.path.relpath(driver, REPO)}, {len(art.files)} asset files, {len(cases)} runs, "
              f"{args.jobs} jobs, {seconds:.0f} s; every run that starts plays the offline panel and the "
              f"sections {', '.join(SECTIONS)} with seed {SEED}"]
    with open(args.report, "w") as f:
        f.write(report(cases, results, header))
    total = {o: sum(1 for r in results.values() if r["outcome"] == o) for o in OUTCOMES}
    print("matrix: " + ", ".join(f"{total[o]} {o}" for o in OUTCOMES) + f"; report in {args.report}")
    bad = total["abort"] + total["hang"]
    passed = [c for c in cases if c.group == kinds.FAULT and results[c.key]["outcome"] != "start"]
    return 1 if bad or (args.strict and passed) else 0


if __name__ == "__main__":
    sys.exit(main())
