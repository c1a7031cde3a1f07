/*
 * Checks the question that asks for a number to be rounded to the closest 10, 100 or 1000 and
 * offers two tiles. A question takes three draws, the number, the unit and a coin that decides
 * which tile is right, and the helper scripts them in that order. The table runs each case on both
 * screens and lets the answer cycle judge the taps. The last test samples the generator and parses
 * number and unit back out of the question text.
 */
#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

// Unit case k: 0 for 10, 1 for 100, 2 for 1000.
void force_rounding(Harness& h, long long n, long long k, long long coin) {
    // The number lies in 2000..10000, both ends included. With coin 0 the right answer is on
    // number1, with coin 1 on number2.
    force(h, {{n, 2000, 8000}, {k, 0, 2}, {coin, 0, 1}});
}

}  // namespace

struct RoundCase {
    long long n, k;
    const char* question;
    double right;
    const char* shown_right;
    // In the cases below this is the right answer plus one unit: 2400 rounded to hundreds goes
    // with 2500, and 10000 rounded to tens with 10010.
    const char* shown_wrong;
};

class RoundingCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingCases, QuestionTilesAndTheRightOne) {
    const auto c = GetParam();
    // The coin also picks the screen, so each case runs once on Vraag2 with the right tile first
    // and once on Woord2 with it second.
    for (long long coin : {0, 1}) {
        Harness h;
        force_rounding(h, c.n, c.k, coin);
        h.enter(coin ? "Woord2" : "Vraag2");
        EXPECT_EQ(h.text("boodskap"), c.question);
        EXPECT_EQ(h.root().antwoord1, c.right);
        const std::vector<std::string> tiles = coin ? std::vector<std::string>{c.shown_wrong, c.shown_right}
                                                    : std::vector<std::string>{c.shown_right, c.shown_wrong};
        EXPECT_EQ(tile_texts(h), tiles) << c.n;
        EXPECT_EQ(h.root().numbers1[0]->name, "number1");
        EXPECT_EQ(h.root().numbers1[1]->name, "number2");
        // judged by the cycle: the other tile is wrong, this one right
        const std::string right = coin ? "number2" : "number1", wrong = coin ? "number1" : "number2";
        // The wrong tile goes first because a wrong tap leaves the question open; the right tap
        // after it still counts, even with no wait between them.
        h.tap(wrong);
        EXPECT_EQ(h.el("incorrect").alpha, 1);
        EXPECT_EQ(h.el("correct").alpha, 0);
        h.tap(right);
        EXPECT_EQ(h.el("correct").alpha, 1);
        // The overlay is moved to the tapped tile, so its x tells which tile was judged right.
        EXPECT_EQ(h.el("correct").x, h.el(right).x);
    }
}

// The cases cover halves, which go up (2345 to 2350, 2500 to 3000), numbers just beside a half,
// exact multiples that stay as they are, answers that grow to five digits, and both ends of the
// range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingCases,
    ::testing::Values(RoundCase{2345, 0, "Round 2345 off to the closest 10", 2350, "2350", "2360"},
                      RoundCase{2344, 0, "Round 2344 off to the closest 10", 2340, "2340", "2350"},
                      RoundCase{2346, 0, "Round 2346 off to the closest 10", 2350, "2350", "2360"},
                      RoundCase{2350, 1, "Round 2350 off to the closest 100", 2400, "2400", "2500"},
                      RoundCase{2449, 1, "Round 2449 off to the closest 100", 2400, "2400", "2500"},
                      RoundCase{2500, 2, "Round 2500 off to the closest 1000", 3000, "3000", "4000"},
                      RoundCase{3000, 2, "Round 3000 off to the closest 1000", 3000, "3000", "4000"},
                      RoundCase{9999, 0, "Round 9999 off to the closest 10", 10000, "10000", "10010"},
                      RoundCase{9500, 2, "Round 9500 off to the closest 1000", 10000, "10000", "11000"},
                      RoundCase{10000, 2, "Round 10000 off to the closest 1000", 10000, "10000", "11000"},
                      RoundCase{2000, 0, "Round 2000 off to the closest 10", 2000, "2000", "2010"},
                      RoundCase{2000, 1, "Round 2000 off to the closest 100", 2000, "2000", "2100"},
                      RoundCase{2000, 2, "Round 2000 off to the closest 1000", 2000, "2000", "3000"}));

TEST(Rounding, AfrikaansQuestion) {
    Harness h;
    h.root().taal = 0;
    force_rounding(h, 2350, 1, 0);
    h.enter("Vraag2");
    EXPECT_EQ(h.text("boodskap"), "Rond 2350 af to die naaste 100");
}

TEST(Rounding, ThreeDrawsAQuestionAndTheQuestionStaysThroughWrongTaps) {
    Harness h;
    force_rounding(h, 4321, 1, 1);
    h.enter("Woord2");
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    // Three values taken in all, so neither entering the screen nor laying out the tiles draws
    // anything more.
    EXPECT_EQ(h.app.rnd.taken(), 3u);
    // With coin 1 the wrong 4400 is on number1. Each wait lets the wrong tap's delay run out
    // before the next tap.
    for (int k = 0; k < 4; ++k) {
        h.tap("number1");
        h.wait(1000);
    }
    EXPECT_EQ(h.text("boodskap"), "Round 4321 off to the closest 100");
    EXPECT_EQ(tile_texts(h), (std::vector<std::string>{"4400", "4300"}));
    EXPECT_EQ(h.root().number, 1);
    // Scripted before the delay ends, so that the second question picks these draws up: 7777 to
    // the closest 1000 is 8000, now on number1.
    force_rounding(h, 7777, 2, 0);
    h.tap("number2");
    h.wait(2000);
    EXPECT_EQ(h.text("boodskap"), "Round 7777 off to the closest 1000");
    EXPECT_EQ(tile_texts(h), (std::vector<std::string>{"8000", "9000"}));
    EXPECT_EQ(h.el("number1").listener_names(), std::vector<std::string>{"WoordRondaftot10Afdelingnumberclick"});
}

TEST(Rounding, DrawsFollowTheirChances) {
    Harness h;
    h.enter("Vraag2");
    h.app.rnd.reseed(77);
    std::map<long long, long long> unit, coin, thousand;
    for (int k = 0; k < 20000; ++k) {
        h.root().exercise("Rondaftot10Afdeling")->generate();
        // The number starts after the six characters of "Round " and ends before " off", which
        // works for four digits as well as for the five of 10000.
        const long long n = std::stoll(h.text("boodskap").substr(6, h.text("boodskap").find(" off") - 6));
        ASSERT_GE(n, 2000);
        ASSERT_LE(n, 10000);
        // The unit is whatever follows the last space.
        const long long u = std::stoll(h.text("boodskap").substr(h.text("boodskap").rfind(' ') + 1));
        ++unit[u];
        ++coin[right_position(h)];
        ++thousand[n / 1000];
    }
    EXPECT_TRUE(matches_chances(unit, {{10, 0.25}, {100, 0.5}, {1000, 0.25}}));
    EXPECT_TRUE(matches_chances(coin, {{0, 0.5}, {1, 0.5}}));
    // N uniform over 2000..10000 with both ends at half weight: each thousand 2000..9999
    // holds 1000 values (2000 at half weight), and 10000 alone has a sixteen-thousandth
    std::map<long long, double> by_thousand;
    for (long long t = 2; t <= 9; ++t) by_thousand[t] = (t == 2 ? 999.5 : 1000.0) / 8000;
    // 10000 alone would expect 20000 x 0.5 / 8000 = 1.25 samples, under the 5 that matches_chances
    // demands, so its chance joins the nine thousands.
    by_thousand[9] += 0.5 / 8000;
    thousand[9] += thousand[10];
    // Key 10 has to go after its count is merged: the line above creates it even when 10000 was
    // not drawn, and matches_chances rejects a value without a chance, even at count 0.
    thousand.erase(10);
    EXPECT_TRUE(matches_chances(thousand, by_thousand));
}

}  // namespace tapsums::test
