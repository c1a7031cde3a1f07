/*
 * Checks how a right value R and two wrong ones are spread over three tiles, comparing the whole
 * array for each layout and position k.
 */
#include <gtest/gtest.h>

#include <array>

#include "exercises/common/step_tiles.h"

namespace tapsums::test {

namespace {

struct ArrangementCase {
    TileLayout layout;
    long long right;
    int k;
    std::array<long long, 3> values;
};

void PrintTo(const ArrangementCase& c, std::ostream* os) { *os << int(c.layout) << " R " << c.right << " k " << c.k; }

class Arrangements : public ::testing::TestWithParam<ArrangementCase> {};

}  // namespace

// R stands on tile k + 1; the wrong values keep their places around it.
TEST_P(Arrangements, RightValueOnTileKPlusOne) {
    const auto& c = GetParam();
    EXPECT_EQ(tile_values(c.layout, c.right, c.k), c.values);
}

// Near offers R - 1 and R + 2, Rising offers R + 1 and R + 2, and Zero with R = 1 offers 2 and 0.
// Calling these the first and second wrong value, k = 0 gives R, first, second; k = 1 gives
// second, R, first; k = 2 gives second, first, R.
INSTANTIATE_TEST_SUITE_P(
    StepTiles, Arrangements,
    ::testing::Values(
        ArrangementCase{TileLayout::Near, 7, 0, {7, 6, 9}},
        ArrangementCase{TileLayout::Near, 7, 1, {9, 7, 6}},
        ArrangementCase{TileLayout::Near, 7, 2, {9, 6, 7}},
        ArrangementCase{TileLayout::Near, 0, 0, {0, -1, 2}},
        ArrangementCase{TileLayout::Zero, 1, 0, {1, 2, 0}},
        ArrangementCase{TileLayout::Zero, 1, 1, {0, 1, 2}},
        ArrangementCase{TileLayout::Zero, 1, 2, {0, 2, 1}},
        ArrangementCase{TileLayout::Rising, 4, 0, {4, 5, 6}},
        ArrangementCase{TileLayout::Rising, 4, 1, {6, 4, 5}},
        ArrangementCase{TileLayout::Rising, 4, 2, {6, 5, 4}}));

}  // namespace tapsums::test
