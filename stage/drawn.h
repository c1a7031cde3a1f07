// What a frame shows of the stage, described once. `drawn_fields` names every field of an
// element that drawing reads; the redraw check hashes them (drawn_state), and the
// renderer's tests hold each one to the pixels, so that a field added to drawing and not
// here, or named here and not drawn, shows.
#pragma once

#include <cstdint>
#include <vector>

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

// A box in stage coordinates, from its top-left (x0, y0) to its bottom-right (x1, y1).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    bool holds(float px, float py) const { return px >= x0 && py >= y0 && px < x1 && py < y1; }
    bool within(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Box joined(const Box& o) const;
    Box met(const Box& o) const;
};

// Whether the element itself draws something: a fill or a border, a picture, a text field
// (written or still to be written) or a scroll pane. A group draws only through its parts.
bool draws_itself(const Element& e);

// How far a scroll pane's content shows inside its edges: its border's width, if it has one.
float pane_inset(const Element& pane);
// Where the element draws itself: its box, or its picture where the picture's offsets put
// it, in stage coordinates as a frame places it: turned by its own and its holders'
// rotations about their origins (the box then holds the turned corners), scroll content
// moved up by its pane's scroll position and not turned.
Box drawn_box(const Element& e);

// Where a frame puts an element: its origin in stage coordinates and its turn, in degrees
// clockwise.
struct Frame {
    float x = 0, y = 0, angle = 0;
};

// One element as a frame draws it: its frame, the strength it is drawn at (its holders'
// dimming included) and whether it or a holder is dimmed (alpha below 1).
struct DrawStep {
    const Element* e = nullptr;
    Frame frame;
    float alpha = 1;
    bool dimmed = false;
};

// What walk_drawing calls, bottom to top: `draw` for each element drawn; around a scroll
// pane's content (after the pane and its children) `enter_pane`, which says whether the
// content is drawn, then `leave_pane`.
class DrawingVisitor {
public:
    virtual void draw(const DrawStep& step) = 0;
    virtual bool enter_pane(const DrawStep& pane) = 0;
    virtual void leave_pane(const DrawStep& pane) = 0;

protected:
    ~DrawingVisitor() = default;
};

// Walks what a frame draws, bottom to top: the root, then the top layer; each element
// before its children, and its children before its scroll content, which is placed at the
// pane's origin moved up by the scroll position, not turned; a raised element put off until
// the rest of the root is drawn or the topmost element is reached, then drawn from its
// parent's frame where the walk then stands. An element at alpha 0, or drawn at under half
// a step of 255, is left out with all it holds.
void walk_drawing(const Stage& stage, DrawingVisitor& visitor);

// One element a frame draws, with where it draws itself and the part of that a scroll
// pane lets show.
struct Drawn {
    const Element* e;
    Box box, shown;
    float alpha;  // the strength it is drawn at (its holders' dimming included)
};
// What a frame draws, in walk_drawing's order; scroll content shows only inside its pane.
std::vector<Drawn> drawing_order(const Stage& stage);

}  // namespace tapsums
