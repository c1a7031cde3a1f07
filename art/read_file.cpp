/*
 * Reads a file in 16 KiB chunks, stopping at a short read or once the text has grown past the
 * limit.
 */
#include "art/read_file.h"

#include <cstdio>
#include <memory>

namespace tapsums {

std::optional<std::string> read_file(const std::filesystem::path& p, std::uintmax_t limit, std::size_t expected) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(p.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    std::string text;
    text.reserve(expected);
    char chunk[16384];
    while (text.size() <= limit) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
        text.append(chunk, n);
        if (n < sizeof chunk) break;
    }
    // A short read can mean the end or an error; only ferror tells them apart.
    if (std::ferror(f.get())) return std::nullopt;
    return text;
}

}  // namespace tapsums
