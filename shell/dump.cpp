/*
 * Turns a running app into JSON by reading its root, stage and platform at one moment. dump()
 * assembles the object; dump_tree walks the screen layer and then the root's other children,
 * recursing through dump_element. Geometry and numeric answers pass through number(), so whole
 * values print without a fraction.
 */
#include "shell/dump.h"

#include <cmath>

namespace tapsums {

using nlohmann::json;

namespace {

// Whole values become JSON integers, so 3.0 prints as 3 while 2.5 stays a double. The 1e15 bound
// keeps the cast within long long; larger values and infinities stay doubles.
json number(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return json(static_cast<long long>(v));
    return json(v);
}

// An answer holding neither a string nor a double becomes null.
json answer_json(const Answer& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* d = std::get_if<double>(&a)) return number(*d);
    return nullptr;
}

// One node and its shown children: name, type, x, y, w, h, alpha, rotation, handlers,
// children, and text/selection on text fields, tint on tinted pictures.
json dump_element(const Element& e) {
    json n = {{"name", e.name}, {"type", e.type}, {"x", number(e.x)}, {"y", number(e.y)}, {"w", number(e.w)},
              {"h", number(e.h)}, {"alpha", number(e.alpha)}, {"rotation", number(e.rotation)},
              {"handlers", e.listener_names()}};
    if (e.text) {
        n["text"] = e.text->text;
        n["selection"] = {e.text->sel_begin, e.text->sel_end};
    }
    if (e.picture) {
        n["picture"] = e.picture->kind;
        if (e.picture->tint) {
            // Seven characters, such as #FF8000, and the terminator fill the buffer exactly.
            char buf[8];
            std::snprintf(buf, sizeof buf, "#%06X", e.picture->tint->rgb24());
            n["tint"] = buf;
        }
    }
    if (e.scroll) {
        n["scroll_y"] = number(e.scroll->scroll_y);
        n["drag"] = e.scroll->drag_enabled;
    }
    json kids = json::array();
    // Scroll content is held apart from children(), so it is added here, ahead of them.
    if (e.scroll && e.scroll->content) kids.push_back(dump_element(*e.scroll->content));
    for (auto& c : e.children()) kids.push_back(dump_element(*c));
    n["children"] = kids;
    return n;
}

// The shown tree, bottom to top: the screen's placed elements, then what code added.
json dump_tree(Stage& stage) {
    json out = json::array();
    for (auto& c : stage.screen_layer().children()) out.push_back(dump_element(*c));
    // The screen layer is itself a child of the root; skipping it keeps its elements from
    // appearing twice.
    for (auto& c : stage.root().children())
        if (c.get() != &stage.screen_layer()) out.push_back(dump_element(*c));
    return out;
}

// number, answered, maxnumbers, santwoord, antwoord1 (null where never written).
json dump_state(const AppRoot& r) {
    // Until an exercise row is current or maxnumbers is nonzero, the counters are given as null,
    // so their initial 0 is not taken for progress.
    const bool entered = r.current_row() != nullptr || r.maxnumbers != 0;
    json s;
    s["number"] = entered ? json(r.number) : json(nullptr);
    s["answered"] = entered ? json(r.answered) : json(nullptr);
    s["maxnumbers"] = entered ? json(r.maxnumbers) : json(nullptr);
    s["santwoord"] = answer_json(r.santwoord);
    s["antwoord1"] = r.antwoord1 ? number(*r.antwoord1) : json(nullptr);
    return s;
}

const char* fullscreen_name(LocalAds::Fullscreen f) {
    switch (f) {
        case LocalAds::Fullscreen::None: return "none";
        case LocalAds::Fullscreen::Loading: return "loading";
        case LocalAds::Fullscreen::Shown: return "shown";
    }
    return "none";
}

}  // namespace

json dump(VirtualApp& app) {
    json d;
    d["screen"] = app.root.current_screen();
    d["state"] = dump_state(app.root);
    d["elements"] = dump_tree(app.stage);
    d["banner"] = app.platform.ads.banner_shown() ? "shown" : "none";
    d["fullscreen"] = fullscreen_name(app.platform.ads.fullscreen());
    d["requests"] = app.platform.requests;
    d["quit"] = app.root.quit_requested();
    return d;
}

}  // namespace tapsums
