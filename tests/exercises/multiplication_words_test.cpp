/*
 * Tests the multiplication word problems, whose three tiles hold the product and two values close
 * to it. A question draws amount and count until they differ, then the story, the layout and one
 * draw for each wrong value, with more draws if a wrong value clashes. Fixed cases feed these
 * draws in order and compare texts and tiles, and a long random run checks that the tiles differ
 * and stay near the answer.
 */
#include <set>
#include <variant>

#include "support/harness.h"

namespace tapsums::test {

namespace {

double factor(int v) { return draw_for(v, 1, 11); }
// The draw u that makes round_half_up(a + 1 - 3u) == a + k (k from -2 to 1).
double low(int k) { return k == -2 ? 0.95 : (1.0 - k) / 3.0; }
// The draw v that makes round_half_up(a + 1 + 3v) == a + k (k from 1 to 4).
double high(int k) { return k == 4 ? 0.95 : (k - 1.0) / 3.0; }

std::vector<std::string> tiles(Harness& h) {
    return {h.text("snumber1"), h.text("snumber2"), h.text("snumber3")};
}


}  // namespace

struct MaalCase {
    int taal, amount, count, story;
    const char* question;
    const char* hint;
};

class MaalWoordQuestion : public ::testing::TestWithParam<MaalCase> {};

TEST_P(MaalWoordQuestion, WritesStoryHintAndProduct) {
    const auto c = GetParam();
    Harness h;
    h.root().taal = c.taal;
    // Layout 0 with these two draws puts the wrong values at a - 1 and a + 2, so the tiles can be
    // worked out from the product alone: 3 x 4 gives 12, 11, 14.
    h.draws({factor(c.amount), factor(c.count), draw_for(c.story, 0, 2), draw_for(0, 0, 2), low(-1), high(2)});
    h.enter("Vraag12");
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(h.root().vraagsin, c.question);
    EXPECT_EQ(h.root().leidraadstring, c.hint);
    const int a = c.amount * c.count;
    EXPECT_EQ(h.root().santwoord, Answer(std::to_string(a)));
    EXPECT_EQ(tiles(h), (std::vector<std::string>{std::to_string(a), std::to_string(a - 1), std::to_string(a + 2)}));
    h.tap("helpmy");
    // Help replaces the question on the screen with the hint; the question text itself was checked
    // before the tap.
    EXPECT_EQ(h.text("boodskap"), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, MaalWoordQuestion,
    ::testing::Values(
        MaalCase{1, 3, 4, 0,
                 "If 1 container of icecream weighs 3 kilogram. How many kilograms will 4 containers weigh?",
                 " 1 Container if icecream weighs 3 and there is 4 containers. \nThus 3 X 4 = ??"},
        MaalCase{1, 7, 6, 1, "If 1 icecream costs R7 . How much will 6 icecreams cost?",
                 " 1 Icecream costs R7 and we buy 6 icecreams. \nThus 7 X 6 = ??"},
        MaalCase{1, 12, 11, 2, "If 1 bag of sweets has 12 sweets. How much sweets will be in 11 bags?",
                 " 1 bag of sweets has 12 sweets and we have 11 bags. \nThus 12 X 11 = ??"},
        MaalCase{0, 5, 2, 0, "As 1 bak roomys 5 kilogram weeg. Hoeveel kilogram sal 2 bakke roomys weeg?",
                 " 1 Bak roomys weeg 5 en daar is 2 bakke. \nDus 5 X 2 = ??"},
        MaalCase{0, 9, 3, 1, "As 1 roomys R9 kos. Hoeveel sal 3 roomyse kos?",
                 " 1 Roomys kos R9 en ons koop 3 roomyse. \nDus 9 X 3 = ??"},
        MaalCase{0, 1, 8, 2, "As 1 pak lekkers 1 lekkers in het. Hoeveel lekkers sal 8 pakke he?",
                 " 1 Pak lekkers het 1 lekkers in en ons het 8 pakke. \nDus 1 X 8 = ??"}));

TEST(MaalWoord, AmountAndCountAreDrawnAgainUntilTheyDiffer) {
    Harness h;
    h.draws({factor(4), factor(4), factor(12), factor(12), factor(1), factor(2), draw_for(1, 0, 2), draw_for(0, 0, 2),
             low(-2), high(1)});
    h.enter("Woord9");
    EXPECT_EQ(h.text("boodskap"), "If 1 icecream costs R1 . How much will 2 icecreams cost?");
    // the answer 2 with L two below it: a tile shows 0
    EXPECT_EQ(tiles(h), (std::vector<std::string>{"2", "0", "3"}));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_TRUE(h.el("snumber1").has_listener("WoordMaalWoordnumberclick"));
}

// L is the low wrong value, from a - 2 to a + 1, and H the high one, from a + 1 to a + 4. Layout 0
// shows answer, L, H; layout 1 shows H, answer, L; layout 2 shows L, H, answer.
struct NearCase {
    int layout;
    // Both first draws are taken before either value is checked. L is then redrawn while it equals
    // the answer, and after that H while it equals L; H starts above the answer, so 43 is the one
    // value on which the two can meet when the answer is 42.
    std::vector<double> wrong_draws;  // u, v, then the redraws
    std::vector<std::string> tiles;   // for the answer 42 (7 x 6)
};

class NearAnswer : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearAnswer, LaysOutTheAnswerAndTwoNearValues) {
    const auto c = GetParam();
    Harness h;
    h.draws({factor(7), factor(6), draw_for(1, 0, 2), draw_for(c.layout, 0, 2)});
    for (double r : c.wrong_draws) h.app.rnd.push(r);
    h.enter("Vraag12");
    EXPECT_EQ(tiles(h), c.tiles);
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.root().santwoord, Answer(std::string("42")));
    // The root's registers are shared by the exercises and change meaning with them: here this one
    // holds the layout, while for the factor questions it holds the product.
    EXPECT_EQ(h.root().tempnommer4, c.layout);
    EXPECT_EQ(h.root().tempnumber3, 42);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NearAnswer,
    ::testing::Values(
        // the Part's example: layout 2, L 41, H 44
        NearCase{2, {low(-1), high(2)}, {"41", "44", "42"}},
        NearCase{0, {low(-2), high(4)}, {"42", "40", "46"}},
        NearCase{1, {low(-1), high(1)}, {"43", "42", "41"}},
        // L drawn as the answer twice, then 43; H drawn as 43 three times, then 46
        NearCase{0, {low(0), high(1), low(0), low(1), high(1), high(1), high(4)}, {"42", "43", "46"}},
        // L drawn as the answer once, then 43; H drawn as 43 twice, then 45
        NearCase{1, {low(0), high(1), low(1), high(1), high(1), high(3)}, {"45", "42", "43"}}));

TEST(NearAnswerChoices, AlwaysThreeDifferentValuesExactlyOneRight) {
    Harness h;
    h.enter("Vraag12");
    Exercise* ex = h.root().exercise("MaalWoord");
    ASSERT_NE(ex, nullptr);
    std::set<std::string> layouts_seen;
    for (int q = 0; q < 3000; ++q) {
        ex->generate();
        const auto t = tiles(h);
        const int a = std::stoi(std::get<std::string>(h.root().santwoord));
        // Tiles are compared as text, so a set of three means three different numbers.
        ASSERT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 3u) << t[0] << " " << t[1] << " " << t[2];
        int right = 0;
        for (auto& s : t) {
            right += s == std::to_string(a);
            const int v = std::stoi(s);
            EXPECT_GE(v, 0);
            // The bounds are the lowest L and the highest H.
            EXPECT_GE(v, a - 2);
            EXPECT_LE(v, a + 4);
        }
        EXPECT_EQ(right, 1);
        EXPECT_NE(h.root().tempnommer1, h.root().tempnommer2);
    }
}

}  // namespace tapsums::test
