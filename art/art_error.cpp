/*
 * Shortens text for error messages by its length in bytes: a path loses its middle, while a quoted
 * value passes through cut_short and loses its end.
 */
#include "art/art_error.h"

namespace tapsums {

std::string shown_path(const std::filesystem::path& p) {
    std::string s = p.string();
    return s.size() <= 120 ? s : s.substr(0, 60) + "..." + s.substr(s.size() - 40);
}

std::string cut_short(const std::string& v, std::size_t max) {
    if (v.size() <= max) return v;
    // With max 60 and a two-byte character at bytes 59 and 60, the cut steps back to 59.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
    return v.substr(0, cut) + "... (" + std::to_string(v.size()) + " bytes)";
}
std::string in_quotes(const std::string& v) {
    constexpr std::size_t kMax = 60;
    return v.size() <= kMax ? "'" + v + "'" : "'" + cut_short(v, kMax) + "'";
}

}  // namespace tapsums
