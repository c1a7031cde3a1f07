/*
 * Turns a folder of JSON and SVG files into tables of colours, types, looks, layouts and pictures,
 * checks them, and builds Element trees from them. Loading lists the files, reads them together,
 * takes the results in a fixed order, then checks the specs and counts their elements. Building
 * relies on those checks: it looks up type names and required keys without testing them again. A
 * type is layered onto its instance as merged JSON, so checking, counting and building share one
 * merge. The later check functions take lists of what the app's code builds or reaches, and
 * compare them with the loaded tables. A fault is thrown as an ArtError whose text names the asset
 * file concerned.
 */
#include "art/art.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <set>
#include <sstream>

#include "art/side_by_side.h"
#include "stage/drawn.h"
#include "stage/stage.h"

namespace tapsums {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The kinds a spec may give when it names no type. In build() only "text" and "scroll" get storage
// of their own; the others differ by the keys applied to them.
const std::set<std::string> kKinds = {"box", "text", "picture", "scroll", "group"};

// The key must be present, since indexing a const json by a missing key is undefined. Callers test
// contains() first.
std::string str(const json& j, const char* key, const std::string& where) {
    if (!j[key].is_string()) throw ArtError(where + ": " + in_quotes(key) + " must be a text");
    return j[key].get<std::string>();
}

// Layers the keys of `over` onto `base`; "set" entries (child overrides) merge too.
json merge(json base, const json& over) {
    // `base` is a copy, so the stored type is untouched. Outside "set", a key replaces the base's
    // value whole: an instance that gives "children" drops all the children of its type.
    for (auto& [k, v] : over.items()) {
        if (k == "set" && base.contains("set")) {
            // Merging goes one child deep: a base set of {"a": {"x": 1, "y": 2}} under {"a": {"x":
            // 5}} gives {"a": {"x": 5, "y": 2}}. A child the base does not mention gets a new
            // entry.
            for (auto& [ck, cv] : v.items()) base["set"][ck].update(cv);
        } else {
            base[k] = v;
        }
    }
    return base;
}

// An element that shows a text: its own, or its text child `textnumber`'s (a label).
bool holds_text(const Element& e) {
    const Element* label = e.child("textnumber");
    return e.text || (label && label->text);
}

// The children that code reaches in an element, named at `where`: each must exist, and
// each of `texts` must hold a text.
void check_children(const Element& e, const std::string& where, const std::vector<std::string>& children,
                    const std::vector<std::string>& texts) {
    for (const auto& c : children)
        if (!e.child(c)) throw ArtError(where + ": missing child " + in_quotes(c));
    // A name given only in `texts` is tested for existence here too, so a caller need not repeat
    // it in `children`.
    for (const auto& c : texts) {
        const Element* t = e.child(c);
        if (!t) throw ArtError(where + ": missing child " + in_quotes(c));
        if (!holds_text(*t)) throw ArtError(where + ": child " + in_quotes(c) + " must hold a text");
    }
}

// The most elements a type or a screen's layout may build, its parts, its types' parts and
// its includes counted: every element costs time on each frame and each entry of a screen.
// The shipped art builds at most 54 for a screen and 42 for a type.
constexpr int kMaxElements = 256;

// Returns a phrase without a subject; the caller puts the type or the file in front of it.
std::string too_many(int n) {
    return "builds " + std::to_string(n) + " elements, more than " + std::to_string(kMaxElements) +
           " (too many to draw quickly)";
}

// Whether something stands at `p`, a link to nowhere or to itself included, without
// following it (reading it then names what is wrong with it).
bool stands(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

const Box kOnStage{0, 0, kStageWidth, kStageHeight};

// The files of one folder with one extension, in the folder's order; a fault listing it is
// raised where the folder is taken.
struct Listing {
    // A folder that is not there leaves this false with no files and no fault, so the caller
    // decides whether that matters. Pictures and symbols/ may be absent; screens/ may not.
    bool exists = false;
    std::vector<fs::path> files;
    std::exception_ptr fault;

    // Nothing escapes the constructor. If the listing fails part way, the files found so far stay
    // in `files` and may still be read, but take() throws before they are used.
    Listing(const fs::path& dir, const char* extension) {
        try {
            exists = fs::is_directory(dir);
            if (exists)
                for (auto& f : fs::directory_iterator(dir))
                    if (f.path().extension() == extension) files.push_back(f.path());
        } catch (...) {
            fault = std::current_exception();
        }
    }
    const std::vector<fs::path>& take() const {
        if (fault) std::rethrow_exception(fault);
        return files;
    }
};

// The art's files, read and parsed side by side, then taken in the loader's order: a file's
// fault is raised where it is taken, so the one reported is the one a read in order meets
// first.
class ReadAhead {
public:
    // The number returned is the file's place in files_ and the only handle to it. All files must
    // be added before read_all(), which sizes its work from the list.
    std::size_t json_file(fs::path p, std::string shown) { return add(std::move(p), std::move(shown), false); }
    std::size_t svg_file(fs::path p, std::string shown) { return add(std::move(p), std::move(shown), true); }
    void read_all() {
        // A job writes only to its own File, so the jobs need no lock between them, and the list
        // must not grow while they run.
        check_side_by_side(files_.size(), [this](std::size_t i) {
            File& f = files_[i];
            try {
                if (f.svg)
                    f.picture = read_svg(f.path, f.shown);
                else
                    f.doc = read_json(f.path, f.shown);
            } catch (...) {
                // Kept in the slot, so that a bad file does not stop the others from being read.
                f.fault = std::current_exception();
            }
        });
    }
    const std::string& shown(std::size_t i) const { return files_[i].shown; }
    // Moves the document out, so a file can be taken only once.
    json take_json(std::size_t i) { return std::move(taken(i).doc); }
    PictureFile take_picture(std::size_t i) { return std::move(taken(i).picture); }

private:
    struct File {
        fs::path path;
        std::string shown;
        bool svg = false;
        json doc;
        PictureFile picture;
        std::exception_ptr fault;
    };
    std::size_t add(fs::path p, std::string shown, bool svg) {
        files_.push_back({std::move(p), std::move(shown), svg, {}, {}, {}});
        return files_.size() - 1;
    }
    File& taken(std::size_t i) {
        if (files_[i].fault) std::rethrow_exception(files_[i].fault);
        return files_[i];
    }
    std::vector<File> files_;
};

}  // namespace

// ArtErrors pass through unchanged. Errors from the filesystem and JSON libraries are reworded
// here, including those a Listing caught and take() threw again.
Art Art::load(const fs::path& dir) {
    try {
        return load_checked(dir);
    } catch (const fs::filesystem_error& e) {
        throw ArtError(shown_path(dir) + ": asset folder cannot be read (" + e.code().message() + ")");
    } catch (const json::exception& e) {
        // Every value is checked above; this only keeps a fault the checks miss to one line.
        throw ArtError(shown_path(dir) + ": bad asset: " + e.what());
    }
}

// Files are queued first, read in one go, then taken in order of dependence: colours before what
// names them, layouts before the index that points to them. The order of the takes also decides
// which of several faults is reported.
Art Art::load_checked(const fs::path& dir) {
    Art a;
    if (!fs::is_directory(dir)) throw ArtError(shown_path(dir) + ": asset folder not found");
    ReadAhead ahead;
    const Listing pictures(dir / "pictures", ".svg");
    std::vector<std::size_t> picture_files;
    for (const auto& f : pictures.files)
        picture_files.push_back(ahead.svg_file(f, "assets/pictures/" + f.filename().string()));
    const std::size_t colours_file = ahead.json_file(dir / "colours.json", "assets/colours.json");
    const std::size_t symbols_file = ahead.json_file(dir / "symbols.json", "assets/symbols.json");
    // Types of one exercise family may stand in a file of their own under symbols/.
    Listing family_symbols(dir / "symbols", ".json");
    // Directory order is unspecified. Sorting makes a type defined in two files be reported
    // against the same file on every machine. It has to come before the files are queued, because
    // family_files[i] is matched with files[i] by position.
    std::sort(family_symbols.files.begin(), family_symbols.files.end());
    std::vector<std::size_t> family_files;
    for (const auto& f : family_symbols.files)
        family_files.push_back(ahead.json_file(f, "assets/symbols/" + f.filename().string()));
    // A broken link counts as present here, so it is read and reported instead of being taken for
    // an art folder without looks.
    const bool has_looks = stands(dir / "looks.json");
    // The 0 is only a filler and may be the number of a real file, so looks_file is used only when
    // has_looks is true.
    const std::size_t looks_file = has_looks ? ahead.json_file(dir / "looks.json", "assets/looks.json") : 0;
    const auto sdir = dir / "screens";
    Listing screens(sdir, ".json");
    // The index maps labels to layouts and is no layout itself. It is removed before queuing, so
    // that screens.files and screen_files keep the same positions.
    std::erase_if(screens.files, [](const fs::path& f) { return f.stem() == "index"; });
    std::vector<std::size_t> screen_files;
    for (const auto& f : screens.files)
        screen_files.push_back(ahead.json_file(f, "assets/screens/" + f.filename().string()));
    const std::size_t index_file = ahead.json_file(sdir / "index.json", "assets/screens/index.json");
    ahead.read_all();

    // take() stands in the loop condition so that a listing fault is thrown even when no file was
    // found. The key is the file name without its extension: pictures/tree.svg is named "tree" in
    // a spec.
    for (std::size_t i = 0; i < pictures.take().size(); ++i)
        a.pictures_[pictures.files[i].stem().string()] = ahead.take_picture(picture_files[i]);

    // The named colours, which every other file names.
    const json colours = ahead.take_json(colours_file);
    if (!colours.is_object()) throw ArtError("assets/colours.json: must be an object of colours");
    for (auto& [name, value] : colours.items()) {
        const std::string where = "assets/colours.json: colour " + in_quotes(name);
        if (!value.is_string()) throw ArtError(where + ": must be a colour text (#RRGGBB or #RRGGBBAA)");
        a.colours_.emplace(name, parse_colour(value.get<std::string>(), where));
    }
    // Looked up once and kept, since build() gives this colour to a text before the text's own
    // keys are applied.
    auto text = a.colours_.find(kTextColour);
    if (text == a.colours_.end())
        throw ArtError(std::string("assets/colours.json: missing colour '") + kTextColour +
                       "', the ink of a text that names none");
    a.text_colour_ = text->second;

    a.symbols_ = ahead.take_json(symbols_file);
    if (!a.symbols_.is_object()) throw ArtError("assets/symbols.json: must be an object of types");
    // Remembers the file that defines the type, so that later messages can point to the right one.
    for (auto& [type, spec] : a.symbols_.items()) a.symbol_files_[type] = "assets/symbols.json";
    for (std::size_t i = 0; i < family_symbols.take().size(); ++i) {
        const std::string& shown = ahead.shown(family_files[i]);
        json more = ahead.take_json(family_files[i]);
        if (!more.is_object()) throw ArtError(shown + ": must be an object of types");
        for (auto& [type, spec] : more.items()) {
            // Covers both a clash with symbols.json and one between two family files, as they all
            // go into one table.
            if (a.symbols_.contains(type)) throw ArtError(shown + ": type " + in_quotes(type) + " is defined twice");
            a.symbols_[type] = std::move(spec);
            a.symbol_files_[type] = shown;
        }
    }

    // Shared box looks (one answer tile, one value box, ...), named by "look" in any spec.
    if (has_looks) {
        a.looks_ = ahead.take_json(looks_file);
        if (!a.looks_.is_object()) throw ArtError("assets/looks.json: must be an object of looks");
        for (auto& [name, look] : a.looks_.items()) {
            const std::string where = "assets/looks.json: look " + in_quotes(name);
            if (!look.is_object()) throw ArtError(where + ": must be an object");
            for (auto& [k, v] : look.items()) {
                // Only box look fields are allowed, because build() copies a look's keys straight
                // over those of the element.
                const SchemaKey* row = schema_key(k);
                if (!row || !row->look) throw ArtError(where + ": unknown field " + in_quotes(k));
                check_value(*row, v, {where, a.colours_});
            }
        }
    } else {
        // With no looks file, any "look" in a spec is refused by check() as unknown.
        a.looks_ = json::object();
    }

    // When the listing itself failed, this message would mislead, so it is skipped and take()
    // below throws the real fault.
    if (!screens.exists && !screens.fault) throw ArtError("assets/screens: folder not found");
    for (std::size_t i = 0; i < screens.take().size(); ++i) {
        const std::string& shown = ahead.shown(screen_files[i]);
        json j = ahead.take_json(screen_files[i]);
        // Only the array is assured here; expand() tests its entries. Later code indexes
        // "elements" without looking for it first.
        if (!j.is_object() || !j.contains("elements") || !j["elements"].is_array())
            throw ArtError(shown + ": missing field 'elements' (an array)");
        a.layouts_[screens.files[i].stem().string()] = std::move(j);
    }
    json index = ahead.take_json(index_file);
    if (!index.is_object()) throw ArtError("assets/screens/index.json: must map screen labels to layouts");
    for (auto& [label, layout] : index.items()) {
        if (!layout.is_string()) throw ArtError("assets/screens/index.json: " + in_quotes(label) + " must name a layout");
        if (!a.layouts_.count(layout.get<std::string>()))
            throw ArtError("assets/screens/index.json: " + in_quotes(label) + " names unknown layout " +
                           in_quotes(layout.get<std::string>()));
        a.screens_[label] = layout.get<std::string>();
    }

    // Each type and each layout is checked on its own.
    std::vector<std::pair<const std::string*, const json*>> types_in_order;
    // Holds pointers into the tables, not copies, so the tables must stay unchanged until the
    // checks below have ended.
    for (auto& [type, spec] : a.symbols_.items()) types_in_order.emplace_back(&type, &spec);
    std::vector<const std::string*> layouts_in_order;
    for (auto& [name, file] : a.layouts_) layouts_in_order.push_back(&name);
    check_side_by_side(types_in_order.size() + layouts_in_order.size(), [&](std::size_t i) {
        // One run of numbers covers both lists, types first: with 10 types and 3 layouts, job 12
        // is the layout at place 2.
        if (i < types_in_order.size()) {
            const auto& [type, spec] = types_in_order[i];
            return a.check(*spec, a.symbol_files_.at(*type) + ": type " + in_quotes(*type), 0);
        }
        // `shown` and `k` belong to the file where the element is written, so a fault in an
        // included layout names that file and not the one including it.
        for (auto& [spec, shown, k] : a.expand(*layouts_in_order[i - types_in_order.size()], 0)) {
            std::string where = shown + ": element " + std::to_string(k);
            if (spec.contains("name") && spec["name"].is_string()) where += " " + in_quotes(spec["name"].get<std::string>());
            // Required even where the type could supply them. check_present() later reads "name"
            // from every placed spec without testing for it.
            for (const char* key : {"name", "x", "y"})
                if (!spec.contains(key)) throw ArtError(where + ": missing field " + in_quotes(key));
            a.check(spec, where, 0);
        }
    });
    // Counting comes after the checks because it looks up types and layouts with at(), and because
    // a layout that includes itself has by then been refused by expand().
    std::map<std::string, int> types, layouts;
    for (auto& [type, spec] : a.symbols_.items()) a.elements_of(json{{"type", type}}, types);
    for (auto& [name, file] : a.layouts_) a.elements_of(name, types, layouts);
    return a;
}

// Counts what build() would make, without building it. `types` remembers the total of each type
// already counted.
int Art::elements_of(const json& spec, std::map<std::string, int>& types) const {
    if (spec.contains("type")) {
        const auto t = spec["type"].get<std::string>();
        // Such an instance swaps parts of its type, so the type's remembered total does not fit.
        // The merged spec is counted afresh and not remembered.
        if (spec.contains("children") || spec.contains("content")) return elements_of(on_its_type(spec), types);
        // The 0 stored before going deeper makes a plain reference back to the same type count as
        // 0 instead of recursing for ever. Map iterators survive insertion, so `at` is still valid
        // when the total is written.
        auto [at, added] = types.try_emplace(t, 0);
        if (added) {
            at->second = elements_of(symbols_.at(t), types);
            if (at->second > kMaxElements)
                throw ArtError(symbol_file(t) + ": type " + in_quotes(t) + " " + too_many(at->second));
        }
        return at->second;
    }
    // The element itself is 1. A group with two plain children and a plain content comes to 4.
    // "set" adds nothing, as it only changes children that exist.
    int n = 1;
    if (spec.contains("children"))
        for (auto& c : spec["children"]) n += elements_of(c, types);
    if (spec.contains("content")) n += elements_of(spec["content"], types);
    return n;
}

int Art::elements_of(const std::string& layout, std::map<std::string, int>& types,
                     std::map<std::string, int>& layouts) const {
    if (auto at = layouts.find(layout); at != layouts.end()) return at->second;
    // An include adds the whole total of its layout, so the limit holds for the sum: 200 elements
    // plus an include of 60 make 260, which is over 256. The screen's root element is not counted.
    int n = 0;
    for (auto& spec : layouts_.at(layout)["elements"])
        n += spec.contains("include") ? elements_of(spec["include"].get<std::string>(), types, layouts)
                                      : elements_of(spec, types);
    if (n > kMaxElements) throw ArtError("assets/screens/" + layout + ".json: " + too_many(n));
    return layouts[layout] = n;
}

// Builds each type as the app would and tests it in the state it is shown in: first the children
// that code reaches, then, unless it is never shown, its place, size and tap targets.
void Art::check_built(const std::vector<BuiltType>& built) const {
    for (const auto& b : built) {
        if (!symbols_.contains(b.type))
            throw ArtError("assets/symbols.json: missing type " + in_quotes(b.type) +
                           " (defined there or in assets/symbols/), which the app builds");
        const std::string where = symbol_files_.at(b.type) + ": type " + in_quotes(b.type);
        auto made = build_symbol(b.type, b.type);
        check_children(*made, where, b.children, b.texts);
        // Must pass before the tap targets are gathered below, where the child's pointer is used
        // without a test for null.
        check_children(*made, where, b.buttons, {});
        // The names and texts above still had to be right; only the layout tests are left out.
        if (b.shown == Shown::Never) continue;
        // Shown as built over an empty stage, or on its own at the stage's origin.
        Stage stage;
        // A type that starts out transparent is judged as if it had been revealed.
        made->alpha = 1;
        if (b.shown == Shown::ByCode) {
            made->x = made->y = 0;
            if (!(made->w > 0) || !(made->h > 0))
                throw ArtError(where + ": has no " + (made->w > 0 ? "height" : "width") +
                               ", though its parts stand within it");
            if (made->w > kStageWidth || made->h > kStageHeight) {
                std::ostringstream msg;
                msg << where << ": is " << made->w << " x " << made->h << ", larger than the 480 x 800 stage"
                    << " it is shown on";
                throw ArtError(msg.str());
            }
        }
        // Copied now because the next line moves `made` into the stage and leaves it null. After
        // that the element is reached through `e`.
        const Box own{0, 0, made->w, made->h};
        Element& e = stage.add_to_root(std::move(made));
        std::vector<Element*> tapped;
        if (b.tapped) tapped.push_back(&e);
        for (const auto& n : b.buttons) tapped.push_back(e.child(n));
        // Does nothing when called; it only makes the element one that listens, as the app's own
        // handler would.
        for (Element* t : tapped) t->add_listener("check", [](Element&) {});
        const std::vector<const Element*> taps(tapped.begin(), tapped.end());
        const json spec{{"type", b.type}};
        const Placed at{spec, symbol_files_.at(b.type), 0};
        // A type placed by code has no fixed position to test, so its parts are held to its own
        // box. Other types are held to the stage.
        check_shown(stage, b.shown == Shown::ByCode ? own : kOnStage,
                    b.shown == Shown::ByCode ? "its own box" : "the 480 x 800 stage", taps,
                    [&](const Element& part, Field key) { return origin(part, e, at, key); });
    }
}

void Art::check_looks(const std::vector<std::string>& named, const std::vector<std::string>& filled) const {
    // The results are dropped: the lookups throw for a missing look, and look_fill() also for one
    // without a fill.
    for (const auto& n : named) look(n);
    for (const auto& n : filled) look_fill(n);
}

void Art::check_screens(const std::vector<std::string>& labels) const {
    for (const auto& l : labels) layout_of(l);
}

// Returns a reference into screens_, valid as long as this Art and its entry are.
const std::string& Art::layout_of(const std::string& label) const {
    auto it = screens_.find(label);
    if (it == screens_.end()) throw ArtError("assets/screens/index.json: no layout for screen " + in_quotes(label));
    return it->second;
}

// Tests one screen against the names its code uses. Names are gathered and looked for first, then
// the screen is built and put in the state the code may show, and only then is the whole tested.
void Art::check_placed(const std::string& label, const std::vector<PlacedName>& names) const {
    const auto placed = expand(layout_of(label), 0);

    // What is asked of each name, where two rooms of the code reach the same element.
    struct Use {
        bool label = false, button = false, cover = false;
        std::vector<std::string> children, texts;
    };
    std::map<std::string, Use> uses;
    for (const auto& n : names) {
        // Repeated names add up: if one entry asks for a Label and another for a Button, the
        // element must satisfy both. An AnswerTile asks for both by itself.
        Use& u = uses[n.name];
        const bool tile = n.role == Role::AnswerTile;
        u.label |= tile || n.role == Role::Label || n.role == Role::LabelledButton;
        u.button |= tile || n.role == Role::Button || n.role == Role::LabelledButton;
        u.cover |= n.role == Role::Cover;
        u.children.insert(u.children.end(), n.children.begin(), n.children.end());
        u.texts.insert(u.texts.end(), n.texts.begin(), n.texts.end());
        const bool there = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
            return p.spec.contains("name") && p.spec["name"] == n.name;
        });
        if (!there) throw ArtError(layout_file(label) + ": screen " + label + " has no element " + in_quotes(n.name));
    }

    // The screen as the code may show it: what it reaches shown, covers left out (each is
    // checked on its own), its targets listening, in the order the screen holds them.
    Stage stage;
    // The screen gets one child per entry of `placed`, in the same order, so an index k serves for
    // both lists.
    stage.set_screen(build_placed(label, placed));
    const auto& tops = stage.screen_layer().children();
    auto where = [&](const Element& e, Field key) {
        // Climbs from a part to the top-level element holding it, then uses that element's
        // position to find the spec and file it came from. `e` must lie under the screen layer, or
        // the climb would run past the root.
        const Element* t = &e;
        while (t->parent() != &stage.screen_layer()) t = t->parent();
        const auto k =
            std::size_t(std::find_if(tops.begin(), tops.end(), [&](auto& c) { return c.get() == t; }) - tops.begin());
        return origin(e, *t, placed[k], key);
    };
    std::vector<const Element*> taps;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        Element& e = *tops[k];
        const auto use = uses.find(e.name);
        // Elements that the code does not name stay as they were built, hidden or not.
        if (use == uses.end()) continue;
        const Use& u = use->second;
        const std::string at =
            placed[k].file + ": element " + std::to_string(placed[k].index) + " " + in_quotes(e.name);
        if (u.label && !holds_text(e)) throw ArtError(at + ": must hold a text (its own or a 'textnumber')");
        // The children of an element of a type come from the type's definition.
        check_children(e, placed[k].spec.contains("type") ? symbol_file(e.type) + ": type " + in_quotes(e.type) : at,
                       u.children, u.texts);
        if (u.cover) {
            // Must come before the cover is made transparent on the next line, which takes it out
            // of the test of the whole screen.
            check_areas(e, where);
            e.alpha = 0;
            continue;
        }
        // The code may reveal a hidden element, so it is tested as visible, as are the children
        // the code names in it. An alpha above 0 is kept.
        if (e.alpha <= 0) e.alpha = 1;
        for (const auto* parts : {&u.children, &u.texts})
            for (const auto& n : *parts)
                if (Element* c = e.child(n); c && c->alpha <= 0) c->alpha = 1;
        if (u.button) {
            e.add_listener("check", [](Element&) {});
            taps.push_back(&e);
        }
    }
    // Comes after the loop, because it judges the elements together and needs their final
    // visibility and listeners.
    check_shown(stage, kOnStage, "the 480 x 800 stage", taps, where);
}

// Finds names that a screen's code reaches but its layout lacks. Most of the work is choosing the
// file to blame: the index if it points to an unsuitable layout, otherwise the layout file where
// the element seems to belong.
void Art::check_present(const std::vector<ScreenNames>& screens) const {
    // The layout files each screen's elements stand in, and the names found in each.
    struct Seen {
        const ScreenNames* s;
        const std::string* layout;
        std::set<std::string> files;
        std::map<std::string, std::string> found;  // name -> file
    };
    std::function<void(const std::string&, std::set<std::string>&)> files_of = [&](const std::string& layout,
                                                                                   std::set<std::string>& out) {
        // The set also marks the layouts already visited, so one that is included twice is walked
        // only once.
        if (!out.insert("assets/screens/" + layout + ".json").second) return;
        for (auto& spec : layouts_.at(layout)["elements"])
            if (spec.contains("include")) files_of(spec["include"].get<std::string>(), out);
    };
    std::vector<Seen> seen;
    for (const auto& s : screens) {
        Seen v{&s, &layout_of(s.label), {}, {}};
        files_of(*v.layout, v.files);
        // If a name occurs more than once, the first file in drawing order is kept.
        for (const auto& p : expand(*v.layout, 0))
            v.found.try_emplace(p.spec["name"].get<std::string>(), p.file);
        seen.push_back(std::move(v));
    }
    // Asks whether the screen's code wants the name, not whether its layout has it; `found`
    // answers that.
    auto reaches = [](const Seen& v, const std::string& n) {
        return std::any_of(v.s->placed.begin(), v.s->placed.end(), [&](const PlacedName& p) { return p.name == n; });
    };
    for (const Seen& v : seen)
        for (const auto& n : v.s->placed) {
            if (v.found.count(n.name)) continue;
            const std::string& layout = *v.layout;
            const std::string lacks = "screen " + v.s->label + " has no element " + in_quotes(n.name);
            // The layout serves screens of another kind that do without the element.
            const bool serves_other_kind = std::any_of(seen.begin(), seen.end(), [&](const Seen& o) {
                return o.s->kind != v.s->kind && *o.layout == layout && !reaches(o, n.name);
            });
            if (serves_other_kind)
                throw ArtError("assets/screens/index.json: " + in_quotes(v.s->label) + " names layout " +
                               in_quotes(layout) + " of other screens, where " + lacks);
            std::string elsewhere;  // an included file where other screens find it
            bool found = false;
            for (const Seen& o : seen) {
                const auto f = o.found.find(n.name);
                if (f == o.found.end()) continue;
                found = true;
                // A screen of the same kind has the element in another layout, so the index entry
                // is the likelier mistake than the layout.
                if (o.s->kind == v.s->kind && *o.layout != layout)
                    throw ArtError("assets/screens/index.json: " + in_quotes(v.s->label) + " names layout " +
                                   in_quotes(layout) + ", where " + lacks + " (" + o.s->label +
                                   " of its kind finds it in " + f->second + ")");
                // A file other than that screen's own layout must be an include, which is worth
                // naming as the place to take the element from.
                if (f->second != layout_file(o.s->label)) elsewhere = f->second;
            }
            if (found)
                throw ArtError(layout_file(v.s->label) + ": " + lacks +
                               (elsewhere.empty() ? "" : " (other screens take it from " + elsewhere + ")"));
            // Found nowhere: it belongs in the files that every screen lacking it holds and
            // the fewest screens besides.
            std::map<std::string, int> holders;
            // Example: A and B reach the name, C does not. A holds a.json, A and B hold pair.json,
            // all three hold common.json. Seen from A the counts are 1, 2 and 3. a.json is dropped
            // because B lacks it, and pair.json is named, having the fewest holders left.
            for (const auto& f : v.files)
                for (const Seen& o : seen)
                    if (o.files.count(f)) {
                        if (reaches(o, n.name)) holders.try_emplace(f, 0);
                        ++holders[f];
                    }
            for (const Seen& o : seen)
                if (reaches(o, n.name))
                    for (auto it = holders.begin(); it != holders.end();)
                        it = o.files.count(it->first) ? std::next(it) : holders.erase(it);
            int fewest = INT_MAX;
            for (const auto& [f, k] : holders) fewest = std::min(fewest, k);
            std::string files;
            // Files that tie are joined with "or". If the screens reaching the name share no file,
            // none is left and the message falls back to this screen's own layout.
            for (const auto& [f, k] : holders)
                if (k == fewest) files += (files.empty() ? "" : " or ") + f;
            throw ArtError((files.empty() ? layout_file(v.s->label) : files) + ": " + lacks +
                           ", which its code reaches");
        }
}

// For children the app cannot do without: returns the child or throws, never null. The type's file
// is named if `of` comes from a type; a plain element has its kind as type, which is normally not
// in the table, so its name is given.
Element& Art::part(const Element& of, const std::string& name) const {
    if (Element* c = of.child(name)) return *c;
    auto f = symbol_files_.find(of.type);
    const std::string where = f != symbol_files_.end() ? f->second + ": type " + in_quotes(of.type)
                                                       : "assets/screens: element " + in_quotes(of.name);
    throw ArtError(where + ": missing child " + in_quotes(name) + ", which the app reaches");
}

// Flattens a layout into its elements, putting an included layout's elements where the include
// stands, so the order is kept. For [a, include of (b, c), d] the result is a, b, c, d with
// indexes 0, 0, 1, 2.
std::vector<Art::Placed> Art::expand(const std::string& layout, int depth) const {
    const std::string file = "assets/screens/" + layout + ".json";
    // Also ends a layout that includes itself, directly or through others.
    if (depth > 8) throw ArtError(file + ": includes nest too deep");
    std::vector<Placed> out;
    int k = 0;
    for (auto& spec : layouts_.at(layout)["elements"]) {
        if (!spec.is_object()) throw ArtError(file + ": every element must be an object");
        if (spec.contains("include")) {
            const auto inc = str(spec, "include", file);
            if (!layouts_.count(inc)) throw ArtError(file + ": include of unknown layout " + in_quotes(inc));
            for (auto& p : expand(inc, depth + 1)) out.push_back(std::move(p));
        } else {
            out.push_back({spec, file, k});
        }
        // Include entries are counted too, so the index matches the position in the file's array.
        ++k;
    }
    return out;
}

// Checks a spec and the children and content written inside it. A named type is only looked up,
// not followed, as it has a check of its own.
void Art::check(const json& spec, const std::string& where, int depth) const {
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    if (!spec.is_object()) throw ArtError(where + ": must be an object");
    // Unknown keys are refused first, so the code below may use schema_key() on any key of this
    // spec without testing for null.
    for (auto& [k, v] : spec.items()) {
        const SchemaKey* row = schema_key(k);
        if (!row) throw ArtError(where + ": unknown field " + in_quotes(k));
        check_value(*row, v, {where, colours_});
    }
    if (spec.contains("type")) {
        const auto t = spec["type"].get<std::string>();
        if (!symbols_.contains(t)) throw ArtError(where + ": unknown type " + in_quotes(t));
    } else if (spec.contains("kind")) {
        const auto k = spec["kind"].get<std::string>();
        if (!kKinds.count(k)) throw ArtError(where + ": unknown kind " + in_quotes(k));
    } else {
        throw ArtError(where + ": missing field 'type' or 'kind'");
    }
    if (spec.contains("picture")) {
        const auto p = spec["picture"].get<std::string>();
        if (!pictures_.count(p)) throw ArtError(where + ": picture " + in_quotes(p) + " not found in assets/pictures");
    }
    if (spec.contains("look")) {
        const auto l = spec["look"].get<std::string>();
        if (!looks_.contains(l)) throw ArtError(where + ": unknown look " + in_quotes(l) + " (see assets/looks.json)");
        for (auto& [k, v] : spec.items())
            if (schema_key(k)->look) throw ArtError(where + ": give either 'look' or " + in_quotes(k) + ", not both");
    }
    if (spec.contains("children")) {
        if (!spec["children"].is_array()) throw ArtError(where + ": 'children' must be an array");
        int k = 0;
        for (auto& c : spec["children"]) {
            std::string w = where + ": child " + std::to_string(k++);
            // A child needs a name because "set" and the app's code find it by name.
            if (!c.is_object() || !c.contains("name")) throw ArtError(w + ": missing field 'name'");
            if (c["name"].is_string()) w += " " + in_quotes(c["name"].get<std::string>());
            check(c, w, depth + 1);
        }
    }
    if (spec.contains("content")) check(spec["content"], where + ": content", depth + 1);
    if (spec.contains("set")) {
        if (!spec["set"].is_object()) throw ArtError(where + ": 'set' must be an object");
        for (auto& [cname, over] : spec["set"].items()) {
            const std::string w = where + ": set " + in_quotes(cname);
            if (!over.is_object()) throw ArtError(w + ": must be an object");
            // Only the fields marked for "set" may be overridden here, which is a choice of its
            // own in the schema.
            for (auto& [k, v] : over.items()) {
                const SchemaKey* row = schema_key(k);
                if (!row || !row->set) throw ArtError(w + ": unknown field " + in_quotes(k));
                check_value(*row, v, {w, colours_});
            }
        }
    }
    // A symbol's own spec is checked where it is defined; its instances only layer on it.
    if (spec.contains("type") && depth == 0) {
        // make sure the merged result builds, so that child overrides name real children
        auto e = build(spec, where, 0);
        // build() skips an override whose child it cannot find, so a misspelt name is caught only
        // by this comparison with the built tree.
        if (spec.contains("set"))
            for (auto& [cname, over] : spec["set"].items())
                if (!e->find(cname)) throw ArtError(where + ": 'set' names unknown child " + in_quotes(cname));
    }
}

json Art::on_its_type(const json& instance) const {
    json over = instance;
    // Without this the instance's own "type" would be laid back over the result. Once it is gone,
    // a "type" in the result means that the type is itself based on another, which build() and
    // elements_of() use to go on to the next layer.
    over.erase("type");
    return merge(symbols_.at(instance["type"].get<std::string>()), over);
}

// Makes the element in layers, later ones winning: type, named look, the instance's look keys,
// children, overrides for children, and last the element's own keys.
std::unique_ptr<Element> Art::build(const json& in, const std::string& where, int depth) const {
    // Counts both nested children and types based on types, so a type that contains or extends
    // itself ends here.
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    // The spec as given, or where it layers on a type or takes a named look, a merged copy.
    json merged;
    const json* at = &in;
    std::string type_name;
    json own = json::object();  // box look keys the instance gives itself: they win over a look
    if (in.contains("type")) {
        type_name = in["type"].get<std::string>();
        // Gathered before the merge, since afterwards the instance's keys cannot be told from
        // those of its type. If the type has a look with a blue fill and the instance gives a
        // green one, the rest of the look stays and the fill is green.
        for (const auto& row : schema())
            if (row.look && in.contains(row.name)) own[row.name] = in[row.name];
        merged = on_its_type(in);
        at = &merged;
        if (merged.contains("type")) {
            // a symbol based on another symbol
            auto inner = build(merged, where, depth + 1);
            // The inner call set the name of the base type. The outermost name is put back, so
            // that part() and messages find the type the instance asked for.
            inner->type = type_name;
            return inner;
        }
    }
    if (at->contains("look")) {
        // A spec without a type is copied only now, when it has to be changed; otherwise it is
        // read in place.
        if (at != &merged) merged = in, at = &merged;
        // A named look replaces the whole box look of the type it is given on.
        for (const auto& row : schema())
            if (row.look) merged.erase(row.name);
        for (auto& [k, v] : looks_.at(merged["look"].get<std::string>()).items()) merged[k] = v;
        merged.update(own);
    }
    const json& spec = *at;
    const std::string kind = spec.value("kind", "group");
    if (type_name.empty()) type_name = kind;
    auto e = std::make_unique<Element>(spec.value("name", type_name), type_name);
    if (kind == "text") {
        // The text and its default ink must exist before apply_keys() runs at the end, so that a
        // colour in the spec can replace the default.
        e->text.emplace();
        e->text->format.colour = text_colour_;
    }
    if (kind == "scroll") e->scroll.emplace();
    if (spec.contains("children"))
        for (auto& c : spec["children"]) e->add_child(build(c, where, depth + 1));
    if (kind == "scroll" && spec.contains("content")) e->set_scroll_content(build(spec["content"], where, depth + 1));
    // Runs after the children and content are attached, because find() looks for the child in the
    // finished tree.
    if (spec.contains("set"))
        for (auto& [cname, over] : spec["set"].items())
            if (Element* c = e->find(cname)) apply_keys(*c, over, {where, colours_}, &SchemaKey::set);
    // The element's own keys come last: "text" on a box symbol writes the label child that
    // the children and the `set` overrides built.
    apply_keys(*e, spec, {where, colours_}, &SchemaKey::apply);
    return e;
}

std::unique_ptr<Element> Art::build_screen(const std::string& label) const {
    return build_placed(label, expand(layout_of(label), 0));
}

// Takes the expanded list instead of the label's layout, so that check_placed() can build from the
// very list whose indexes it uses.
std::unique_ptr<Element> Art::build_placed(const std::string& label, const std::vector<Placed>& placed) const {
    auto root = std::make_unique<Element>(label, "screen");
    for (auto& p : placed) root->add_child(build(p.spec, p.file, 0));
    return root;
}

Look Art::look(const std::string& name) const {
    if (!looks_.contains(name)) throw ArtError("assets/looks.json: missing look " + in_quotes(name) + ", which the app draws with");
    const json& l = looks_.at(name);
    const std::string where = "assets/looks.json: look '" + name + "'";
    // The look is applied to a throwaway element and read back, so its keys are interpreted by the
    // same code as those of a built element.
    Element box(name, "look");
    apply_keys(box, l, {where, colours_}, &SchemaKey::apply);
    return box.look;
}

Colour Art::look_fill(const std::string& name) const {
    const Look l = look(name);
    if (!l.fill) throw ArtError("assets/looks.json: look " + in_quotes(name) + " has no fill");
    return *l.fill;
}

std::unique_ptr<Element> Art::build_symbol(const std::string& type, const std::string& name) const {
    if (!symbols_.contains(type)) throw ArtError("assets/symbols.json: unknown type " + in_quotes(type));
    // The name is given as an instance key, so it wins over a name in the type's own spec.
    return build(json{{"type", type}, {"name", name}}, symbol_files_.at(type) + ": type " + in_quotes(type), 0);
}

// Meant for messages, so an unknown label does not throw: the index is named, as that is where the
// label is missing.
std::string Art::layout_file(const std::string& label) const {
    auto it = screens_.find(label);
    return it == screens_.end() ? "assets/screens/index.json" : "assets/screens/" + it->second + ".json";
}

std::vector<std::string> Art::screen_labels() const {
    std::vector<std::string> out;
    for (auto& [l, _] : screens_) out.push_back(l);
    return out;
}


}  // namespace tapsums
