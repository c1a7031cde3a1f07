#!/usr/bin/env python3
"""Plays one section through tests/e2e/player.py, then checks the full-screen advertisement
that follows it: shown after its load, dismissed by a tap at the stage's centre, and that tap
reaching nothing below it.

Usage: play.py DRIVER SECTION SEED [DUMPS_FILE]
With DUMPS_FILE every dump the player reads is appended to that file, one JSON line each.
Exits as player.py does: non-zero with one line on a fault.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import player  # noqa: E402

# The stand-in's load takes 1.5 s; this leaves it room.
AD_LOAD_MS = 3000


def advert_then_close(close):
    def run(drv):
        drv.send(f"wait {AD_LOAD_MS}")
        d = drv.dump()
        if d["fullscreen"] != "shown":
            player.fail(f"the full-screen advertisement is {d['fullscreen']} after the section")
        drv.send("tap-at 240 400")
        d = drv.dump()
        if d["fullscreen"] != "none":
            player.fail("a tap at the stage's centre does not dismiss the full-screen advertisement")
        if d["screen"] != "Keuse":
            player.fail(f"the tap that dismissed the advertisement went through to the menu ({d['screen']})")
        return close(drv)

    return run


def recording(dump, path):
    def run(drv):
        d = dump(drv)
        with open(path, "a") as f:
            f.write(player.json.dumps(d) + "\n")
        return d

    return run


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__.strip())
    if len(sys.argv) == 5:
        player.Driver.dump = recording(player.Driver.dump, sys.argv.pop())
    player.Driver.close = advert_then_close(player.Driver.close)
    player.main()


if __name__ == "__main__":
    main()
