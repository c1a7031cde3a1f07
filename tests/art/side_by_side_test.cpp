// Checks run side by side report what a run in order would.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "art/art_error.h"
#include "art/side_by_side.h"

namespace tapsums {
namespace {

TEST(SideBySide, EveryCheckRunsOnce) {
    for (const std::size_t n : {0u, 1u, 3u, 200u}) {
        std::vector<std::atomic<int>> runs(n);
        check_side_by_side(n, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << n;
    }
}

// Whichever thread fails first, the fault reported is the lowest-numbered check's, as it
// was thrown; the checks before it all ran.
TEST(SideBySide, TheFirstFaultInOrderIsTheOneReported) {
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(120);
        try {
            check_side_by_side(runs.size(), [&](std::size_t i) {
                ++runs[i];
                if (i == 117) throw std::logic_error("late");
                if (i == 40 || i == 90) throw ArtError("check " + std::to_string(i));
            });
            FAIL() << "no fault reported";
        } catch (const ArtError& e) {
            EXPECT_STREQ(e.what(), "check 40");
        }
        for (std::size_t i = 0; i <= 40; ++i) EXPECT_EQ(runs[i], 1) << i;
    }
    EXPECT_THROW(check_side_by_side(5, [](std::size_t i) {
                     if (i == 3) throw std::logic_error("a fault in the code");
                 }),
                 std::logic_error);
}

}  // namespace
}  // namespace tapsums
