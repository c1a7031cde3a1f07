"""The kinds of damage the matrix makes to a copy of assets/, and which of them leave every
screen usable.

A Case is one damage to one file: `apply(copy)` writes it into a copy of assets/. Cases are
listed from the art itself (every element, child, include, index entry, look and picture) and
from a survey of the undamaged app (which placed elements take taps, and where they are).
"""
import copy
import glob
import json
import os
import random
import re

STAGE_W, STAGE_H = 480, 800
BANNER_H = 50  # the bottom of the stage, kept for the banner
COVER_FILL = "stage"  # a named colour of assets/colours.json, opaque: the stage's own
FLOOD_COUNT = 8000
# The flood is slow to play: only these files get it.
FLOOD_FILES = ("screens/chrome.json", "screens/keuse.json", "symbols.json")
FLOOD_TYPE = "Counter"  # in symbols.json: the type on every exercise screen
# Types the code reads as a palette: the fills of their children, in order, never drawn.
PALETTES = {"ShapeColours"}
# Types of the overlays the code lays over a tapped tile: it gives them the tile's place and
# size, and hides them at 0,0.
COVERS = {"CorrectMovieflashcard", "InCorrectMovieflashcard"}
# Where the code names the elements, types, looks and pictures it reaches.
CODE_DIRS = ("art", "shell", "exercises", "stage")


# How a case is counted: damage a child cannot get past, damage that leaves every screen
# usable, and a move or resize that keeps an element inside what holds it and overlapping
# nothing new, which no check on the art alone can tell from a change of design.
FAULT, HARMLESS, WITHIN = "fault", "harmless", "within"


class Case:
    def __init__(self, file, kind, target, apply, mark=None):
        self.file = file      # relative to assets/, e.g. "screens/chrome.json"
        self.kind = kind
        self.target = target  # what in the file, e.g. "Counter/slash"
        self.apply = apply    # apply(copy_dir) writes the damage into the copy
        self.group, self.why = mark or (FAULT, "")

    @property
    def key(self):
        return f"{self.kind} {self.file} {self.target}"


class Art:
    """The undamaged asset files, parsed, with what the code and the art name."""

    def __init__(self, assets, repo):
        self.dir = assets
        self.files = sorted(
            os.path.relpath(p, assets)
            for p in glob.glob(os.path.join(assets, "**", "*.json"), recursive=True)
            + glob.glob(os.path.join(assets, "pictures", "*.svg")))
        self.docs = {f: json.loads(read(os.path.join(assets, f))) for f in self.files if f.endswith(".json")}
        self.types = {}
        for f, doc in self.docs.items():
            if f.startswith("symbols"):
                self.types.update(doc)
        self.code_names = code_literals(repo)
        # what the art refers to by name: types, looks, pictures, layouts, overridden children
        self.used = set()
        for doc in self.docs.values():
            for key, value in walk_values(doc):
                if key in ("type", "look", "picture", "include") and isinstance(value, str):
                    self.used.add(value)
                elif key == "set" and isinstance(value, dict):
                    self.used.update(value)  # the children it overrides
        self.used.update(self.docs["screens/index.json"].values())

    def reached(self, name):
        """Whether the code names `name`: a literal of it, or of a prefix of it followed by digits."""
        if name in self.code_names:
            return True
        m = re.fullmatch(r"(.*?)\d+", name)
        return bool(m and m.group(1) in self.code_names)

    def value(self, spec, key, default=0):
        """`key` of a spec as built: its own, else its type's (and that type's type's)."""
        seen = set()
        while key not in spec and "type" in spec and spec["type"] not in seen:
            seen.add(spec["type"])
            spec = self.types.get(spec["type"], {})
        return spec.get(key, default)

    def children(self, spec):
        return self.value(spec, "children", [])

    def box(self, spec):
        """(x, y, w, h) of a spec as built."""
        return tuple(self.value(spec, k) for k in "xywh")

    def layout_files(self, layout):
        """The placed elements of a layout with the file each stands in, includes expanded."""
        out = []
        for e in self.docs[f"screens/{layout}.json"]["elements"]:
            if "include" in e:
                out += self.layout_files(e["include"])
            else:
                out.append((e["name"], f"screens/{layout}.json"))
        return out


class Survey:
    """What the undamaged app showed, from the dumps of a play through every section (and
    the offline panel): the placed elements that took taps, with their boxes, and the names
    and types of everything that took taps or served as a scroll's content."""

    def __init__(self, art, dumps):
        self.placed_taps = {}  # (file, name) -> {"box": (x, y, w, h), "answer": bool}
        self.tap_names, self.tap_types, self.content = set(), set(), set()
        index = art.docs["screens/index.json"]
        for d in dumps:
            for (name, file), node in zip(art.layout_files(index[d["screen"]]), d["elements"]):
                if node["name"] != name:
                    break
                if node["handlers"]:
                    answer = any(h.endswith("numberclick") for h in node["handlers"])
                    self.placed_taps[(file, name)] = {"box": tuple(node[k] for k in "xywh"), "answer": answer}
            for node in walk_nodes(d["elements"]):
                if node["handlers"]:
                    self.tap_names.add(node["name"])
                    self.tap_types.add(node["type"])
                if "scroll_y" in node and node["children"]:
                    self.content.update((node["children"][0]["name"], node["children"][0]["type"]))


def walk_nodes(nodes):
    for n in nodes:
        yield n
        yield from walk_nodes(n["children"])


def code_literals(repo):
    out = set()
    for d in CODE_DIRS:
        for path in glob.glob(os.path.join(repo, d, "**", "*.*"), recursive=True):
            if path.endswith((".cpp", ".h")):
                out.update(re.findall(r'"((?:[^"\\\n]|\\.)*)"', read(path)))
    return out


def read(path):
    with open(path) as f:
        return f.read()


def walk_values(j):
    if isinstance(j, dict):
        for k, v in j.items():
            yield k, v
            yield from walk_values(v)
    elif isinstance(j, list):
        for v in j:
            yield from walk_values(v)


# ---- where in a file -------------------------------------------------------------------

class Spec:
    """One element spec of a JSON art file: its path of keys, its name, a label that tells it
    from every other spec of the file, and its role."""

    def __init__(self, ref, name, label, role, spec, parent=None):
        self.ref, self.name, self.label, self.role, self.spec, self.parent = ref, name, label, role, spec, parent


def specs(file, doc):
    """Every element spec of a layout or a symbol file: placed elements and types, their
    children at any depth (a scroll's content among them) and their child overrides ("set")."""
    def nested(ref, spec, name, label, role, parent=None):
        s = Spec(ref, name, label, role, spec, parent)
        yield s
        kids = spec.get("children", [])
        names = [c["name"] for c in kids]
        for k, c in enumerate(kids):
            shown = c["name"] if names.count(c["name"]) == 1 else f"{c['name']}[{k}]"
            yield from nested(ref + ["children", k], c, c["name"], f"{label}/{shown}", "child", s)
        if isinstance(spec.get("content"), dict):
            c = spec["content"]
            name = c.get("name", "content")
            yield from nested(ref + ["content"], c, name, f"{label}/{name}", "child", s)
        for cname, over in spec.get("set", {}).items():
            yield Spec(ref + ["set", cname], cname, f"{label}/set:{cname}", "set", over, s)

    if file.startswith("screens/") and file != "screens/index.json":
        for i, e in enumerate(doc["elements"]):
            if "include" not in e:
                yield from nested(["elements", i], e, e["name"], e["name"], "placed")
    elif file.startswith("symbols"):
        for t, spec in doc.items():
            yield from nested([t], spec, t, t, "type")


def at(doc, ref):
    for k in ref:
        doc = doc[k]
    return doc


def edit(file, doc, change):
    """A damage that writes `change(copy of doc)` as the file."""
    def apply(d):
        j = copy.deepcopy(doc)
        change(j)
        write(d, file, json.dumps(j))
    return apply


def write(d, file, text):
    path = os.path.join(d, file)
    os.remove(path)
    with open(path, "w") as f:
        f.write(text)


# ---- the damage itself: each a small function ------------------------------------------

def remove_at(ref):
    def change(doc):
        holder = at(doc, ref[:-1])
        del holder[ref[-1]]
    return change


def rename_at(ref, new):
    def change(doc):
        holder = at(doc, ref[:-1])
        if isinstance(holder, dict):  # a type, look or index entry: its name is its key
            holder[new] = holder.pop(ref[-1])
        else:
            holder[ref[-1]]["name"] = new
    return change


def set_key(ref, key, value):
    def change(doc):
        spec = at(doc, ref)
        if value is None:
            del spec[key]
        else:
            spec[key] = value
    return change


def append_element(element):
    def change(doc):
        doc["elements"].append(element)
    return change


def move_onto(ref, x, y):
    def change(doc):
        at(doc, ref).update({"x": x, "y": y})
    return change


def flood(file):
    boxes = [{"name": f"extra{k}", "kind": "box", "x": k % 400, "y": 64 + k % 600, "w": 1, "h": 1}
             for k in range(FLOOD_COUNT)]

    def change(doc):
        if file.startswith("screens/"):
            doc["elements"] += boxes
        else:
            doc[FLOOD_TYPE].setdefault("children", []).extend(boxes)
    return change


def cut_in_half(file, text):
    return lambda d: write(d, file, text[: len(text) // 2])


def replace_with(file, text):
    return lambda d: write(d, file, text)


def remove_file(file):
    return lambda d: os.remove(os.path.join(d, file))


def symlink_loop(file):
    def apply(d):
        path = os.path.join(d, file)
        os.remove(path)
        os.symlink(os.path.basename(path), path)  # a link to itself
    return apply


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{body}</svg>\n')


# Pictures that barely show, and pictures that draw nothing.
PICTURES = {
    "pic-dot": svg(100, '<rect width="1" height="1" fill="#1B2A4A"/>'),
    "pic-speck": svg(4096, '<rect width="10" height="10" fill="#1B2A4A"/>'),
    "pic-tiny": svg(100, '<rect width="0.3" height="0.3" fill="#1B2A4A"/>'),
    "pic-faint": svg(100, '<rect width="100" height="100" fill="#1B2A4A" fill-opacity="0.004"/>'),
    "pic-empty": svg(100, ""),
    "pic-unfilled": svg(100, '<rect width="100" height="100" fill="none"/>'),
    "pic-clear": svg(100, '<rect width="100" height="100" fill="#1B2A4A" opacity="0"/>'),
    "pic-outside": svg(100, '<rect x="200" y="200" width="100" height="100" fill="#1B2A4A"/>'),
}

GEOMETRY = [f"{key}-{how}" for key in "xywh" for how in ("del", "0", "neg0", "neg", "9999")]


def geometry_value(how, effective):
    return {"del": None, "0": 0, "neg0": -0.0, "neg": -abs(effective) if effective else -100, "9999": 9999}[how]


# ---- the cases, kind by kind ------------------------------------------------------------

def removal_cases(art):
    """An element, type, look or index entry removed or renamed; a child of one likewise."""
    for file, doc in art.docs.items():
        if file in ("screens/index.json", "looks.json"):
            for name in doc:
                used = file == "looks.json" and (name in art.used or art.reached(name))
                free = None if file == "screens/index.json" or used else (HARMLESS, "a look nothing names")
                yield Case(file, "remove", name, edit(file, doc, remove_at([name])), free)
                yield Case(file, "rename", name, edit(file, doc, rename_at([name], name + "X")), free)
            continue
        for s in specs(file, doc):
            if s.role == "set":
                continue
            kind = "child-" if s.role == "child" else ""
            yield Case(file, kind + "remove", s.label, edit(file, doc, remove_at(s.ref)), left_out_freely(art, file, s, False))
            if s.role == "child" and s.ref[-1] == "content":
                continue  # a scroll's content has no name to change
            yield Case(file, kind + "rename", s.label, edit(file, doc, rename_at(s.ref, s.name + "X")),
                       left_out_freely(art, file, s, True))


def unused_type(art, file, s):
    """Whether the spec stands in a type that neither the art nor the code names."""
    root = s.label.split("/")[0]
    return file.startswith("symbols") and root not in art.used and not art.reached(root)


def left_out_freely(art, file, s, renamed):
    """(HARMLESS, why) where leaving this element out (or, `renamed`, only its name) is the
    art's freedom, or None."""
    if unused_type(art, file, s):
        return HARMLESS, "inside a type nothing uses"
    if art.reached(s.name) or (s.role == "type" and s.name in art.used):
        return None
    parent = s.parent
    if parent is not None and not renamed:
        if parent.role == "type" and parent.name in PALETTES:
            return None  # a colour fewer
        if art.value(parent.spec, "kind", "group") == "group" and len(art.children(parent.spec)) == 1:
            return None  # its group would draw nothing
    what = {"type": "a type", "placed": "an element", "child": "a child"}[s.role]
    return HARMLESS, f"{what} the code never names"


def geometry_cases(art, survey):
    """Each of x, y, w, h removed, 0, -0, negative or 9999, wherever an element gives or
    could give it. A change to the value it already has is no damage and is left out."""
    for file, doc in art.docs.items():
        for s in specs(file, doc):
            base = set_base(art, s) if s.role == "set" else {}
            for kind in GEOMETRY:
                key, how = kind.split("-")
                effective = art.value({**base, **s.spec}, key)
                value = geometry_value(how, effective)
                if how == "del":
                    if key not in s.spec or art.value({**base, **drop(s.spec, key)}, key) == s.spec[key]:
                        continue
                elif value == effective:
                    continue
                yield Case(file, kind, s.label, edit(file, doc, set_key(s.ref, key, value)),
                           reshaped_freely(art, survey, file, s, key, value))


def drop(spec, key):
    return {k: v for k, v in spec.items() if k != key}


def reshaped_freely(art, survey, file, s, key, value):
    """How giving this spec's `key` the value `value` (None: removing it) counts: (HARMLESS,
    why) where it changes nothing a child sees, (WITHIN, why) where the element stays inside
    what holds it with an area and overlapping nothing new, else None: a fault. Judged on the
    art and the survey, conservatively: what cannot be placed from them (a type, which code
    places; a scroll's content; anything rotated or placed from its parent's right edge) is
    a fault."""
    if key in "wh" and value is not None and value < 0:
        return None  # no size is negative
    if value is None and s.role == "placed" and key in "xy":
        return None  # a placed element must give its place
    if unused_type(art, file, s):
        return HARMLESS, "inside a type nothing uses"
    if file.startswith("symbols") and s.label.split("/")[0] in PALETTES:
        return HARMLESS, "a palette entry: only its fill is read"
    if (s.role == "type" and s.name in COVERS) or (s.role == "placed" and s.spec.get("type") in COVERS):
        return HARMLESS, "an overlay: the code gives it the place and size of the tile it covers"
    if given_by_every_use(art, s, key):
        return HARMLESS, "every use of the type gives its own"
    base = set_base(art, s) if s.role == "set" else {}
    built = {**base, **s.spec}
    if key in "wh" and draws_nothing(art, survey, s, built):
        return HARMLESS, "the size of a group that draws nothing and takes no taps"
    where = surroundings(art, file, s)
    if where is None or art.value(built, "rotation") or built.get("anchor") == "right":
        return None
    holder, others = where
    own = drop(s.spec, key) if value is None else {**s.spec, key: value}
    old, new = art.box(built), art.box({**base, **own})
    if not (new[2] > 0 and new[3] > 0 and inside(old, holder) and inside(new, holder)):
        return None
    if any(overlap(new, o) and not overlap(old, o) for o in others):
        return None
    overrides = built.get("set", {})
    for c in art.children(built):
        c = {**c, **overrides.get(c.get("name"), {})}  # as the element's child overrides leave it
        if inside(art.box(c), frame(old)) and not inside(art.box(c), frame(new)):
            return None
    return WITHIN, "it stays inside what holds it, with an area, overlapping nothing new"


def given_by_every_use(art, s, key):
    """Whether every use of a type that code never builds gives this key itself, to the type
    (s, a type) or to its direct child (s, in an override of that child), so that the type's
    own value is never built."""
    if s.role == "type":
        name, child = s.name, None
    elif s.role == "child" and s.parent.role == "type":
        name, child = s.parent.name, s.name
    else:
        return False
    if art.reached(name):
        return False
    uses = [v for doc in art.docs.values() for v in walk_specs(doc) if v.get("type") == name]
    if child is None:
        return bool(uses) and all(key in u for u in uses)
    return bool(uses) and all(key in u.get("set", {}).get(child, {}) for u in uses)


def walk_specs(j):
    """Every object of a document that names a type."""
    if isinstance(j, dict):
        if isinstance(j.get("type"), str):
            yield j
        for v in j.values():
            yield from walk_specs(v)
    elif isinstance(j, list):
        for v in j:
            yield from walk_specs(v)


def draws_nothing(art, survey, s, built):
    """A group (it draws nothing itself) that takes no taps, is no scroll's content and holds
    nothing placed from its right edge: its size changes nothing a child sees."""
    if art.value(built, "kind", "group") != "group":
        return False
    if {s.name, built.get("type")} & (survey.tap_names | survey.tap_types | survey.content):
        return False
    return all(c.get("anchor") != "right" for c in art.children(built))


def set_base(art, s):
    """The child of a placed element's type that its child override ("set") layers on."""
    found = find_child(art, s.parent.spec, s.name)
    return found[0] if found else {}


def find_child(art, spec, name):
    """(child, the spec holding it) for the first child named `name` at any depth, or None."""
    for c in art.children(spec):
        if c.get("name") == name:
            return c, spec
        deeper = find_child(art, c, name)
        if deeper:
            return deeper
    return None


def surroundings(art, file, s):
    """(the box that holds the element, the boxes of what stands beside it), or None."""
    if s.role == "placed":
        others = []
        for layout in set(art.docs["screens/index.json"].values()):
            placed = art.layout_files(layout)
            if (s.name, file) in placed:
                others += [art.box(spec_of(art, n, f)) for n, f in placed
                           if (n, f) != (s.name, file) and art.value(spec_of(art, n, f), "alpha", 1) > 0]
        return (0, 0, STAGE_W, STAGE_H - BANNER_H), others
    if s.role == "child" and s.ref[-1] != "content":
        parent, own, overrides = s.parent.spec, s.spec, {}
    elif s.role == "set" and find_child(art, s.parent.spec, s.name):
        own, parent = find_child(art, s.parent.spec, s.name)
        overrides = s.parent.spec.get("set", {})
        if any(c is own for c in art.children(s.parent.spec)):
            parent = s.parent.spec  # a direct child: it stands in the placed element
    else:
        return None
    others = [art.box({**c, **overrides.get(c.get("name"), {})}) for c in art.children(parent)
              if c is not own and art.value(c, "alpha", 1) > 0]
    return frame(art.box(parent)), others


def spec_of(art, name, file):
    return next(e for e in art.docs[file]["elements"] if e.get("name") == name)


def frame(b):
    """The box a holder's children stand in."""
    return (0, 0, b[2], b[3])


def inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def include_cases(art):
    for file, doc in art.docs.items():
        if file.startswith("screens/") and file != "screens/index.json":
            for i, e in enumerate(doc["elements"]):
                if "include" in e:
                    yield Case(file, "include-remove", e["include"], edit(file, doc, remove_at(["elements", i])))


def index_cases(art):
    """Each screen label pointed at another screen's layout (one, drawn with the label as the seed)."""
    file = "screens/index.json"
    doc = art.docs[file]
    layouts = sorted(set(doc.values()))
    for label, layout in doc.items():
        other = random.Random(label).choice([l for l in layouts if l != layout])
        yield Case(file, "index-repoint", f"{label} -> {other}",
                   edit(file, doc, lambda j, label=label, other=other: j.__setitem__(label, other)))


def tap_cases(art, survey):
    """An opaque box over a layout's answer tiles or over one of its buttons, and each of its
    tappables moved onto the next (as the undamaged app showed them)."""
    taps_of = survey.placed_taps
    for file, doc in art.docs.items():
        if not file.startswith("screens/") or file == "screens/index.json":
            continue
        taps = [(i, e) for i, e in enumerate(doc["elements"]) if (file, e.get("name")) in taps_of]
        tiles = [taps_of[(file, e["name"])]["box"] for _, e in taps if taps_of[(file, e["name"])]["answer"]]
        if tiles:
            yield Case(file, "cover-tiles", "answer tiles", edit(file, doc, append_element(cover(tiles))))
        for _, e in taps:
            if not taps_of[(file, e["name"])]["answer"]:
                at_button = taps_of[(file, e["name"])]["box"]
                yield Case(file, "cover-button", e["name"], edit(file, doc, append_element(cover([at_button]))))
        if len(taps) > 1:
            for (i, e), (_, onto) in zip(taps, taps[1:] + taps[:1]):
                yield Case(file, "button-onto", f"{e['name']} onto {onto['name']}",
                           edit(file, doc, move_onto(["elements", i], onto["x"], onto["y"])))


def cover(boxes, pad=4):
    x0 = min(b[0] for b in boxes) - pad
    y0 = min(b[1] for b in boxes) - pad
    x1 = max(b[0] + b[2] for b in boxes) + pad
    y1 = max(b[1] + b[3] for b in boxes) + pad
    return {"name": "cover", "kind": "box", "x": x0, "y": y0, "w": x1 - x0, "h": y1 - y0, "fill": COVER_FILL}


def file_cases(art):
    """Damage to a whole file: bad JSON or SVG, empty, removed, a symlink loop, the flood;
    pictures replaced by ones that barely show or draw nothing."""
    for file in art.files:
        text = read(os.path.join(art.dir, file))
        picture = file.endswith(".svg")
        unused = picture and not is_picture_used(art, file)
        free = (HARMLESS, "a picture nothing shows") if unused else None
        yield Case(file, "bad-svg" if picture else "bad-json", "cut in half", cut_in_half(file, text))
        yield Case(file, "empty", "0 bytes", replace_with(file, ""))
        yield Case(file, "file-remove", "the file", remove_file(file), free)
        yield Case(file, "symlink-loop", "the file", symlink_loop(file))
        if picture:
            for kind, body in PICTURES.items():
                yield Case(file, kind, "the picture", replace_with(file, body), free)
        if file in FLOOD_FILES:
            where = f"{FLOOD_COUNT} boxes" + ("" if file.startswith("screens/") else f" in {FLOOD_TYPE}")
            yield Case(file, "flood", where, edit(file, art.docs[file], flood(file)))


def is_picture_used(art, file):
    name = os.path.splitext(os.path.basename(file))[0]
    return name in art.used or art.reached(name)


KINDS = (["remove", "rename", "child-remove", "child-rename"] + GEOMETRY +
         ["include-remove", "index-repoint", "cover-tiles", "cover-button", "button-onto",
          "bad-json", "bad-svg", "empty", "file-remove", "symlink-loop"] + list(PICTURES) + ["flood"])


def all_cases(art, survey):
    out = []
    for make in (removal_cases, include_cases, index_cases, file_cases):
        out += make(art)
    return out + list(geometry_cases(art, survey)) + list(tap_cases(art, survey))
