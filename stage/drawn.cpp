/*
 * Tells whether the picture of the stage has changed, and what a frame shows and where. The
 * drawn_state functions run one hash through a recursive walk of the tree, placing nothing. Walk,
 * driven by walk_drawing, hands position and strength down from parent to child in a DrawStep and
 * calls a visitor for what is drawn; Order is the visitor that collects this for drawing_order.
 * drawn_box places a single element by going down its chain of holders, with the same placing
 * helpers as the walk.
 */
#include "stage/drawn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace tapsums {

namespace {

// FNV-1a over the bytes of each value.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        // The length goes first, so that "ab" then "c" does not feed the same bytes as "a" then
        // "bc".
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const std::optional<Colour>& c) {
        add(c.has_value());
        if (c) add(*c);
    }
};

void hash(Fnv& f, const Element& e, const Element* topmost) {
    drawn_fields(e, [&](const char*, const auto& v) { f.add(v); });
    f.add(&e == topmost);
    // The child count marks where a level ends: without it, an element moved into its preceding
    // sibling could leave the hash unchanged.
    f.add(e.children().size());
    for (const auto& c : e.children()) hash(f, *c, topmost);
    const bool content = e.scroll && e.scroll->content;
    f.add(content);
    if (content) hash(f, *e.scroll->content, topmost);
}

}  // namespace

std::uint64_t drawn_state(const Stage& stage) {
    Fnv f;
    hash(f, stage.root(), stage.topmost());
    hash(f, stage.top_layer(), stage.topmost());
    return f.h;
}

std::uint64_t drawn_state(const Element& e) {
    Fnv f;
    hash(f, e, nullptr);
    return f.h;
}

Box Box::joined(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Box Box::met(const Box& o) const {
    // Boxes that do not meet give crossed edges, which empty() reports: x 0 to 10 with 20 to 30
    // gives x0 = 20, x1 = 10.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

float pane_inset(const Element& pane) { return pane.look.border ? pane.look.border_width : 0; }

bool draws_itself(const Element& e) {
    const bool border = e.look.border && e.look.border_width > 0;
    return e.look.fill || border || e.picture || e.text || e.scroll;
}

namespace {

Frame placed_in(const Frame& parent, const Element& e) {
    // The offset turns with the parent: as y points down, a child at (10, 0) in a parent at (100,
    // 50) turned 90 degrees lands at (100, 60).
    const float a = parent.angle * float(M_PI) / 180.0f, c = std::cos(a), s = std::sin(a);
    const float ex = e.placed_x();
    return {parent.x + ex * c - e.y * s, parent.y + ex * s + e.y * c, parent.angle + e.rotation};
}

// The frame a pane's scroll content is placed in: the pane's origin, moved up by the
// scroll position, not turned.
Frame content_of(const Frame& pane, const Element& e) { return {pane.x, pane.y - e.scroll->scroll_y, 0}; }

Box box_in(const Frame& f, const Element& e) {
    const float lx = e.picture ? e.picture->ox : 0, ly = e.picture ? e.picture->oy : 0;
    if (f.angle == 0) return {f.x + lx, f.y + ly, f.x + lx + e.w, f.y + ly + e.h};
    const float a = f.angle * float(M_PI) / 180.0f, c = std::cos(a), s = std::sin(a);
    // Starts inside out, so that the first corner sets all four edges. A 10 by 20 box turned 90
    // degrees about (0, 0) spans x -20 to 0 and y 0 to 10.
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (float px : {lx, lx + e.w})
        for (float py : {ly, ly + e.h}) {
            const float x = f.x + px * c - py * s, y = f.y + px * s + py * c;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    return b;
}

// The inside of a pane, where its content shows.
Box inside_of(const Frame& f, const Element& pane) {
    const float inset = pane_inset(pane);
    return {f.x + inset, f.y + inset, f.x + pane.w - inset, f.y + pane.h - inset};
}

class Walk {
public:
    Walk(const Stage& stage, DrawingVisitor& visitor) : stage_(stage), visitor_(visitor) {}

    void element(const Element& e, const DrawStep& parent, bool lifting = false) {
        if (e.alpha <= 0) return;
        if (&e == stage_.topmost()) lift();
        if (e.raised && !lifting) {
            raised_.push_back({&e, parent});
            return;
        }
        const float own = std::min(e.alpha, 1.0f);
        // Under a parent at 0.5, an element at 0.8 is drawn at 0.4, or at 0.8 if it is solid;
        // dimmed is true either way.
        const DrawStep step{&e, placed_in(parent.frame, e), e.solid ? own : parent.alpha * own, parent.dimmed || own < 1};
        if (step.alpha * 255.0f < 0.5f) return;
        visitor_.draw(step);
        for (const auto& c : e.children()) element(*c, step);
        if (e.scroll && e.scroll->content) {
            if (visitor_.enter_pane(step))
                element(*e.scroll->content, DrawStep{&e, content_of(step.frame, e), step.alpha, step.dimmed});
            // Runs even when enter_pane returned false, so a visitor must keep the pair balanced
            // in that case too.
            visitor_.leave_pane(step);
        }
    }
    // Draws what was put off (not putting it off again).
    void lift() {
        // Taken into a local list first, as drawing these may append to raised_, which would
        // invalidate a loop running over it.
        auto waiting = std::move(raised_);
        raised_.clear();
        for (const auto& [e, parent] : waiting) element(*e, parent, true);
    }

private:
    struct Raised {
        const Element* e;
        DrawStep parent;
    };
    const Stage& stage_;
    DrawingVisitor& visitor_;
    std::vector<Raised> raised_;
};

class Order final : public DrawingVisitor {
public:
    void draw(const DrawStep& s) override {
        const Box b = box_in(s.frame, *s.e);
        out.push_back({s.e, b, b.met(clips_.back()), s.alpha});
    }
    bool enter_pane(const DrawStep& pane) override {
        // Cut by the enclosing clip, so a pane within a pane shows only where both do.
        clips_.push_back(inside_of(pane.frame, *pane.e).met(clips_.back()));
        return true;
    }
    void leave_pane(const DrawStep&) override { clips_.pop_back(); }

    std::vector<Drawn> out;

private:
    std::vector<Box> clips_{Box{0, 0, kStageWidth, kStageHeight}};
};

}  // namespace

Box drawn_box(const Element& e) {
    std::vector<const Element*> chain;
    for (const Element* p = &e; p; p = p->parent()) chain.push_back(p);
    Frame f;
    const Element* holder = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Element& c = **it;
        // Scroll content has the pane as its parent but is not among its children, so this
        // comparison is what tells that the scroll shift applies.
        if (holder && holder->scroll && holder->scroll->content.get() == &c) f = content_of(f, *holder);
        f = placed_in(f, c);
        holder = &c;
    }
    // The loop placed `e` itself last; its box is drawn in its own frame.
    return box_in(f, e);
}

void walk_drawing(const Stage& stage, DrawingVisitor& visitor) {
    Walk w(stage, visitor);
    w.element(stage.root(), DrawStep{});
    w.lift();
    w.element(stage.top_layer(), DrawStep{});
}

std::vector<Drawn> drawing_order(const Stage& stage) {
    Order o;
    walk_drawing(stage, o);
    return std::move(o.out);
}

}  // namespace tapsums
