// Independent checks run side by side, reported as a run in order would report them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace tapsums {

// Calls check(0) .. check(n - 1), spread over a few threads (the caller's among them), and
// returns once every call has returned. If any threw, rethrows what the lowest-numbered one
// threw: the fault a run in order meets first. The checks may only read what they share.
void check_side_by_side(std::size_t n, const std::function<void(std::size_t)>& check);
// The same for a list of checks, in its order.
void check_side_by_side(const std::vector<std::function<void()>>& checks);

}  // namespace tapsums
