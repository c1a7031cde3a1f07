#include "exercises/common/answers.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace tapsums {

namespace {

// A decimal number as a child writes it: optional sign, digits, optional fraction.
std::optional<double> read_decimal(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    std::size_t e = s.find_last_not_of(" \t\r\n") + 1;
    std::string t = s.substr(b, e - b);
    std::size_t k = 0;
    if (t[k] == '-' || t[k] == '+') ++k;
    std::size_t digits = 0;
    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    }
    if (k != t.size() || digits == 0) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace

std::string shortest_decimal(double v) {
    if (v == 0) return "0";
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

bool answer_equals(const Answer& a, const std::string& tile_text) {
    if (auto* s = std::get_if<std::string>(&a)) return *s == tile_text;
    if (auto* d = std::get_if<double>(&a)) {
        auto v = read_decimal(tile_text);
        return v && *v == *d;
    }
    return false;
}

Element* match_by_text(const std::vector<Handle>& tiles, const Element& tapped, int& position) {
    const std::string text = tapped.label_text();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        Element* t = tiles[k].get();
        if (t && t->label_text() == text) {
            position = int(k);
            return t;
        }
    }
    return nullptr;
}

void attach(const std::vector<Handle>& tiles, const std::string& handler, const Listener& fn, int* counter) {
    int own = 0;
    int& k = counter ? *counter : own;
    for (k = 0; k < int(tiles.size()); ++k)
        if (Element* t = tiles[std::size_t(k)].get()) t->add_listener(handler, fn);
}

void detach(const std::vector<Handle>& tiles, std::span<const std::string> handlers) {
    for (auto& h : tiles)
        if (Element* t = h.get())
            for (const auto& name : handlers) t->remove_listener(name);
}

}  // namespace tapsums
