/*
 * Checks the questions that show two lengths or two masses and ask which is bigger. The unit
 * formatting is tested by itself first; the question tests then queue random draws on the harness,
 * enter a screen so that a question is generated from them, and read back the tiles, the stored
 * answer and the registers. Draws must be queued before the screen is entered, in the order in
 * which the question takes them. Further tests cover the tap handlers, the Afrikaans wording and
 * the step from a wrong tap to the next question.
 */
#include "exercises/measurement/units.h"
#include "relations_play.h"

namespace tapsums::test::relations {

namespace {

// Quantities are in the smallest unit of their kind, mm or g, and the texts are what the chosen
// unit makes of them. 10001 mm is "1000.1" in cm (divided by 10) and "10.001" in m (divided by
// 1000). A whole result has no decimal point: 10000 mm is "10 m".
struct UnitCase {
    double quantity;
    Unit unit;
    const char* value;
    const char* written;
};

class UnitFormatting : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitFormatting, ShortestDecimalThenBlankAndSymbol) {
    const auto& c = GetParam();
    EXPECT_EQ(value_in(c.quantity, c.unit), c.value);
    EXPECT_EQ(written_in(c.quantity, c.unit), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    LengthsAndMasses, UnitFormatting,
    ::testing::Values(UnitCase{987, kLengthUnits[0], "987", "987 mm"}, UnitCase{987, kLengthUnits[1], "98.7", "98.7 cm"},
                      UnitCase{987, kLengthUnits[2], "0.987", "0.987 m"}, UnitCase{5, kLengthUnits[1], "0.5", "0.5 cm"},
                      UnitCase{5, kLengthUnits[2], "0.005", "0.005 m"}, UnitCase{1, kLengthUnits[1], "0.1", "0.1 cm"},
                      UnitCase{1, kLengthUnits[2], "0.001", "0.001 m"},
                      UnitCase{10001, kLengthUnits[1], "1000.1", "1000.1 cm"},
                      UnitCase{10001, kLengthUnits[2], "10.001", "10.001 m"},
                      UnitCase{10000, kLengthUnits[2], "10", "10 m"}, UnitCase{30, kLengthUnits[1], "3", "3 cm"},
                      UnitCase{2000, kLengthUnits[2], "2", "2 m"}, UnitCase{2000, kMassUnits[1], "2", "2 kg"},
                      UnitCase{8000, kMassUnits[1], "8", "8 kg"}, UnitCase{1, kMassUnits[1], "0.001", "0.001 kg"},
                      UnitCase{10001, kMassUnits[0], "10001", "10001 g"},
                      UnitCase{10001, kMassUnits[1], "10.001", "10.001 kg"}));

// One question with forced draws: the two quantities (after any rejected equal pairs),
// then the unit code of the bigger and of the smaller one.
struct CompareCase {
    const char* screen;
    std::vector<long long> quantities;  // pairs; all but the last pair are equal
    // Codes run 0 mm, 1 cm, 2 m for lengths and 0 g, 1 kg for masses. They go with the size, not
    // with the tile: for {499, 500} and codes 2 and 0, the 500 becomes "0.5 m" on the second tile
    // and the 499 stays in mm on the first.
    int unit_bigger, unit_smaller;
    const char* text1;
    const char* text2;
    const char* right;  // the tile that holds the bigger quantity
};

class CompareQuestion : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareQuestion, TilesAnswerAndRegisters) {
    const auto& c = GetParam();
    // These two screens compare lengths, the other two in the table masses; the flag picks the
    // range of unit codes, the tile names and the question.
    const bool longer = std::string(c.screen) == "Vraag8" || std::string(c.screen) == "Verhouding1";
    Harness h;
    // The arguments of draw_for after the value are a low end and a span, so 1 and 10000 reach up
    // to 10001, a value the cases use.
    for (long long q : c.quantities) h.draws({draw_for(q, 1, 10000)});
    const long long last = longer ? 2 : 1;
    h.draws({draw_for(c.unit_bigger, 0, last), draw_for(c.unit_smaller, 0, last)});
    h.enter(c.screen);

    const std::string t1 = longer ? "tnumber1" : "number1", t2 = longer ? "tnumber2" : "number2";
    EXPECT_EQ(h.text(t1), c.text1);
    EXPECT_EQ(h.text(t2), c.text2);
    // The answer is stored as the printed text of the right tile, unit included, not as a number
    // or a tile index.
    EXPECT_EQ(h.root().santwoord, Answer(std::string(h.text(c.right))));
    EXPECT_EQ(right_tile(h), c.right);
    EXPECT_EQ(h.text("boodskap"), longer ? "What is longer?" : "What is heavier?");
    EXPECT_EQ(tile_names(h), (std::vector<std::string>{t1, t2}));
    const auto n = c.quantities.size();
    // The registers keep the accepted pair in the order drawn, not by size: {50, 50, 7, 7, 30,
    // 2000} leaves 30 and 2000. A case needs at least two quantities, or n - 2 wraps around.
    EXPECT_EQ(h.root().tempnommer1, double(c.quantities[n - 2]));
    EXPECT_EQ(h.root().tempnommer2, double(c.quantities[n - 1]));
    EXPECT_EQ(h.root().tempnommer3, c.unit_bigger);
    EXPECT_EQ(h.root().tempnommer4, c.unit_smaller);
    // An empty queue shows that an equal pair costs two draws and no unit codes: three pairs and
    // one set of codes take 6 + 2 = 8 draws.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompareQuestion,
    ::testing::Values(
        // 0.9 cm (9 mm) is longer than 8 mm
        CompareCase{"Vraag8", {9, 8}, 1, 0, "0.9 cm", "8 mm", "tnumber1"},
        // 0.5 m against 499 mm: the smaller printed number is right
        CompareCase{"Vraag8", {499, 500}, 2, 0, "499 mm", "0.5 m", "tnumber2"},
        CompareCase{"Verhouding1", {10001, 1}, 1, 2, "1000.1 cm", "0.001 m", "tnumber1"},
        CompareCase{"Verhouding1", {1, 10001}, 2, 1, "0.1 cm", "10.001 m", "tnumber2"},
        CompareCase{"Vraag8", {987, 5}, 2, 1, "0.987 m", "0.5 cm", "tnumber1"},
        // equal pairs are drawn again, both of them
        CompareCase{"Vraag8", {50, 50, 7, 7, 30, 2000}, 2, 1, "3 cm", "2 m", "tnumber2"},
        // 1 kg (1000 g) is heavier than 999 g
        CompareCase{"Vraag9", {999, 1000}, 1, 0, "999 g", "1 kg", "number2"},
        CompareCase{"Vraag9", {10001, 1}, 1, 1, "10.001 kg", "0.001 kg", "number1"},
        CompareCase{"Verhouding2", {8000, 1}, 1, 0, "8 kg", "1 g", "number1"},
        CompareCase{"Verhouding2", {400, 400, 5, 10001}, 0, 1, "0.005 kg", "10001 g", "number2"}));

struct CompareScreen {
    const char* screen;
    const char* tile1;
    const char* tile2;
    const char* handler;
};

class CompareHandlers : public ::testing::TestWithParam<CompareScreen> {};

// No draws are forced here, so the checks have to hold for whatever quantities come up.
TEST_P(CompareHandlers, BothTilesAnswerUnderTheInstanceName) {
    const auto& c = GetParam();
    Harness h;
    h.enter(c.screen);
    EXPECT_EQ(tile_names(h), (std::vector<std::string>{c.tile1, c.tile2}));
    for (const char* t : {c.tile1, c.tile2}) {
        EXPECT_EQ(h.el(t).listener_names(), std::vector<std::string>{c.handler}) << t;
        EXPECT_NE(h.el(t).child("textnumber"), nullptr);
    }
    // Unequal quantities print different numbers in the same unit, and different units end in
    // different symbols, so the two texts cannot match.
    EXPECT_NE(h.text(c.tile1), h.text(c.tile2));
}

INSTANTIATE_TEST_SUITE_P(
    Instances, CompareHandlers,
    ::testing::Values(CompareScreen{"Vraag8", "tnumber1", "tnumber2", "WatIsLangernumberclick"},
                      CompareScreen{"Vraag9", "number1", "number2", "WatIsSwaardernumberclick"},
                      CompareScreen{"Verhouding1", "tnumber1", "tnumber2", "VerhoudingWatIsLangernumberclick"},
                      CompareScreen{"Verhouding2", "number1", "number2", "WatIsLangerVerhoudingnumberclick"}));

TEST(CompareQuestion, AfrikaansQuestionsWhenTaalIsZero) {
    Harness h;
    // The language is set before entering, because the wording is written when the question is
    // generated.
    h.root().taal = 0;
    h.enter("Vraag8");
    EXPECT_EQ(h.text("boodskap"), "Wat is langer?");
    h.enter("Verhouding2");
    EXPECT_EQ(h.text("boodskap"), "Wat is swaarder?");
}

TEST(CompareQuestion, WrongTapLeavesTheQuestionAndRightTapAsksTheNext) {
    Harness h;
    // Both questions are queued at the start, since the second is generated inside the wait after
    // the right tap.
    h.draws({draw_for(9, 1, 10000), draw_for(8, 1, 10000), draw_for(1, 0, 2), draw_for(0, 0, 2)});
    h.draws({draw_for(2000, 1, 10000), draw_for(30, 1, 10000), draw_for(2, 0, 2), draw_for(1, 0, 2)});
    h.enter("Verhouding1");
    h.tap("tnumber2");  // "8 mm"
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.wait(1000);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    // Had the wrong tap generated a new question, it would have used up the second set of draws
    // and this tile would read "2 m".
    EXPECT_EQ(h.text("tnumber1"), "0.9 cm");
    EXPECT_TRUE(h.el("tnumber1").has_listener("VerhoudingWatIsLangernumberclick"));
    h.tap("tnumber1");
    EXPECT_EQ(h.el("correct").alpha, 1);
    // The handler comes off with the right tap, so another tap during the wait does not reach it.
    EXPECT_FALSE(h.el("tnumber1").has_listener("VerhoudingWatIsLangernumberclick"));
    h.wait(2000);
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "2");
    EXPECT_EQ(h.text("tnumber1"), "2 m");
    EXPECT_EQ(h.text("tnumber2"), "3 cm");
    EXPECT_EQ(h.root().santwoord, Answer(std::string("2 m")));
}

}  // namespace

}  // namespace tapsums::test::relations
