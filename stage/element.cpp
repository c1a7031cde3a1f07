/*
 * Keeps the display tree consistent while it is built, searched, tapped and taken apart. Attaching
 * or detaching an element moves its ownership and sets its parent link together, and the position,
 * alpha and containment queries climb by that link. Each element shares a token holding its own
 * address; the destructor nulls it, which is how a Handle learns that its element is gone.
 */
#include "stage/element.h"

#include <algorithm>

namespace tapsums {

Handle::Handle(Element* e) {
    if (e) token_ = e->token();
}

Element* Handle::get() const {
    auto t = token_.lock();
    return t ? *t : nullptr;
}

Element::Element(std::string n, std::string t)
    : name(std::move(n)), type(std::move(t)), token_(std::make_shared<Element*>(this)) {}

// The token is nulled before it is released, since token() hands out shared copies that would
// otherwise keep the old address. Children are destroyed after this body, when handles to this
// element already give null.
Element::~Element() {
    *token_ = nullptr;
    token_.reset();
}

Element* Element::child(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

// A match deep inside an earlier child wins over a later direct child, and scroll content is
// searched last; the element's own name is not tested.
Element* Element::find(const std::string& n) const {
    for (auto& c : children_) {
        if (c->name == n) return c.get();
        if (auto* d = c->find(n)) return d;
    }
    if (scroll && scroll->content) {
        if (scroll->content->name == n) return scroll->content.get();
        return scroll->content->find(n);
    }
    return nullptr;
}

Element& Element::add_child(std::unique_ptr<Element> e) { return insert_child(children_.size(), std::move(e)); }

Element& Element::insert_child(std::size_t at, std::unique_ptr<Element> e) {
    e->parent_ = this;
    at = std::min(at, children_.size());
    auto it = children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
    return **it;
}

std::unique_ptr<Element> Element::remove_child(Element* e) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == e; });
    if (it == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the element.
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

std::size_t Element::index_of(const Element* e) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == e) return i;
    return children_.size();
}

void Element::clear_children() { children_.clear(); }

std::vector<std::unique_ptr<Element>> Element::take_children() {
    auto out = std::move(children_);
    children_.clear();
    for (auto& c : out) c->parent_ = nullptr;
    return out;
}

// The old content is destroyed, while scroll_y is kept. Null leaves an empty pane.
void Element::set_scroll_content(std::unique_ptr<Element> c) {
    if (!scroll) scroll.emplace();
    if (c) c->parent_ = this;
    scroll->content = std::move(c);
}

std::string Element::label_text() const {
    if (auto* t = child("textnumber"); t && t->text) return t->text->text;
    return text ? text->text : std::string();
}

void Element::set_label_text(const std::string& t) {
    if (auto* c = child("textnumber"); c && c->text) {
        c->text->text = t;
    } else if (text) {
        text->text = t;
    }
}

void Element::add_listener(const std::string& handler, Listener fn) {
    if (has_listener(handler)) return;
    listeners_.emplace_back(handler, std::move(fn));
}

void Element::remove_listener(const std::string& handler) {
    std::erase_if(listeners_, [&](auto& l) { return l.first == handler; });
}

bool Element::has_listener(const std::string& handler) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.first == handler; });
}

std::vector<std::string> Element::listener_names() const {
    std::vector<std::string> out;
    for (auto& l : listeners_) out.push_back(l.first);
    return out;
}

void Element::dispatch_tap() {
    Handle self(this);
    // A copy, because a listener may add or remove listeners or destroy the element. If the first
    // of two removes the second, the second is skipped; one added under a new name waits for the
    // next tap.
    auto snapshot = listeners_;
    for (auto& [handler, fn] : snapshot) {
        Element* e = self.get();
        if (!e || !e->has_listener(handler)) continue;
        fn(*e);
    }
}

// In a parent 300 wide, x = -40 anchored right gives 260; without a parent x is taken as written.
float Element::placed_x() const { return anchor == Anchor::Right && parent_ ? parent_->w + x : x; }

void Element::stage_origin(float& sx, float& sy) const {
    sx = placed_x();
    sy = y;
    const Element* c = this;
    for (const Element* p = parent_; p; c = p, p = p->parent_) {
        sx += p->placed_x();
        sy += p->y;
        // c trails p by one step, to tell scroll content, which moves with scroll_y, from the
        // pane's ordinary children, which do not.
        if (p->scroll && p->scroll->content.get() == c) sy -= p->scroll->scroll_y;
    }
}

// Multiplies the alphas up to the root, so 0.5 within 0.5 gives 0.25; solid is not considered.
float Element::effective_alpha() const {
    float a = alpha;
    for (const Element* p = parent_; p; p = p->parent_) a *= p->alpha;
    return a;
}

bool within(const Element* e, const Element* outer) {
    for (; e; e = e->parent())
        if (e == outer) return true;
    return false;
}

std::unique_ptr<Element> make_text_field(const std::string& name, const TextFormat& f) {
    auto e = std::make_unique<Element>(name, "text");
    e->text.emplace();
    e->text->format = f;
    return e;
}

}  // namespace tapsums
