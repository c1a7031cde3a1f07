#include "art/art.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tapsums {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::set<std::string> kKinds = {"box", "text", "picture", "scroll", "group"};

// Every key an element spec may carry; anything else is a typo and a fault.
const std::set<std::string> kKeys = {
    "name", "type", "kind", "x", "y", "w", "h", "rotation", "alpha", "fill", "border", "border_width", "radius",
    "text", "font_size", "color", "align", "valign", "bold", "selectable", "word_wrap", "multiline", "auto_size",
    "picture", "tint", "pic_x", "pic_y", "children", "set", "drag", "content", "include", "look", "anchor"};

// The box look that a named look (assets/looks.json) gives in one piece.
const std::set<std::string> kLookKeys = {"fill", "border", "border_width", "radius"};

json read_json(const fs::path& p, const std::string& shown) {
    std::ifstream in(p);
    if (!in) throw ArtError(shown + ": cannot be read");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        throw ArtError(shown + ": bad JSON: " + msg.substr(msg.find(']') + 2));
    }
}

float num(const json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw ArtError(where + ": '" + key + "' must be a number");
    return j[key].get<float>();
}

std::string str(const json& j, const char* key, const std::string& where) {
    if (!j[key].is_string()) throw ArtError(where + ": '" + key + "' must be a text");
    return j[key].get<std::string>();
}

// Layers the keys of `over` onto `base`; "set" entries (child overrides) merge too.
json merge(json base, const json& over) {
    for (auto& [k, v] : over.items()) {
        if (k == "set" && base.contains("set")) {
            for (auto& [ck, cv] : v.items()) base["set"][ck].update(cv);
        } else {
            base[k] = v;
        }
    }
    return base;
}

}  // namespace

Colour parse_colour(const std::string& s, const std::string& where) {
    auto bad = [&] { return ArtError(where + ": bad colour '" + s + "' (want #RRGGBB or #RRGGBBAA)"); };
    if (s.size() != 7 && s.size() != 9) throw bad();
    if (s[0] != '#') throw bad();
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) throw bad();
    auto byte = [&](int i) { return std::uint8_t(std::stoi(s.substr(std::size_t(i), 2), nullptr, 16)); };
    Colour c{byte(1), byte(3), byte(5), 255};
    if (s.size() == 9) c.a = byte(7);
    return c;
}

Art Art::load(const fs::path& dir) {
    Art a;
    a.dir_ = dir;
    if (!fs::is_directory(dir)) throw ArtError(dir.string() + ": asset folder not found");
    if (fs::is_directory(dir / "pictures"))
        for (auto& f : fs::directory_iterator(dir / "pictures"))
            if (f.path().extension() == ".svg") a.pictures_.insert(f.path().stem().string());

    a.symbols_ = read_json(dir / "symbols.json", "assets/symbols.json");
    if (!a.symbols_.is_object()) throw ArtError("assets/symbols.json: must be an object of types");
    // Types of one exercise family may stand in a file of their own under symbols/.
    if (fs::is_directory(dir / "symbols")) {
        std::vector<fs::path> files;
        for (auto& f : fs::directory_iterator(dir / "symbols"))
            if (f.path().extension() == ".json") files.push_back(f.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            const std::string shown = "assets/symbols/" + f.filename().string();
            json more = read_json(f, shown);
            if (!more.is_object()) throw ArtError(shown + ": must be an object of types");
            for (auto& [type, spec] : more.items()) {
                if (a.symbols_.contains(type)) throw ArtError(shown + ": type '" + type + "' is defined twice");
                a.symbols_[type] = spec;
            }
        }
    }

    // Shared box looks (one answer tile, one value box, ...), named by "look" in any spec.
    if (fs::exists(dir / "looks.json")) {
        a.looks_ = read_json(dir / "looks.json", "assets/looks.json");
        if (!a.looks_.is_object()) throw ArtError("assets/looks.json: must be an object of looks");
        for (auto& [name, look] : a.looks_.items()) {
            const std::string where = "assets/looks.json: look '" + name + "'";
            if (!look.is_object()) throw ArtError(where + ": must be an object");
            for (auto& [k, v] : look.items())
                if (!kLookKeys.count(k)) throw ArtError(where + ": unknown field '" + k + "'");
            num(look, "border_width", 0, where);
            num(look, "radius", 0, where);
            for (const char* key : {"fill", "border"})
                if (look.contains(key)) parse_colour(str(look, key, where), where);
        }
    } else {
        a.looks_ = json::object();
    }

    const auto sdir = dir / "screens";
    if (!fs::is_directory(sdir)) throw ArtError("assets/screens: folder not found");
    for (auto& f : fs::directory_iterator(sdir)) {
        if (f.path().extension() != ".json" || f.path().stem() == "index") continue;
        const std::string shown = "assets/screens/" + f.path().filename().string();
        json j = read_json(f.path(), shown);
        if (!j.is_object() || !j.contains("elements") || !j["elements"].is_array())
            throw ArtError(shown + ": missing field 'elements' (an array)");
        a.layouts_[f.path().stem().string()] = std::move(j);
    }
    json index = read_json(sdir / "index.json", "assets/screens/index.json");
    if (!index.is_object()) throw ArtError("assets/screens/index.json: must map screen labels to layouts");
    for (auto& [label, layout] : index.items()) {
        if (!layout.is_string()) throw ArtError("assets/screens/index.json: '" + label + "' must name a layout");
        if (!a.layouts_.count(layout.get<std::string>()))
            throw ArtError("assets/screens/index.json: '" + label + "' names unknown layout '" +
                           layout.get<std::string>() + "'");
        a.screens_[label] = layout.get<std::string>();
    }

    for (auto& [type, spec] : a.symbols_.items()) a.check(spec, "assets/symbols.json: type '" + type + "'", 0);
    for (auto& [name, file] : a.layouts_) {
        const std::string shown = "assets/screens/" + name + ".json";
        int k = 0;
        for (auto& spec : a.expand(name, shown, 0)) {
            std::string where = shown + ": element " + std::to_string(k++);
            if (spec.contains("name") && spec["name"].is_string()) where += " '" + spec["name"].get<std::string>() + "'";
            for (const char* key : {"name", "x", "y"})
                if (!spec.contains(key)) throw ArtError(where + ": missing field '" + key + "'");
            a.check(spec, where, 0);
        }
    }
    return a;
}

std::vector<json> Art::expand(const std::string& layout, const std::string& file, int depth) const {
    if (depth > 8) throw ArtError(file + ": includes nest too deep");
    std::vector<json> out;
    for (auto& spec : layouts_.at(layout)["elements"]) {
        if (!spec.is_object()) throw ArtError(file + ": every element must be an object");
        if (spec.contains("include")) {
            const auto inc = str(spec, "include", file);
            if (!layouts_.count(inc)) throw ArtError(file + ": include of unknown layout '" + inc + "'");
            for (auto& s : expand(inc, "assets/screens/" + inc + ".json", depth + 1)) out.push_back(s);
        } else {
            out.push_back(spec);
        }
    }
    return out;
}

void Art::check(const json& spec, const std::string& where, int depth) const {
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    if (!spec.is_object()) throw ArtError(where + ": must be an object");
    for (auto& [k, v] : spec.items())
        if (!kKeys.count(k)) throw ArtError(where + ": unknown field '" + k + "'");
    if (spec.contains("type")) {
        const auto t = str(spec, "type", where);
        if (!symbols_.contains(t)) throw ArtError(where + ": unknown type '" + t + "'");
    } else if (spec.contains("kind")) {
        const auto k = str(spec, "kind", where);
        if (!kKinds.count(k)) throw ArtError(where + ": unknown kind '" + k + "'");
    } else {
        throw ArtError(where + ": missing field 'type' or 'kind'");
    }
    for (const char* key : {"x", "y", "w", "h", "rotation", "alpha", "border_width", "radius", "font_size", "pic_x", "pic_y"})
        num(spec, key, 0, where);
    for (const char* key : {"fill", "border", "color", "tint"})
        if (spec.contains(key)) parse_colour(str(spec, key, where), where);
    if (spec.contains("picture")) {
        const auto p = str(spec, "picture", where);
        if (!pictures_.count(p)) throw ArtError(where + ": picture '" + p + "' not found in assets/pictures");
    }
    if (spec.contains("align")) {
        const auto a = str(spec, "align", where);
        if (a != "left" && a != "center" && a != "right") throw ArtError(where + ": bad align '" + a + "'");
    }
    if (spec.contains("valign")) {
        const auto a = str(spec, "valign", where);
        if (a != "top" && a != "middle" && a != "bottom") throw ArtError(where + ": bad valign '" + a + "'");
    }
    if (spec.contains("anchor")) {
        const auto a = str(spec, "anchor", where);
        if (a != "left" && a != "right") throw ArtError(where + ": bad anchor '" + a + "' (want left or right)");
    }
    if (spec.contains("text") && !spec["text"].is_string()) throw ArtError(where + ": 'text' must be a text");
    if (spec.contains("look")) {
        const auto l = str(spec, "look", where);
        if (!looks_.contains(l)) throw ArtError(where + ": unknown look '" + l + "' (see assets/looks.json)");
        for (const auto& k : kLookKeys)
            if (spec.contains(k)) throw ArtError(where + ": give either 'look' or '" + k + "', not both");
    }
    if (spec.contains("children")) {
        if (!spec["children"].is_array()) throw ArtError(where + ": 'children' must be an array");
        int k = 0;
        for (auto& c : spec["children"]) {
            std::string w = where + ": child " + std::to_string(k++);
            if (!c.is_object() || !c.contains("name")) throw ArtError(w + ": missing field 'name'");
            check(c, w, depth + 1);
        }
    }
    if (spec.contains("content")) check(spec["content"], where + ": content", depth + 1);
    if (spec.contains("set") && !spec["set"].is_object()) throw ArtError(where + ": 'set' must be an object");
    // A symbol's own spec is checked where it is defined; its instances only layer on it.
    if (spec.contains("type") && depth == 0) {
        // make sure the merged result builds, so that child overrides name real children
        auto e = build(spec, where, 0);
        if (spec.contains("set"))
            for (auto& [cname, over] : spec["set"].items())
                if (!e->find(cname)) throw ArtError(where + ": 'set' names unknown child '" + cname + "'");
    }
}

std::unique_ptr<Element> Art::build(const json& in, const std::string& where, int depth) const {
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    json spec = in;
    std::string type_name;
    json own = json::object();  // box look keys the instance gives itself: they win over a look
    if (spec.contains("type")) {
        type_name = spec["type"].get<std::string>();
        json over = spec;
        over.erase("type");
        for (const auto& k : kLookKeys)
            if (over.contains(k)) own[k] = over[k];
        spec = merge(symbols_.at(type_name), over);
        if (spec.contains("type")) {
            // a symbol based on another symbol
            auto inner = build(spec, where, depth + 1);
            inner->type = type_name;
            return inner;
        }
    }
    if (spec.contains("look")) {
        // A named look replaces the whole box look of the type it is given on.
        for (const auto& k : kLookKeys) spec.erase(k);
        for (auto& [k, v] : looks_.at(spec["look"].get<std::string>()).items()) spec[k] = v;
        spec.update(own);
    }
    const std::string kind = spec.value("kind", "group");
    if (type_name.empty()) type_name = kind;
    auto e = std::make_unique<Element>(spec.value("name", type_name), type_name);
    e->x = num(spec, "x", 0, where);
    e->y = num(spec, "y", 0, where);
    e->w = num(spec, "w", 0, where);
    e->h = num(spec, "h", 0, where);
    e->rotation = num(spec, "rotation", 0, where);
    e->alpha = num(spec, "alpha", 1, where);
    if (spec.value("anchor", "left") == "right") e->anchor = Anchor::Right;
    if (spec.contains("fill")) e->look.fill = parse_colour(spec["fill"], where);
    if (spec.contains("border")) e->look.border = parse_colour(spec["border"], where);
    e->look.border_width = num(spec, "border_width", e->look.border ? 2 : 0, where);
    e->look.radius = num(spec, "radius", 0, where);
    if (kind == "text") {
        e->text.emplace();
        auto& t = *e->text;
        t.text = spec.value("text", "");
        t.format.size = int(num(spec, "font_size", 20, where));
        if (spec.contains("color")) t.format.colour = parse_colour(spec["color"], where);
        const auto al = spec.value("align", "left");
        t.format.align = al == "center" ? Align::Center : al == "right" ? Align::Right : Align::Left;
        const auto va = spec.value("valign", "top");
        t.format.valign = va == "middle" ? VAlign::Middle : va == "bottom" ? VAlign::Bottom : VAlign::Top;
        t.format.bold = spec.value("bold", false);
        t.selectable = spec.value("selectable", false);
        t.word_wrap = spec.value("word_wrap", false);
        t.multiline = spec.value("multiline", false);
        t.auto_size = spec.value("auto_size", false);
    }
    if (spec.contains("picture")) {
        e->picture.emplace();
        e->picture->kind = spec["picture"].get<std::string>();
        e->picture->ox = num(spec, "pic_x", 0, where);
        e->picture->oy = num(spec, "pic_y", 0, where);
        if (spec.contains("tint")) e->picture->tint = parse_colour(spec["tint"], where);
    }
    if (spec.contains("children"))
        for (auto& c : spec["children"]) e->add_child(build(c, where, depth + 1));
    if (kind == "scroll") {
        e->scroll.emplace();
        e->scroll->drag_enabled = spec.value("drag", true);
        if (spec.contains("content")) e->set_scroll_content(build(spec["content"], where, depth + 1));
    }
    if (spec.contains("set")) {
        for (auto& [cname, over] : spec["set"].items()) {
            Element* c = e->find(cname);
            if (!c) continue;
            if (over.contains("text") && c->text) c->text->text = over["text"].get<std::string>();
            if (over.contains("x")) c->x = over["x"].get<float>();
            if (over.contains("y")) c->y = over["y"].get<float>();
            if (over.contains("w")) c->w = over["w"].get<float>();
            if (over.contains("h")) c->h = over["h"].get<float>();
            if (over.contains("alpha")) c->alpha = over["alpha"].get<float>();
            if (over.contains("font_size") && c->text) c->text->format.size = over["font_size"].get<int>();
            if (over.contains("bold") && c->text) c->text->format.bold = over["bold"].get<bool>();
            if (over.contains("color") && c->text) c->text->format.colour = parse_colour(over["color"], where);
            if (over.contains("fill")) c->look.fill = parse_colour(over["fill"], where);
        }
    }
    // A text child named in `text` on an instance of a box symbol: "text" of the instance
    // writes its label.
    if (kind != "text" && spec.contains("text")) e->set_label_text(spec["text"].get<std::string>());
    return e;
}

std::unique_ptr<Element> Art::build_screen(const std::string& label) const {
    auto it = screens_.find(label);
    if (it == screens_.end()) throw ArtError("assets/screens/index.json: no layout for screen '" + label + "'");
    auto root = std::make_unique<Element>(label, "screen");
    const std::string shown = "assets/screens/" + it->second + ".json";
    for (auto& spec : expand(it->second, shown, 0)) root->add_child(build(spec, shown, 0));
    return root;
}

std::unique_ptr<Element> Art::build_symbol(const std::string& type, const std::string& name) const {
    if (!symbols_.contains(type)) throw ArtError("assets/symbols.json: unknown type '" + type + "'");
    return build(json{{"type", type}, {"name", name}}, "assets/symbols.json: type '" + type + "'", 0);
}

std::vector<std::string> Art::screen_labels() const {
    std::vector<std::string> out;
    for (auto& [l, _] : screens_) out.push_back(l);
    return out;
}

fs::path Art::picture_path(const std::string& kind) const { return dir_ / "pictures" / (kind + ".svg"); }

}  // namespace tapsums
