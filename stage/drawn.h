// What a frame shows of the stage, described once. `drawn_fields` names every field of an
// element that drawing reads; the redraw check hashes them (drawn_state), and the
// renderer's tests hold each one to the pixels, so that a field added to drawing and not
// here, or named here and not drawn, shows.
#pragma once

#include <cstdint>

#include "stage/stage.h"

namespace tapsums {

// Calls `f(name, value)` for every field of `e` itself that drawing reads, in one fixed
// order (the names are the art's keys where it has one). The element's place in the tree
// (its children, its scroll content, whether it is the topmost) is drawn too, but is not
// a field: drawn_state walks it.
template <class F>
void drawn_fields(const Element& e, F&& f) {
    f("x", e.x), f("anchor", e.anchor), f("y", e.y), f("w", e.w), f("h", e.h);
    f("rotation", e.rotation), f("alpha", e.alpha), f("raised", e.raised), f("solid", e.solid);
    f("fill", e.look.fill), f("border", e.look.border), f("border_width", e.look.border_width);
    f("radius", e.look.radius), f("hide_dimmed", e.look.hide_dimmed);
    if (const auto& t = e.text) {
        f("text", t->text), f("font_size", t->format.size), f("small_font_size", t->format.small_size);
        f("align", t->format.align), f("valign", t->format.valign), f("bold", t->format.bold);
        f("color", t->format.colour), f("selectable", t->selectable), f("sel_begin", t->sel_begin);
        f("sel_end", t->sel_end), f("auto_size", t->auto_size), f("word_wrap", t->word_wrap);
    }
    if (const auto& p = e.picture) f("picture", p->kind), f("tint", p->tint), f("pic_x", p->ox), f("pic_y", p->oy);
    if (e.scroll) f("scroll_y", e.scroll->scroll_y);
}

// A hash of everything drawn from the stage, bottom to top and the top layer included:
// each element's drawn fields, the tree's shape and order, and which element is the
// topmost. The event loop redraws when it differs from the last frame's.
std::uint64_t drawn_state(const Stage& stage);
// The same of one element and what it holds, drawn on its own.
std::uint64_t drawn_state(const Element& e);

}  // namespace tapsums
