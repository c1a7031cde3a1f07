// A small file read whole through C's stdio, which sets up no stream or locale for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tapsums {

// The bytes of the file at `p`: at most `limit` + 1 of them, so that a caller can tell a file
// larger than its limit; `expected` is the size to make room for. Nothing where the file
// cannot be opened or a read fails.
std::optional<std::string> read_file(const std::filesystem::path& p, std::uintmax_t limit, std::size_t expected = 0);

}  // namespace tapsums
