/*
 * Tests the number series questions, which show four terms and ask for the fifth. A question draws
 * a and b until a is below b, then one of four kinds of series, then just the draws that this kind
 * needs. Fixed cases check terms, answer, tiles and the number of draws taken; a long random run
 * checks the ranges of the answers and the chances of kinds, positions and wrong values.
 */
#include <set>

#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

const char* const kSentence = "Please study the series above and choose following term below which will fit ";

// The four given terms are on snumber4 to snumber7; the tiles to choose from are snumber1 to
// snumber3.
std::vector<std::string> terms(Harness& h) {
    std::vector<std::string> out;
    for (const char* n : {"snumber4", "snumber5", "snumber6", "snumber7"}) out.push_back(h.text(n));
    return out;
}

}  // namespace

// Kind 0 climbs in 25s from 25a to the answer 25(a + 4), and kind 1 falls in 25s from 25(b + 4) to
// 25b. Kind 2 starts a, b and keeps the step b - a. Kind 3 starts a, b too, but its step grows by
// one each time: 2, 3, 5, 8, then 12. In kinds 2 and 3 the wrong values are answer - 1 - r1 and
// answer + 1 + r2, so answer 6 with r1 = 2 and r2 = 3 gives 3 and 10.
struct PatternCase {
    long long a, b, kind;
    std::vector<long long> more;  // the draws after the kind, in order (layout, r1, r2 as the kind needs)
    std::vector<std::string> terms;
    double answer;
    std::vector<std::string> tiles;
};

class NumberPatternCases : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NumberPatternCases, TermsAnswerAndTiles) {
    const auto c = GetParam();
    Harness h;
    force(h, {{c.a, 2, 4}, {c.b, 1, 11}, {c.kind, 0, 3}});
    // kinds 0 to 2 draw a layout first (0..2), kinds 2 and 3 then r1 and r2 (0..5)
    for (std::size_t k = 0; k < c.more.size(); ++k) {
        // For kind 3 the first extra draw is already r1, with span 5 instead of 2.
        const bool layout = k == 0 && c.kind <= 2;
        force(h, {{c.more[k], 0, layout ? 2 : 5}});
    }
    h.enter("Vraag5");
    EXPECT_EQ(terms(h), c.terms);
    EXPECT_EQ(h.root().antwoord1, c.answer);
    EXPECT_EQ(tile_texts(h), c.tiles);
    EXPECT_EQ(h.text("boodskap"), kSentence);
    // exactly the draws of the kind were taken
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    // The fixed three are a, b and the kind, so kind 0 or 1 takes 4 draws, kind 2 takes 6 and kind
    // 3 takes 5.
    EXPECT_EQ(h.app.rnd.taken(), 3 + c.more.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberPatternCases,
    ::testing::Values(
        // up in 25s: one wrong tile repeats the fourth term
        PatternCase{2, 3, 0, {0}, {"50", "75", "100", "125"}, 150, {"150", "125", "175"}},
        PatternCase{2, 3, 0, {1}, {"50", "75", "100", "125"}, 150, {"125", "150", "175"}},
        PatternCase{2, 3, 0, {2}, {"50", "75", "100", "125"}, 150, {"175", "125", "150"}},
        PatternCase{6, 7, 0, {1}, {"150", "175", "200", "225"}, 250, {"225", "250", "275"}},
        // down in 25s
        PatternCase{2, 3, 1, {2}, {"175", "150", "125", "100"}, 75, {"100", "50", "75"}},
        PatternCase{2, 12, 1, {0}, {"400", "375", "350", "325"}, 300, {"300", "275", "325"}},
        // constant step: the lower value can be 0
        PatternCase{2, 3, 2, {0, 5, 0}, {"2", "3", "4", "5"}, 6, {"6", "7", "0"}},
        PatternCase{2, 3, 2, {1, 2, 3}, {"2", "3", "4", "5"}, 6, {"3", "10", "6"}},
        PatternCase{2, 3, 2, {2, 1, 1}, {"2", "3", "4", "5"}, 6, {"4", "6", "8"}},
        PatternCase{2, 12, 2, {0, 0, 0}, {"2", "12", "22", "32"}, 42, {"42", "43", "41"}},
        // growing step: no layout draw, the answer always first
        PatternCase{2, 3, 3, {1, 4}, {"2", "3", "5", "8"}, 12, {"12", "10", "17"}},
        PatternCase{2, 12, 3, {0, 5}, {"2", "12", "23", "35"}, 48, {"48", "47", "54"}}));

TEST(NumberPatterns, DrawsAgainTogetherWhileANotBelowB) {
    Harness h;
    force(h, {{4, 2, 4}, {3, 1, 11}, {5, 2, 4}, {5, 1, 11}, {3, 2, 4}, {4, 1, 11}, {0, 0, 3}, {0, 0, 2}});
    h.enter("Woord5");
    // The pairs (4, 3) and (5, 5) are refused, the second because equal values do not count as
    // below. The kept a = 3 starts the climbing series at 75.
    EXPECT_EQ(terms(h), (std::vector<std::string>{"75", "100", "125", "150"}));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.el("snumber3").listener_names(), std::vector<std::string>{"WoordPatronenumberclick"});
}

TEST(NumberPatterns, AfrikaansSentence) {
    Harness h;
    h.root().taal = 0;
    h.enter("Vraag5");
    EXPECT_EQ(h.text("boodskap"),
              "Kyk asseblief na die boonste patroon en kies die volgende term wat sal pas hieronder");
    EXPECT_EQ(h.root().vraagsin, h.text("boodskap"));
}

TEST(NumberPatterns, AWrongValueThatRepeatsATermIsWrong) {
    Harness h;
    force(h, {{2, 2, 4}, {3, 1, 11}, {0, 0, 3}, {0, 0, 2}});
    h.enter("Vraag5");
    ASSERT_EQ(h.text("snumber2"), h.text("snumber7"));  // 125
    // The tap is judged against the answer 150, so a number that does appear in the series is
    // still wrong.
    h.tap("snumber2");
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.tap("snumber1");
    EXPECT_EQ(h.el("correct").alpha, 1);
}

TEST(NumberPatterns, DrawsFollowTheirChancesAndEveryQuestionIsSound) {
    Harness h;
    h.enter("Vraag5");
    h.app.rnd.reseed(5);
    std::map<long long, long long> kind, offset;
    std::map<long long, long long> place[4];
    // Lowest and highest answer by kind, from a in 2 to 6 and b up to 12 with a below b. Kind 0
    // runs from 25 * 6 = 150 to 25 * 10 = 250; kind 2 peaks at 2 + 4 * 10 = 42, and kind 3 at 2 +
    // 10 + 11 + 12 + 13 = 48.
    const std::pair<double, double> range[] = {{150, 250}, {75, 300}, {6, 42}, {12, 48}};
    for (int k = 0; k < 30000; ++k) {
        h.root().exercise("Patrone")->generate();
        const auto kd = (long long)h.root().tempnommer6;
        const double ans = *h.root().antwoord1;
        ++kind[kd];
        ++place[kd][right_position(h)];
        ASSERT_GE(ans, range[kd].first);
        ASSERT_LE(ans, range[kd].second);
        const auto texts = tile_texts(h);
        ASSERT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 3u);
        // The tightest case is the smallest kind 2 answer, 6, with r1 = 5: 6 - 1 - 5 = 0.
        for (auto& t : texts) ASSERT_GE(std::stoll(t), 0);
        if (kd >= 2) {
            // r1 and r2: how far below and above the answer the wrong values lie, less one
            for (auto& t : texts) {
                const double v = std::stod(t);
                // Undoes the formula to get r1 back: answer 6 and tile 3 give 6 - 1 - 3 = 2. The
                // line below does the same for r2, and both go into one tally as they share a
                // range.
                if (v < ans) ++offset[(long long)(ans - 1 - v)];
                if (v > ans) ++offset[(long long)(v - ans - 1)];
            }
        }
    }
    EXPECT_TRUE(matches_chances(kind, {{0, 1. / 6}, {1, 1. / 3}, {2, 1. / 3}, {3, 1. / 6}}));
    const std::map<long long, double> quarter_half_quarter = {{0, 0.25}, {1, 0.5}, {2, 0.25}};
    EXPECT_TRUE(matches_chances(place[0], quarter_half_quarter));
    EXPECT_TRUE(matches_chances(place[1], quarter_half_quarter));
    // Kind 2 places its answer differently: layout 0 first, layout 1 third, layout 2 second. The
    // likeliest layout, 1, therefore puts it on the third tile half the time.
    EXPECT_TRUE(matches_chances(place[2], {{0, 0.25}, {1, 0.25}, {2, 0.5}}));
    EXPECT_EQ(place[3].size(), 1u);
    EXPECT_EQ(place[3].count(0), 1u);
    EXPECT_TRUE(matches_chances(offset, ends_half(0, 5)));
}

}  // namespace tapsums::test
