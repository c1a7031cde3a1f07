// The placed elements that a screen's code reaches by instance name, declared once beside
// that code. A set of slots is at once the declaration that the art is checked against
// when the app starts (`declared`) and, once the shell has found them in a screen just
// entered (`resolve`), the way the code reaches those elements: by slot, never by a name
// written again.
//
// A slot answers for the screen it was last resolved in; its element goes with that
// screen. A slot that the current screen does not reach (its condition does not hold, or
// the screen was not resolved) throws std::logic_error when used: a fault of the code.
//
// Sets hold pointers to their own members: they are neither copied nor moved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "shell/sections.h"

namespace tapsums {

class Slot;
class Parts;

// Whether a slot is reached on the screen of a row; a slot without one is reached on
// every screen of its set.
using Reaches = bool (*)(const ScreenRow& row);

class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    // The placed elements reached on the screen of `row` (null for a screen that is no
    // row of the section table) and the types built.
    Reached declared(const ScreenRow* row = nullptr) const;
    // Finds every slot reached on the screen of `row` among the placed elements of
    // `screen`; the others are left empty. A missing element is an ArtError naming
    // `where` (the screen's layout and label); a missing child one naming its type's file.
    void resolve(const Element& screen, const Art& art, const ScreenRow* row, const std::string& where);

private:
    friend class Slot;
    friend class Builds;
    std::vector<Slot*> slots_;
    std::vector<BuiltType> built_;
};

// One placed element.
class Slot {
public:
    Slot(Slots& set, PlacedName name, Reaches reaches = nullptr);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    Element& operator*() const;
    Element* operator->() const { return &**this; }
    Handle handle() const { return (**this).handle(); }
    const std::string& name() const { return decl_.name; }

private:
    friend class Slots;
    friend class Parts;
    void resolve(const Element& screen, const Art& art, const std::string& where);

    PlacedName decl_;
    Reaches reaches_;
    Handle at_;
    std::vector<Parts*> parts_;
};

// Several placed elements with one role, in order (a row of answer tiles, the boxes of a
// board).
class SlotRow {
public:
    // The first `count` of `names` (all of them by default).
    SlotRow(Slots& set, const std::vector<std::string>& names, Role role, std::size_t count = SIZE_MAX);

    Element& operator[](std::size_t k) const { return **slots_.at(k); }
    std::size_t size() const { return slots_.size(); }
    std::vector<Handle> handles() const;

private:
    std::vector<std::unique_ptr<Slot>> slots_;
};

// Named children of a slot's element, in order, found with it.
class Parts {
public:
    // Each of `names` must hold a text where `texts`; else it need only be there.
    Parts(Slot& of, std::vector<std::string> names, bool texts = true);
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    Element& operator[](std::size_t k) const;
    std::size_t size() const { return names_.size(); }
    std::vector<Handle> handles() const;

private:
    friend class Slot;
    void resolve(const Element& of, const Art& art);

    std::string of_;
    std::vector<std::string> names_;
    std::vector<Handle> at_;
};

// One named child of a slot's element.
class Part : public Parts {
public:
    Part(Slot& of, std::string name, bool text = true) : Parts(of, {std::move(name)}, text) {}
    Element& operator*() const { return (*this)[0]; }
    Element* operator->() const { return &(*this)[0]; }
};

// Symbol types the code builds at run time, with the children it reaches in them: part
// of the declaration only, as a built element is reached where it is built.
class Builds {
public:
    Builds(Slots& set, const std::vector<BuiltType>& types);
};

// "prefix1", "prefix2", .. "prefixN": names of a numbered row.
std::vector<std::string> numbered(const std::string& prefix, int first, int last);

}  // namespace tapsums
