#include "stage/random.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tapsums {

long long round_half_up(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

std::optional<std::uint64_t> parse_seed(std::string_view text) {
    // from_chars takes no sign and no space, and reports a value that does not fit.
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v, 10);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return v;
}

std::string seed_refusal(std::string_view text) {
    return "the seed must be a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" +
           std::string(text) + "'";
}

}  // namespace tapsums
