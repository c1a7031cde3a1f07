/*
 * Tests two kinds of odd-one-out question: which number is not a multiple of N, and which is not a
 * factor of a product. Forced draws pin the tiles, texts and redraw rules case by case, and long
 * runs with a fixed seed check that one tile alone does not belong and that draws come up with
 * their expected chances. The question, its hint and the answer are read from the root object,
 * which is filled again whenever a question is generated.
 */
#include <set>

#include "exercises/number_sense_support.h"

namespace tapsums::test {

// Two tiles are N*a and N*b, and the odd one is a neighbour of one of them. Layout 0 shows N*a,
// N*b, N*a + 1; layout 1 shows N*a, N*b + 1, N*b; layout 2 shows N*b - 1, N*b, N*a. For N = 3, a =
// 4, b = 9 the odd one is 13, 28 or 26. As N is at least 2, a number one away from a multiple
// cannot be a multiple itself.
struct MultiplesCase {
    long long n, a, b, layout;
    std::vector<std::string> tiles;
    const char* right;
};

class MultiplesCases : public ::testing::TestWithParam<MultiplesCase> {};

TEST_P(MultiplesCases, TilesAndTheOddOneOut) {
    const auto c = GetParam();
    Harness h;
    // Each entry is the wanted value, the low end and the span, so {c.n, 2, 10} covers 2 to 12.
    force(h, {{c.n, 2, 10}, {c.a, 2, 10}, {c.b, 2, 10}, {c.layout, 0, 2}});
    h.enter("Vraag3");
    EXPECT_EQ(tile_texts(h), c.tiles);
    EXPECT_EQ(h.root().santwoord, Answer(std::string(c.right)));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplesCases,
                         ::testing::Values(MultiplesCase{2, 3, 2, 2, {"3", "4", "6"}, "3"},
                                           MultiplesCase{12, 12, 11, 0, {"144", "132", "145"}, "145"},
                                           MultiplesCase{5, 5, 7, 1, {"25", "36", "35"}, "36"},
                                           MultiplesCase{3, 4, 9, 0, {"12", "27", "13"}, "13"},
                                           MultiplesCase{3, 4, 9, 1, {"12", "28", "27"}, "28"},
                                           MultiplesCase{3, 4, 9, 2, {"26", "27", "12"}, "26"}));

TEST(Multiples, TextsAndTheRedrawOfAllThreeWhileTheMultipliersAreEqual) {
    Harness h;
    // N = 9, a = b = 4 is drawn again whole: N = 7, a = 3, b = 5
    force(h, {{9, 2, 10}, {4, 2, 10}, {4, 2, 10}, {7, 2, 10}, {3, 2, 10}, {5, 2, 10}, {0, 0, 2}});
    h.enter("Woord3");
    EXPECT_EQ(h.text("boodskap"), "Which number is not a multiple of 7 ?");
    EXPECT_EQ(h.root().vraagsin, "Which number is not a multiple of 7 ?");
    EXPECT_EQ(h.root().leidraadstring, "Which number can divide by 7 with a remainder?");
    EXPECT_EQ(tile_texts(h), (std::vector<std::string>{"21", "35", "22"}));
    EXPECT_EQ(h.el("snumber1").listener_names(), std::vector<std::string>{"WoordVeelvoudvannumberclick"});
}

TEST(Multiples, AfrikaansTexts) {
    Harness h;
    h.root().taal = 0;
    force(h, {{7, 2, 10}, {3, 2, 10}, {5, 2, 10}, {0, 0, 2}});
    h.enter("Vraag3");
    EXPECT_EQ(h.text("boodskap"), "Watter getal is nie 'n veelvoud van 7 nie?");
    EXPECT_EQ(h.root().leidraadstring, "Watter getal kan deur 7 deel met 'n res?");
}

// With c as the number that is not a factor, layout 0 shows a, b, c; layout 1 shows a, c, b;
// layout 2 shows c, b, a.
struct FactorsCase {
    long long a, b;
    std::vector<long long> c_draws;  // the last one is kept
    long long layout;
    std::vector<std::string> tiles;
};

class FactorsCases : public ::testing::TestWithParam<FactorsCase> {};

TEST_P(FactorsCases, TheNumberThatIsNotAFactor) {
    const auto c = GetParam();
    Harness h;
    force(h, {{c.a, 2, 10}, {c.b, 2, 10}});
    // Only c is drawn again while it divides a * b; a and b stay. For 2 x 3 the draws 2, 3 and 6
    // divide 6 and are refused, and 4 is kept. As a and b divide their own product, c cannot
    // repeat either of them.
    for (long long v : c.c_draws) force(h, {{v, 2, 10}});
    force(h, {{c.layout, 0, 2}});
    h.enter("Vraag4");
    EXPECT_EQ(tile_texts(h), c.tiles);
    EXPECT_EQ(h.root().santwoord, Answer(std::to_string(c.c_draws.back())));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FactorsCases,
    ::testing::Values(
        // 120 = 10 x 12: every divisor of it among 2..12 is drawn again, 7 stays
        FactorsCase{10, 12, {2, 3, 4, 5, 6, 8, 10, 12, 7}, 0, {"10", "12", "7"}},
        FactorsCase{12, 10, {12, 9}, 1, {"12", "9", "10"}}, FactorsCase{10, 12, {11}, 2, {"11", "12", "10"}},
        // the number that is not a factor may be larger than the product
        FactorsCase{2, 3, {12}, 0, {"2", "3", "12"}}, FactorsCase{2, 3, {2, 3, 6, 4}, 1, {"2", "4", "3"}}));

TEST(Factors, TextsAndTheRedrawOfBothWhileEqual) {
    Harness h;
    force(h, {{6, 2, 10}, {6, 2, 10}, {10, 2, 10}, {12, 2, 10}, {7, 2, 10}, {0, 0, 2}});
    h.enter("Woord4");
    EXPECT_EQ(h.text("boodskap"), "Which number is not a factor of 120 ?");
    EXPECT_EQ(h.root().leidraadstring, "Which number can 120 divide by with a remainder?");
    // The product is kept in this register, and the long run below reads it back from there.
    EXPECT_EQ(h.root().tempnommer4, 120);
    EXPECT_EQ(h.el("snumber1").listener_names(), std::vector<std::string>{"WoordFaktorvannumberclick"});
    // The texts already written are in English, so a new question has to be generated to see the
    // other language; its draws are queued first.
    h.root().taal = 0;
    force(h, {{2, 2, 10}, {3, 2, 10}, {5, 2, 10}, {0, 0, 2}});
    h.root().exercise("WoordFaktorvan")->generate();
    EXPECT_EQ(h.text("boodskap"), "Watter getal is nie 'n faktor van 6 nie?");
    EXPECT_EQ(h.root().leidraadstring, "Watter getal kan 6 deur deel met 'n res?");
}

TEST(MultiplesFactors, TheHintStaysThroughWrongTapsUntilTheNextQuestion) {
    for (const char* screen : {"Vraag3", "Vraag4"}) {
        Harness h;
        h.enter(screen);
        // A copy, because the root's string is replaced with the next question.
        const std::string hint = h.root().leidraadstring;
        h.tap("helpmy");
        EXPECT_EQ(h.text("boodskap"), hint);
        // Draws are not forced here, so the right and wrong tiles are looked up at each tap.
        h.tap(wrong_tile(h));
        h.wait(1000);
        h.tap(wrong_tile(h));
        h.tap("helpmy");
        EXPECT_EQ(h.text("boodskap"), hint);
        h.tap(right_tile(h));
        h.wait(2000);
        // One right answer keeps the screen, as it asks two questions. The message must then be
        // the new question, not the old hint.
        EXPECT_EQ(h.text("boodskap"), h.root().vraagsin) << screen;
    }
}

TEST(MultiplesFactors, ExactlyOneTileDoesNotBelongAndTheLayoutsFollowTheirChances) {
    Harness h;
    h.enter("Vraag3");
    // Seeding after the screen is entered makes the tallies the same on each run.
    h.app.rnd.reseed(4);
    std::map<long long, long long> right_m, right_f, n_drawn;
    for (int k = 0; k < 12000; ++k) {
        h.root().exercise("Veelvoudvan")->generate();
        const auto n = (long long)h.root().tempnommer1;
        ++n_drawn[n];
        int odd = 0;
        for (auto& t : tile_texts(h)) odd += std::stoll(t) % n != 0;
        ASSERT_EQ(odd, 1);
        const auto texts = tile_texts(h);
        ASSERT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 3u);
        ++right_m[right_position(h)];
    }
    h.enter("Vraag4");
    for (int k = 0; k < 12000; ++k) {
        h.root().exercise("Faktorvan")->generate();
        const auto p = (long long)h.root().tempnommer4;
        int odd = 0;
        for (auto& t : tile_texts(h)) odd += p % std::stoll(t) != 0;
        ASSERT_EQ(odd, 1);
        ASSERT_EQ(p, (long long)h.root().tempnommer1 * (long long)h.root().tempnommer2);
        ++right_f[right_position(h)];
    }
    // The layout is rounded from a span of 2, so the two end values get half the chance of the
    // middle one.
    const std::map<long long, double> layout = {{0, 0.25}, {1, 0.5}, {2, 0.25}};
    // snumber3, snumber2, snumber1 with 1/4, 1/2, 1/4
    EXPECT_TRUE(matches_chances(right_m, layout));
    EXPECT_TRUE(matches_chances(right_f, layout));
    // N is drawn once per question unless a and b are equal, which does not depend on N
    EXPECT_TRUE(matches_chances(n_drawn, ends_half(2, 10)));
}

}  // namespace tapsums::test
