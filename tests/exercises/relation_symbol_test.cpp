#include "relations_play.h"

namespace tapsums::test::relations {

namespace {

// Forced draws: the pairs drawn until the first is greater, the relation code, the layout.
struct SymbolCase {
    // A flat list read two at a time, first number then second, each in 2..12. Only the last pair
    // may have its first number greater, because the generator stops there.
    std::vector<long long> pair_draws;
    // 0 shows the greater number on both sides, 1 keeps the drawn order and 2 swaps it: the pair
    // 3, 2 reads 3 and 3 for code 0, and 2 and 3 for code 2.
    int relation;
    // Layout 0 places the symbols as > < =, layout 1 as = < > and layout 2 as < = >.
    int layout;
    const char* left;
    const char* right;
    std::vector<std::string> symbols;  // on snumber1..3
    const char* answer;
    const char* right_tile;
};

class SymbolQuestion : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolQuestion, StatementTilesAndAnswer) {
    const auto& c = GetParam();
    Harness h;
    for (long long v : c.pair_draws) h.draws({draw_for(v, 2, 10)});
    h.draws({draw_for(c.relation, 0, 2), draw_for(c.layout, 0, 2)});
    h.enter("Vraag10");
    EXPECT_EQ(h.text("snumber4"), c.left);
    EXPECT_EQ(h.text("snumber5"), "??");
    EXPECT_EQ(h.text("snumber6"), c.right);
    EXPECT_EQ((std::vector<std::string>{h.text("snumber1"), h.text("snumber2"), h.text("snumber3")}), c.symbols);
    EXPECT_EQ(h.root().santwoord, Answer(std::string(c.answer)));
    EXPECT_EQ(right_tile(h), c.right_tile);
    EXPECT_EQ(tile_names(h), (std::vector<std::string>{"snumber1", "snumber2", "snumber3"}));
    // The relation code stays in tempnumber3 and the layout in tempnumber2, so both draws can be
    // read back apart from the texts.
    EXPECT_EQ(h.root().tempnumber3, c.relation);
    EXPECT_EQ(h.root().tempnumber2, c.layout);
    // With rejected pairs in the script, an empty queue shows that drawing stopped at the accepted
    // pair and not earlier.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SymbolQuestion,
    ::testing::Values(SymbolCase{{9, 4}, 1, 1, "9", "4", {"=", "<", ">"}, ">", "snumber3"},
                      SymbolCase{{9, 4}, 1, 0, "9", "4", {">", "<", "="}, ">", "snumber1"},
                      SymbolCase{{12, 3}, 0, 0, "12", "12", {">", "<", "="}, "=", "snumber3"},
                      SymbolCase{{3, 2}, 0, 2, "3", "3", {"<", "=", ">"}, "=", "snumber2"},
                      SymbolCase{{3, 2}, 2, 2, "2", "3", {"<", "=", ">"}, "<", "snumber1"},
                      SymbolCase{{12, 11}, 2, 1, "11", "12", {"=", "<", ">"}, "<", "snumber2"},
                      // equal and smaller-first pairs are drawn again
                      SymbolCase{{4, 4, 5, 7, 2, 12, 7, 5}, 1, 2, "7", "5", {"<", "=", ">"}, ">", "snumber3"}));

TEST(SymbolQuestion, HandlersQuestionAndHintPerScreen) {
    for (auto [screen, handler] : {std::pair{"Vraag10", "VerhoudingSimboolnumberclick"},
                                   std::pair{"Verhouding3", "VerhoudingVerhoudingSimboolnumberclick"}}) {
        Harness h;
        h.enter(screen);
        for (const char* t : {"snumber1", "snumber2", "snumber3"})
            EXPECT_EQ(h.el(t).listener_names(), std::vector<std::string>{handler}) << screen << " " << t;
        for (const char* t : {"snumber4", "snumber5", "snumber6"}) EXPECT_FALSE(h.el(t).has_listeners()) << t;
        EXPECT_EQ(h.text("boodskap"), "Which symbol below wil make the above statement correct?");
        EXPECT_EQ(h.root().vraagsin, h.text("boodskap"));
        EXPECT_EQ(h.root().leidraadstring, "Which number is bigger?");
    }
}

TEST(SymbolQuestion, AfrikaansTextsWhenTaalIsZero) {
    Harness h;
    h.root().taal = 0;
    h.enter("Verhouding3");
    EXPECT_EQ(h.text("boodskap"), "Watter simbool onder sal die volgende verhouding bo korrek maak?");
    EXPECT_EQ(h.root().leidraadstring, "Watter getal is groter?");
}

TEST(SymbolQuestion, HintStaysUntilTheNextQuestionAndStatementTapsDoNothing) {
    Harness h;
    h.enter("Verhouding3");
    h.tap("helpmy");
    EXPECT_EQ(h.text("boodskap"), "Which number is bigger?");
    h.tap("snumber4");
    h.tap("snumber5");
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    EXPECT_EQ(h.el("correct").alpha, 0);
    EXPECT_EQ(h.text("boodskap"), "Which number is bigger?");
    // Taps the right tile and waits out its 2000 ms delay, after which question 2 replaces the
    // hint.
    answer_right(h);
    EXPECT_EQ(h.root().number, 2);
    EXPECT_EQ(h.text("boodskap"), "Which symbol below wil make the above statement correct?");
}

// Whatever the draws, the three tiles show the three symbols once each and the statement
// holds with the right symbol only.
TEST(SymbolQuestion, EverySeedGivesATrueStatementWithOneRightTile) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Harness h;
        h.app.rnd.reseed(seed);
        h.enter("Vraag10");
        std::vector<std::string> s{h.text("snumber1"), h.text("snumber2"), h.text("snumber3")};
        // Sorting removes the layout from the comparison: in character order the symbols are <, =,
        // >.
        std::sort(s.begin(), s.end());
        ASSERT_EQ(s, (std::vector<std::string>{"<", "=", ">"}));
        const int l = std::stoi(h.text("snumber4")), r = std::stoi(h.text("snumber6"));
        ASSERT_TRUE(l >= 2 && l <= 12 && r >= 2 && r <= 12);
        const std::string truth = l > r ? ">" : l < r ? "<" : "=";
        ASSERT_EQ(h.root().santwoord, Answer(truth)) << seed;
        if (truth == "=") {
            // An equal statement repeats the greater number of its pair, and a number greater than
            // another one in 2..12 is at least 3.
            ASSERT_NE(l, 2) << seed;
        }
        // Called for the check inside it, which expects exactly one tile to match santwoord; the
        // returned name is not needed.
        right_tile(h);
    }
}

}  // namespace

}  // namespace tapsums::test::relations
