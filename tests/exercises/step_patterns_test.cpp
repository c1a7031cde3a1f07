/*
 * Checks an exercise that shows four multiples in a row and offers three tiles for the next one.
 * Four values steer it: a and b, drawn again as a pair until a is below b, then s for the step and
 * a layout for the tile order. The fixed cases queue these in that order before entering the
 * screen, while the last test lets the exercise draw freely and compares how often each outcome
 * appears with its expected chance.
 */
#include <set>

#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

std::vector<std::string> terms(Harness& h) {
    std::vector<std::string> out;
    for (const char* n : {"snumber4", "snumber5", "snumber6", "snumber7"}) out.push_back(h.text(n));
    return out;
}

}  // namespace

struct StepCase {
    // s from 0 to 3 selects a step of 5, 10, 25 or 50, while 4 and 5 both select b. The terms are
    // a to a + 3 times the step and the answer is a + 4 times it, so a = 2, b = 4, s = 5 shows 8,
    // 12, 16, 20 and expects 24.
    long long a, b, s, layout;
    std::vector<std::string> terms;
    double answer;
    // The wrong values are the answer minus 25 and plus 25. Layouts 0, 1 and 2 put the right one
    // on the first, second and third tile.
    std::vector<std::string> tiles;
};

class StepPatternCases : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepPatternCases, MultiplesAnswerAndTiles) {
    const auto c = GetParam();
    Harness h;
    force(h, {{c.a, 1, 11}, {c.b, 1, 11}, {c.s, 0, 5}, {c.layout, 0, 2}});
    h.enter("Vraag19");
    EXPECT_EQ(terms(h), c.terms);
    EXPECT_EQ(h.root().antwoord1, c.answer);
    EXPECT_EQ(tile_texts(h), c.tiles);
    EXPECT_EQ(h.text("boodskap"), "Please study the series above and choose following term below which will fit ");
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepPatternCases,
    ::testing::Values(
        // the step b = 2: the lower wrong value is negative
        StepCase{1, 2, 4, 0, {"2", "4", "6", "8"}, 10, {"10", "-15", "35"}},
        StepCase{1, 2, 5, 1, {"2", "4", "6", "8"}, 10, {"-15", "10", "35"}},
        StepCase{2, 4, 5, 2, {"8", "12", "16", "20"}, 24, {"49", "-1", "24"}},
        // the step 5 with a = 1: the lower value is 0
        StepCase{1, 9, 0, 0, {"5", "10", "15", "20"}, 25, {"25", "0", "50"}},
        StepCase{3, 7, 1, 1, {"30", "40", "50", "60"}, 70, {"45", "70", "95"}},
        // the step 25: the lower value repeats the fourth multiple
        StepCase{3, 4, 2, 2, {"75", "100", "125", "150"}, 175, {"200", "150", "175"}},
        // the largest answer
        StepCase{11, 12, 3, 0, {"550", "600", "650", "700"}, 750, {"750", "725", "775"}}));

TEST(StepPatterns, DrawsAgainTogetherWhileANotBelowB) {
    Harness h;
    // The pairs 12, 12 and 5, 2 are rejected; 2, 6 is kept and gives a step of 6.
    force(h, {{12, 1, 11}, {12, 1, 11}, {5, 1, 11}, {2, 1, 11}, {2, 1, 11}, {6, 1, 11}, {4, 0, 5}, {1, 0, 2}});
    h.enter("Woord11");
    EXPECT_EQ(terms(h), (std::vector<std::string>{"12", "18", "24", "30"}));
    EXPECT_EQ(tile_texts(h), (std::vector<std::string>{"11", "36", "61"}));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.el("snumber2").listener_names(), std::vector<std::string>{"WoordFaktorPatronenumberclick"});
    h.tap("snumber2");
    EXPECT_EQ(h.el("correct").alpha, 1);
}

TEST(StepPatterns, ANegativeTileIsJudgedLikeAnyOther) {
    Harness h;
    force(h, {{1, 1, 11}, {3, 1, 11}, {4, 0, 5}, {1, 0, 2}});
    h.enter("Vraag19");
    ASSERT_EQ(h.text("snumber1"), "-10");
    h.tap("snumber1");
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.tap("snumber2");
    EXPECT_EQ(h.el("correct").alpha, 1);
}

TEST(StepPatterns, DrawsFollowTheirChances) {
    Harness h;
    h.enter("Vraag19");
    // A fixed seed gives the same sample in every run, so the chance checks cannot fail at random.
    h.app.rnd.reseed(19);
    std::map<long long, long long> a_seen, steps, place;
    for (int k = 0; k < 30000; ++k) {
        h.root().exercise("FaktorPatrone")->generate();
        const auto s = (long long)h.root().tempnommer6;
        // 4 and 5 both use b as the step and are counted together. The ends of a drawn range come
        // up half as often as the inner values, hence 0.2 + 0.1 = 0.3.
        ++steps[s < 4 ? s : 4];
        ++a_seen[(long long)h.root().tempnommer1];
        ++place[right_position(h)];
        const auto texts = tile_texts(h);
        ASSERT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 3u);
        ASSERT_GE(*h.root().antwoord1, 10);
        ASSERT_LE(*h.root().antwoord1, 750);
    }
    EXPECT_TRUE(matches_chances(steps, {{0, 0.1}, {1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.3}}));
    EXPECT_TRUE(matches_chances(place, {{0, 0.25}, {1, 0.5}, {2, 0.25}}));
    // a from pairs a < b of two ends-half draws from 1..12
    const auto w = ends_half(1, 11);
    std::map<long long, double> a_chance;
    double total = 0;
    for (auto& [x, wx] : w)
        for (auto& [y, wy] : w)
            if (x < y) a_chance[x] += wx * wy, total += wx * wy;
    // Rejected pairs are replaced by new draws, so the chances are scaled up to add to 1 again.
    // Equal pairs take 42/484, and half of the rest is 221/484.
    for (auto& [x, p] : a_chance) p /= total;
    EXPECT_NEAR(total, 221.0 / 484, 1e-12);
    EXPECT_TRUE(matches_chances(a_seen, a_chance));
}

}  // namespace tapsums::test
