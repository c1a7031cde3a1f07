/*
 * Shortens values and paths by byte count for error lines, and points the "assets/" paths in a
 * line at a real directory.
 */
#include "art/art_error.h"

namespace tapsums {

std::string shown_path(const std::filesystem::path& p) {
    std::string s = p.string();
    // Head and tail make 103 bytes, so the end of the file name survives.
    return s.size() <= 120 ? s : s.substr(0, 60) + "..." + s.substr(s.size() - 40);
}

std::string named_in(const std::string& line, const std::filesystem::path& dir) {
    static const std::string kSource = "assets/";
    // Joining an empty name adds the trailing separator that replacing "assets/" would otherwise
    // lose.
    const std::string there = shown_path(dir / "");
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(kSource, from)) != std::string::npos; from = at + kSource.size()) {
        // Only a path's start: not the tail of a longer name.
        const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == '(';
        out += line.substr(from, at - from) + (starts ? there : kSource);
    }
    return out + line.substr(from);
}

std::string cut_short(const std::string& v, std::size_t max) {
    if (v.size() <= max) return v;
    // Steps back while the first dropped byte continues a character: with a three-byte one
    // starting at 59, a cut of 60 becomes 59.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
    return v.substr(0, cut) + "... (" + std::to_string(v.size()) + " bytes)";
}
std::string in_quotes(const std::string& v) {
    constexpr std::size_t kMax = 60;
    return v.size() <= kMax ? "'" + v + "'" : "'" + cut_short(v, kMax) + "'";
}

}  // namespace tapsums
