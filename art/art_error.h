// The art's one fault: a broken asset, reported in one line that names the file and, where
// there is one, the element and the key. The helpers keep quoted values and paths short.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tapsums {

// Broken art is bad input: the program ends with one line and exit code 2
// (platform/fatal.h sorts it so).
class ArtError : public std::runtime_error {
public:
    explicit ArtError(const std::string& line) : std::runtime_error(line) {}
};

// A value of the art quoted for a one-line message ('value'); a long one is cut short.
std::string in_quotes(const std::string& v);
// At most `max` bytes of `v`, cut at a whole UTF-8 character, with its length when cut.
std::string cut_short(const std::string& v, std::size_t max);
// A long path (or one made of a symlink loop) shortened for a one-line message.
std::string shown_path(const std::filesystem::path& p);

// The art's lines name its files as they stand in the source tree, under "assets/". The
// same line for art read from `dir`, naming them as they stand there on disk.
std::string named_in(const std::string& line, const std::filesystem::path& dir);

}  // namespace tapsums
