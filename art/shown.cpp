// What a screen shows at start, checked on the elements the art builds, placed on a stage
// as the app places them: everything drawn lies on the stage with an area, and every
// element that takes a tap can be tapped.
#include <algorithm>
#include <sstream>

#include "art/art.h"
#include "stage/drawn.h"

namespace tapsums {

namespace {

using nlohmann::json;

// Scroll content shows through its pane: a part of it need only lie within what the pane
// scrolls over (the pane's width, from its top to the content's foot), not on the stage.
const Element* pane_of(const Element& e) {
    const Element* c = &e;
    for (const Element* p = e.parent(); p; c = p, p = p->parent())
        if (p->scroll && p->scroll->content.get() == c) return p;
    return nullptr;
}

// A fill or a picture at this strength hides what lies beneath.
bool hides(const Drawn& d) {
    if (d.e->picture) return d.alpha >= 0.5f;
    return d.e->look.fill && d.e->look.fill->a * d.alpha >= 128.0f;
}

std::string span(const Box& b) {
    std::ostringstream s;
    s << "x " << b.x0 << " .. " << b.x1 << ", y " << b.y0 << " .. " << b.y1;
    return s.str();
}

}  // namespace

std::string Art::origin(const Element& e, const Element& top, const Placed& at, Field field) const {
    // The keys that give an element its place along the axis, or its extent there.
    const std::vector<const char*> keys = field == Field::Width ? std::vector<const char*>{"w"}
                                        : field == Field::Height ? std::vector<const char*>{"h"}
                                        : field == Field::Across ? std::vector<const char*>{"x", "w", "anchor"}
                                                                 : std::vector<const char*>{"y", "h"};
    auto gives = [&](const json& spec) {
        return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return spec.contains(k); });
    };
    const std::string placed = at.file + ": element " + std::to_string(at.index) + " " + in_quotes(top.name);
    auto type_file = [&](const std::string& t) { return symbol_file(t) + ": type " + in_quotes(t); };
    if (&e == &top) return gives(at.spec) || !symbols_.contains(e.type) ? placed : type_file(e.type);
    if (at.spec.contains("set") && at.spec["set"].contains(e.name) && gives(at.spec["set"][e.name]))
        return placed + ": set " + in_quotes(e.name);
    // The part comes from the type that holds it, or from its own type where that gives the field.
    const Element* owner = e.parent();
    while (owner != &top && !symbols_.contains(owner->type)) owner = owner->parent();
    if (symbols_.contains(e.type)) {
        bool given = false;
        if (symbols_.contains(owner->type) && symbols_[owner->type].contains("children"))
            for (auto& c : symbols_[owner->type]["children"]) given |= c.value("name", "") == e.name && gives(c);
        if (!given) return type_file(e.type);
    }
    if (!symbols_.contains(owner->type)) return placed + ": child " + in_quotes(e.name);
    return type_file(owner->type) + ": child " + in_quotes(e.name);
}

void Art::check_area(const Element& e, const Where& where) const {
    if (!draws_itself(e)) return;
    if (!(e.w > 0)) throw ArtError(where(e, Field::Width) + ": is drawn but has no width");
    if (!(e.h > 0)) throw ArtError(where(e, Field::Height) + ": is drawn but has no height");
}

void Art::check_areas(const Element& cover, const Where& where) const {
    for (const auto& c : cover.children()) {
        check_area(*c, where);
        check_areas(*c, where);
    }
}

void Art::check_shown(Stage& stage, const Box& room, const char* room_name, const std::vector<const Element*>& taps,
                      const Where& where) const {
    const std::vector<Drawn> order = drawing_order(stage);

    // Everything drawn has an area and lies where it can be seen.
    for (const Drawn& d : order) {
        const Element& e = *d.e;
        if (!draws_itself(e)) continue;
        check_area(e, where);
        Box in = room;
        const Element* pane = pane_of(e);
        if (pane) {
            const Box p = drawn_box(*pane);
            in = {p.x0, p.y0, p.x1, p.y0 + std::max(pane->h, pane->scroll->content->h)};
        }
        if (d.box.within(in)) continue;
        // The outermost element of its chain whose place lies off is where it was moved.
        std::vector<const Element*> chain;
        for (const Element* c = &e; c && c != &stage.screen_layer() && c != &stage.root() && c != &stage.top_layer();
             c = c->parent())
            chain.insert(chain.begin(), c);
        const Field axis = d.box.x0 < in.x0 || d.box.x1 > in.x1 ? Field::Across : Field::Down;
        const Element* moved = &e;
        for (const Element* c : chain) {
            float ox, oy;
            c->stage_origin(ox, oy);
            if (ox >= in.x0 && ox < in.x1 && oy >= in.y0 && oy < in.y1) continue;
            moved = c;
            break;
        }
        throw ArtError(where(*moved, axis) + ": draws outside " + (pane ? "its pane" : room_name) + " (" +
                       span(d.box) + "), where no child sees it");
    }

    // Each target takes a tap at its centre, over all it draws, and nothing hides it.
    for (std::size_t k = 0; k < taps.size(); ++k) {
        const Element& t = *taps[k];
        const Box box = drawn_box(t);
        if (!(t.w > 0)) throw ArtError(where(t, Field::Width) + ": takes taps but has no width");
        if (!(t.h > 0)) throw ArtError(where(t, Field::Height) + ": takes taps but has no height");
        Box drawn;
        for (const Drawn& d : order)
            if (within(d.e, &t) && draws_itself(*d.e)) drawn = drawn.joined(d.box);
        if (!drawn.empty() && !drawn.within(box))
            throw ArtError(where(t, drawn.x0 < box.x0 || drawn.x1 > box.x1 ? Field::Width : Field::Height) +
                           ": takes taps in " + span(box) + " but draws over " + span(drawn));
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        if (!room.holds(cx, cy))
            throw ArtError(where(t, Field::Across) + ": takes taps outside " + room_name + " (" + span(box) +
                           "), out of a child's reach");
        for (std::size_t j = 0; j < k; ++j)
            if (box.meets(drawn_box(*taps[j])))
                throw ArtError(where(t, Field::Across) + ": overlaps " + in_quotes(taps[j]->name) +
                               ", which takes taps too");
        bool above = false;
        for (const Drawn& d : order) {
            above |= d.e == &t;
            if (above && !within(d.e, &t) && hides(d) && d.shown.holds(cx, cy))
                throw ArtError(where(*d.e, Field::Across) + ": hides " + in_quotes(t.name) +
                               ", which takes taps, at its centre");
        }
        if (stage.reach(cx, cy).target != &t)
            throw ArtError(where(t, Field::Across) + ": a tap at its centre does not reach it");
    }
}

}  // namespace tapsums
