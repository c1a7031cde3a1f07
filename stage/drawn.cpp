#include "stage/drawn.h"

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

}  // namespace tapsums
