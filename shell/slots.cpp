/*
 * Links names declared beside a screen's code to the elements of the screen in hand. Constructors
 * only register: a Slot and Builds with their set, Parts with their slot. declared() then lists
 * what the art must contain, and resolve() fills the handles when a screen is entered; using a
 * slot before that throws std::logic_error.
 */
#include "shell/slots.h"

#include <stdexcept>

namespace tapsums {

Reached Slots::declared(const ScreenRow* row) const {
    Reached out;
    // With a null row only the unconditional slots count.
    for (const Slot* s : slots_)
        if (!s->reaches_ || (row && s->reaches_(*row))) out.placed.push_back(s->decl_);
    out.built = built_;
    return out;
}

void Slots::resolve(const Element& screen, const Art& art, const ScreenRow* row, const std::string& where) {
    for (Slot* s : slots_) {
        // Cleared before the condition is tested, so a slot this screen does not reach throws
        // instead of yielding an earlier screen's element.
        s->at_ = Handle();
        if (!s->reaches_ || (row && s->reaches_(*row))) s->resolve(screen, art, where);
    }
}

Slot::Slot(Slots& set, PlacedName name, Reaches reaches) : decl_(std::move(name)), reaches_(reaches) {
    set.slots_.push_back(this);
}

void Slot::resolve(const Element& screen, const Art& art, const std::string& where) {
    Element* e = screen.child(decl_.name);
    if (!e) throw ArtError(where + " has no element " + in_quotes(decl_.name));
    at_ = e->handle();
    for (Parts* p : parts_) p->resolve(*e, art);
}

Element& Slot::operator*() const {
    if (Element* e = at_.get()) return *e;
    throw std::logic_error("'" + decl_.name + "' is not reached on the current screen");
}

SlotRow::SlotRow(Slots& set, const std::vector<std::string>& names, Role role, std::size_t count) {
    // The set keeps raw pointers to its slots, so each is allocated separately and stays put when
    // the vector grows.
    for (std::size_t k = 0; k < names.size() && k < count; ++k)
        slots_.push_back(std::make_unique<Slot>(set, PlacedName{names[k], role}));
}

std::vector<Handle> SlotRow::handles() const {
    std::vector<Handle> out;
    for (const auto& s : slots_) out.push_back(s->handle());
    return out;
}

// The names join the slot's own declaration, so the slot must already be constructed, and
// declared() reports its children with it.
Parts::Parts(Slot& of, std::vector<std::string> names, bool texts) : of_(of.name()), names_(std::move(names)) {
    auto& reached = texts ? of.decl_.texts : of.decl_.children;
    reached.insert(reached.end(), names_.begin(), names_.end());
    of.parts_.push_back(this);
}

void Parts::resolve(const Element& of, const Art& art) {
    at_.clear();
    for (const auto& n : names_) at_.push_back(art.part(of, n).handle());
}

Element& Parts::operator[](std::size_t k) const {
    if (Element* e = k < at_.size() ? at_[k].get() : nullptr) return *e;
    throw std::logic_error("'" + of_ + "' is not reached on the current screen");
}

std::vector<Handle> Parts::handles() const {
    std::vector<Handle> out;
    // Going through operator[] makes unresolved parts throw rather than give a short list.
    for (std::size_t k = 0; k < size(); ++k) out.push_back((*this)[k].handle());
    return out;
}

Builds::Builds(Slots& set, const std::vector<BuiltType>& types) {
    set.built_.insert(set.built_.end(), types.begin(), types.end());
}

// Both ends are included: "sh", 0, 11 gives twelve names, sh0 to sh11. A first above last gives
// none.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}

}  // namespace tapsums
