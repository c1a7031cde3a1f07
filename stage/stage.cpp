#include "stage/stage.h"

#include <algorithm>
#include <cmath>

namespace tapsums {

Stage::Stage()
    : root_(std::make_unique<Element>("root", "AppRoot")), top_(std::make_unique<Element>("top", "top")) {
    root_->w = top_->w = kStageWidth;
    root_->h = top_->h = kStageHeight;
    layer_ = &root_->add_child(std::make_unique<Element>("screen", "screen"));
    layer_->w = kStageWidth;
    layer_->h = kStageHeight;
}

void Stage::set_screen(std::unique_ptr<Element> placed) {
    layer_->clear_children();
    if (placed)
        for (auto& k : placed->take_children()) layer_->add_child(std::move(k));
    // An element added to the root outlives the change of screen, so its handle would not turn
    // null by itself; the press under way is forgotten here.
    pressed_ = Handle();
    dragging_ = Handle();
}

Element& Stage::add_to_root(std::unique_ptr<Element> e) {
    if (auto* t = topmost_.get()) return root_->insert_child(root_->index_of(t), std::move(e));
    return root_->add_child(std::move(e));
}

Element& Stage::add_topmost(std::unique_ptr<Element> e) {
    auto& added = root_->add_child(std::move(e));
    topmost_ = Handle(&added);
    return added;
}

bool Stage::remove_from_root(Element* e) {
    // layer_ is a raw pointer to a child of the root, so removing the layer would leave it
    // dangling.
    if (!e || e == layer_) return false;
    auto out = root_->remove_child(e);
    if (!out) return false;
    return true;
}

bool Stage::on_root(const Element* e) const { return e && e != layer_ && root_->index_of(e) < root_->children().size(); }

bool contains(const Element& e, float ox, float oy, float px, float py) {
    return px >= ox && py >= oy && px < ox + e.w && py < oy + e.h;
}

bool contains_target(const Element& e, float ox, float oy, float px, float py) {
    // A target smaller than a fingertip answers within kMinTarget around its centre.
    const float gx = std::max(0.0f, kMinTarget - e.w) / 2, gy = std::max(0.0f, kMinTarget - e.h) / 2;
    // An element 20 wide gets gx = (56 - 20) / 2 = 18 and answers from ox - 18 up to, but not
    // including, ox + 38.
    return px >= ox - gx && py >= oy - gy && px < ox + e.w + gx && py < oy + e.h + gy;
}

namespace {

// Either holds the other: a part of the target, or what the target stands on.
bool related(const Element& a, const Element& b) { return within(&a, &b) || within(&b, &a); }

// A group that draws nothing itself is drawn where its shown parts are.
bool plain_group(const Element& e) {
    const bool border = e.look.border && e.look.border_width > 0;
    return !e.look.fill && !border && !e.text && !e.picture && !e.children().empty();
}

// Whether the point lies on what `e` draws (ox, oy: e's origin).
bool on_drawn(const Element& e, float ox, float oy, float px, float py) {
    if (e.alpha <= 0) return false;
    if (!plain_group(e)) return contains(e, ox, oy, px, py);
    for (const auto& k : e.children())
        if (on_drawn(*k, ox + k->placed_x(), oy + k->y, px, py)) return true;
    return false;
}

// Whether the point lies on a picture drawn at origin (ox, oy); a turned picture counts
// as the square its turns sweep.
bool on_picture(const Element& e, float ox, float oy, float px, float py) {
    const float x0 = e.picture->ox, y0 = e.picture->oy, x1 = x0 + e.w, y1 = y0 + e.h;
    if (e.rotation == 0) return px >= ox + x0 && py >= oy + y0 && px < ox + x1 && py < oy + y1;
    const float r = std::sqrt(std::max(x0 * x0, x1 * x1) + std::max(y0 * y0, y1 * y1));
    return std::fabs(px - ox) < r && std::fabs(py - oy) < r;
}

// Whether, beneath `e` (origin of its parent ox, oy), the point lies on a shown picture or
// a tap target's box that is not `target`'s own.
bool foreign_at(const Element& e, float ox, float oy, float px, float py, const Element& target) {
    if (e.alpha <= 0) return false;
    ox += e.placed_x();
    oy += e.y;
    if (!related(e, target)) {
        if (e.picture && on_picture(e, ox, oy, px, py)) return true;
        if (e.has_listeners() && contains(e, ox, oy, px, py)) return true;
    }
    for (const auto& k : e.children())
        if (foreign_at(*k, ox, oy, px, py, target)) return true;
    return e.scroll && e.scroll->content && contains(e, ox, oy, px, py) &&
           foreign_at(*e.scroll->content, ox, oy - e.scroll->scroll_y, px, py, target);
}

}  // namespace

Element* Stage::hit(Element& e, float ox, float oy, float px, float py, const Scope* scope) {
    if (e.alpha <= 0) return nullptr;
    ox += e.placed_x();
    oy += e.y;
    if (e.scroll && e.scroll->content && contains(e, ox, oy, px, py)) {
        if (auto* h = hit(*e.scroll->content, ox, oy - e.scroll->scroll_y, px, py, scope)) return h;
    }
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* h = hit(**it, ox, oy, px, py, scope)) return h;
    if (!e.has_listeners()) return nullptr;
    if (!scope) return on_drawn(e, ox, oy, px, py) ? &e : nullptr;
    if (!contains_target(e, ox, oy, px, py)) return nullptr;
    return foreign_at(scope->e, scope->ox, scope->oy, px, py, e) ? nullptr : &e;
}

Element* Stage::hit_in(Element& scope, float px, float py) {
    float ox, oy;
    scope.stage_origin(ox, oy);
    ox -= scope.placed_x();
    oy -= scope.y;
    // What a target draws takes the tap first; then the room it has around that, where no
    // picture or other target lies.
    if (Element* h = hit(scope, ox, oy, px, py, nullptr)) return h;
    const Scope s{scope, ox, oy};
    return hit(scope, ox, oy, px, py, &s);
}

Element* Stage::hit_test(float x, float y) {
    if (auto* t = topmost_.get(); t && t->alpha > 0) return hit_in(*t, x, y);
    return hit_in(*root_, x, y);
}

Stage::Reach Stage::reach(float x, float y) {
    if (Element* t = hit_in(*top_, x, y)) {
        const Element* cover = t;
        while (cover->parent() != top_.get()) cover = cover->parent();
        return {t, cover, true};
    }
    const Element* t = topmost_.get();
    return {hit_test(x, y), t && t->alpha > 0 ? t : nullptr, false};
}

Element* Stage::pane(Element& e, float ox, float oy, float px, float py) {
    if (e.alpha <= 0) return nullptr;
    ox += e.placed_x();
    oy += e.y;
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* h = pane(**it, ox, oy, px, py)) return h;
    if (e.scroll && e.scroll->drag_enabled && contains(e, ox, oy, px, py)) return &e;
    return nullptr;
}

Element* Stage::drag_pane_at(float x, float y) {
    if (topmost_ && topmost_->alpha > 0) return nullptr;
    return pane(*root_, -root_->x, -root_->y, x, y);
}

void Stage::press(float x, float y) {
    const Reach r = reach(x, y);
    press_taken_ = r.on_press;
    if (press_taken_) {
        r.target->dispatch_tap();
        return;
    }
    Element* target = r.target;
    pressed_ = Handle(target);
    // A press anywhere but on a selectable text field takes the input focus away.
    if (!(target && target->text && target->text->selectable)) focus_ = Handle();
    dragging_ = Handle(drag_pane_at(x, y));
    drag_last_y_ = y;
}

void Stage::motion(float, float y) {
    if (press_taken_) return;
    Element* p = dragging_.get();
    if (!p || !p->scroll || !p->scroll->drag_enabled || !p->scroll->content) return;
    float maxs = std::max(0.0f, p->scroll->content->h - p->h);
    // Moving the finger up raises the offset: from y 300 to 280 adds 20. Content 1000 high in a
    // pane of 600 stops at 400; content shorter than the pane stays at 0.
    p->scroll->scroll_y = std::clamp(p->scroll->scroll_y - (y - drag_last_y_), 0.0f, maxs);
    drag_last_y_ = y;
}

void Stage::release(float x, float y) {
    if (press_taken_) {
        press_taken_ = false;
        return;
    }
    Element* down = pressed_.get();
    pressed_ = Handle();
    dragging_ = Handle();
    if (!down) return;
    // Released on what the press went to: a cover that came up meanwhile takes the release.
    if (reach(x, y).target != down) return;
    down->dispatch_tap();
}

}  // namespace tapsums
