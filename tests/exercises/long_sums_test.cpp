// The guided long multiplication on its scrolling work sheet.
#include "exercises/long_sums_play.h"

namespace tapsums::test {

namespace {

// The message is matched whole, so the tests that compare against kAsk also pin its spacing and
// the missing full stop.
const char* const kAsk = "What is the answer for the question mark (?)";

// Enters a long-multiplication screen with the factors forced.
void enter_sum(SumPlayer& p, const std::string& screen, int a, int b) {
    // The draws are queued before the screen opens, because entering already shows the factors and
    // asks step 1. The order is units then tens of `a`, then units and tens of `b`: 47 x 86 queues
    // 7, 4, 6, 8. `digit` covers 1 to 9, so a factor needs two nonzero digits; 40 would not fit.
    p.draws({digit(a % 10), digit(a / 10), digit(b % 10), digit(b / 10)});
    p.enter(screen);
}

// Draws for the factors of the next sum.
void force_next(SumPlayer& p, int a, int b) { p.draws({digit(a % 10), digit(a / 10), digit(b % 10), digit(b / 10)}); }

// Column 1 is the units cell, so counting down from `columns` gives the digits in reading order.
// The name is row then column, so row 4, column 3 reads "l43". The brackets keep an empty cell
// "[]" apart from a written zero "[0]".
std::string row(SumPlayer& p, int r, int columns) {
    std::string s;
    for (int c = columns; c >= 1; --c) s += "[" + p.at("l" + std::to_string(r * 10 + c)) + "]";
    return s;
}

// A sum takes 13 right answers, so this must start at step 1. It returns when the last 2000 ms
// overlay has run out, which is the start of the pause, or the next screen if that was the last
// sum. A caller that wants another sum must still wait out the 10000 ms pause.
void play_sum(SumPlayer& p) {
    for (int step = 0; step < 13; ++step) p.answer_right();
}

}  // namespace

TEST(LongMultiplication, EnteringShowsOnlyTheFactorsAndTheFirstQuestion) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    EXPECT_EQ(p.counter(), "0");
    // Two is the number of sums Vraag15 asks before it moves on;
    // LastSumEndsTheTestScreenWithoutMessageOrPause plays both.
    EXPECT_EQ(p.el("LCounter").child("counterOut")->label_text(), "2");
    EXPECT_EQ(p.scroll(), 0);
    EXPECT_EQ(p.message(), kAsk);
    EXPECT_EQ(p.root().leidraadstring, "What is 7 X 6 =??");
    std::vector<std::string> shown;
    // Cell names such as "l11" have three characters, so the size check keeps other children out.
    // The alpha is cut to four characters, so 0.250000 becomes "0.25" and 1.000000 becomes "1.00".
    for (auto& c : p.sheet().children())
        if (c->text && c->name.size() == 3 && c->alpha > 0 && !c->text->text.empty())
            shown.push_back(c->name + "=" + c->text->text + "@" + std::to_string(c->alpha).substr(0, 4));
    // Step 1 multiplies units by units, 7 x 6, so those digits are bright and the tens digits 4
    // and 8 wait at a quarter alpha. The fifth entry is the asked cell with its question mark.
    EXPECT_EQ(shown, (std::vector<std::string>{"l11=7@1.00", "l12=4@0.25", "l21=6@1.00", "l22=8@0.25", "l31=?@1.00"}));
    // Every result cell is hidden and holds the placeholder 0.
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(p.at("l5" + std::to_string(c)), "0");
    EXPECT_EQ(p.root().langl1.size(), 4u);
    // Row 5 has one cell more than the other rows, for the ten-thousands column.
    EXPECT_EQ(p.root().langl5.size(), 5u);
    EXPECT_TRUE(p.root().langl6.empty());
    EXPECT_EQ(p.root().langs4.size(), 4u);
}

// One sum, step by step: what each step asks, where, and with which texts.
TEST(LongMultiplication, EveryStepOfASumAsksItsCellWithItsTexts) {
    // What must hold while a step is being asked, before its right tile is tapped. `right` is text
    // because the answer is compared with the tiles' texts.
    struct Step {
        const char* asked;
        float scroll;
        const char* message;
        const char* hint;
        const char* right;
    };
    // Steps 1 to 3 multiply 47 by 6: 42 writes 2 and carries 4, then 4 + 24 = 28 fills the tens
    // and hundreds. Steps 4 to 6 multiply by 8, one column to the left: 56 writes 6 and carries 5,
    // then 5 + 32 = 37. Steps 7 to 13 add the columns of 282 and 3760 at scroll 100, with a carry
    // question between columns. Texts are compared exactly, so the "?." of step 2 and the "?" of
    // step 5 are distinct expectations.
    const Step steps[] = {
        {"l31", 0, kAsk, "What is 7 X 6 =??", "42"},
        {"s12", 0, "How much do we carry over to the second digit?.", "Is 7 X 6 >9", "4"},
        {"l32", 0, kAsk, "What is 4 + 4 X 6 =??", "28"},
        {"l42", 0, kAsk, "What is 7 X 8 =??", "56"},
        {"s12", 0, "How much do we carry over to the second digit?", "Is 7 X 8 >9", "5"},
        {"l43", 0, kAsk, "What is 5 + 4 X 8 =??", "37"},
        {"l51", 100, kAsk, "What is 2 + 0 =??", "2"},
        {"s32", 100, "How much do we carry over to the second digit?", "Is 2 + 0 >9", "0"},
        {"l52", 100, kAsk, "What is 0 + 8 + 6 =??", "14"},
        {"s33", 100, "How much do we carry over to the third digit?", "Is 0 + 8 + 6 >9??", "1"},
        {"l53", 100, kAsk, "What is 1 + 2 + 7 =??", "10"},
        {"s34", 100, "How much do we carry over to the fourth digit?", "Is 1 + 2 + 7 >9", "1"},
        {"l54", 100, kAsk, "What is 1 + 0 + 3 =??", "4"},
    };
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        EXPECT_EQ(p.at(s.asked), "?");
        EXPECT_EQ(p.alpha(s.asked), 1);
        EXPECT_EQ(p.scroll(), s.scroll);
        EXPECT_EQ(p.message(), s.message);
        EXPECT_EQ(p.root().leidraadstring, s.hint);
        EXPECT_EQ(p.answer(), s.right);
        // This also waits out the overlay, so the next turn of the loop finds the following step
        // already asked.
        p.answer_right();
    }
    // The thousands cell of row 3 has no digit of its own and ends up as 0, while row 4 starts
    // with the 0 that shifts it one column. In row 5 the leading 0 is the placeholder of l55,
    // which `row` reads even though the cell is hidden.
    EXPECT_EQ(row(p, 3, 4), "[0][2][8][2]");
    EXPECT_EQ(row(p, 4, 4), "[3][7][6][0]");
    EXPECT_EQ(row(p, 5, 5), "[0][4][0][4][2]");
    EXPECT_EQ(p.message(), "The answer is 4042");
}

TEST(LongMultiplication, AfrikaansTextsWhenTaalIsZero) {
    SumPlayer p;
    // The language is set before entering, since the first step's message and hint are made on
    // entry.
    p.root().taal = 0;
    enter_sum(p, "Vraag15", 47, 86);
    std::vector<std::pair<std::string, std::string>> seen;
    for (int step = 0; step < 13; ++step) {
        // Message and hint are saved before the tap, so `seen[n]` belongs to step n + 1;
        // `seen[6]`, for instance, is step 7, the units column sum.
        seen.emplace_back(p.message(), p.root().leidraadstring);
        p.answer_right();
    }
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"Wat is die anwoord vir die vraagteken (?)",
                                                             "Wat is 7 X 6 =??"}));
    EXPECT_EQ(seen[1].first, "Hoeveel dra ons oor na die twee syfer?");
    EXPECT_EQ(seen[2].second, "Wat is 4 + 4 X 6 =??");
    EXPECT_EQ(seen[4].first, "Hoeveel dra ons oor na die twee syfer?");
    EXPECT_EQ(seen[6], (std::pair<std::string, std::string>{"Gee die regte antwoord vir die vraagteken.",
                                                             "Wat is 2 + 0 =??"}));
    EXPECT_EQ(seen[7].first, "Hoeveel dra ons oor na die tweede syfer.");
    EXPECT_EQ(seen[9].first, "Hoeveel dra ons oor na die derde syfer?");
    EXPECT_EQ(seen[11].first, "Hoeveel dra ons oor na die vierde syfer.");
    EXPECT_EQ(seen[12].second, "Wat is 1 + 0 + 3 =??");
    EXPECT_EQ(p.message(), "Die antwoord is 4042");
}

namespace {

// One forced sum with everything it must produce. The row strings use the bracketed form of `row`,
// so a "[]" in them demands an empty cell rather than a 0.
struct SumCase {
    int a, b;
    std::vector<std::string> rights;  // steps 1 to 13
    const char* row3;
    const char* row4;
    const char* row5;
    const char* hundreds_hint;  // step 11
    const char* thousands_hint; // step 13
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case as "11
// x 91" instead of dumping its bytes.
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.a << " x " << c.b; }

class ForcedSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(ForcedSum, ReproducesEveryStepAndTheProduct) {
    const auto& c = GetParam();
    SumPlayer p;
    enter_sum(p, "Maal1", c.a, c.b);
    std::vector<std::string> rights;
    std::vector<std::string> hints;
    for (int step = 0; step < 13; ++step) {
        // The answer and hint are read before answering, because answer_right moves on to the next
        // step and replaces both.
        rights.push_back(p.answer());
        hints.push_back(p.root().leidraadstring);
        p.answer_right();
    }
    EXPECT_EQ(rights, c.rights);
    // Indexes start at 0, so 10 and 12 are steps 11 and 13, the hundreds and thousands sums. These
    // are where an empty cell has to enter the hint as 0.
    EXPECT_EQ(hints[10], c.hundreds_hint);
    EXPECT_EQ(hints[12], c.thousands_hint);
    EXPECT_EQ(row(p, 3, 4), c.row3);
    EXPECT_EQ(row(p, 4, 4), c.row4);
    EXPECT_EQ(row(p, 5, 5), c.row5);
    EXPECT_EQ(p.message(), "The answer is " + std::to_string(c.a * c.b));
    // Two-digit factors give at most 99 x 99 = 9801, so the fifth column is never needed.
    EXPECT_EQ(p.alpha("l55"), 0) << "the ten-thousands cell stays hidden";
}

// In 11 x 91 the products are 11 and 990. The columns give 1 + 0 = 1, then 0 + 1 + 9 = 10 with
// carry 1, then 1 + 0 + 9 = 10 with carry 1, and last 1 + 0 + 0 = 1, where the empty l44 counts as
// 0. Row 5 then reads 01001.
INSTANTIATE_TEST_SUITE_P(
    Sums, ForcedSum,
    ::testing::Values(
        // no carry anywhere; the three-digit second partial product 110 leaves l44 empty,
        // and the empty hundreds cell of row 3 gets its 0
        SumCase{11, 11, {"1", "0", "1", "1", "0", "1", "1", "0", "2", "0", "1", "0", "0"}, "[0][0][1][1]",
                "[][1][1][0]", "[0][0][1][2][1]", "What is 0 + 0 + 1 =??", "What is 0 + 0 + 0 =??"},
        // every product carries
        SumCase{99, 99, {"81", "8", "89", "81", "8", "89", "1", "0", "10", "1", "18", "1", "9"}, "[0][8][9][1]",
                "[8][9][1][0]", "[0][9][8][0][1]", "What is 1 + 8 + 9 =??", "What is 1 + 0 + 8 =??"},
        // an empty hundreds cell of row 3 gets 0; carries out of the tens and hundreds
        SumCase{11, 91, {"1", "0", "1", "9", "0", "9", "1", "0", "10", "1", "10", "1", "1"}, "[0][0][1][1]",
                "[][9][9][0]", "[0][1][0][0][1]", "What is 1 + 0 + 9 =??", "What is 1 + 0 + 0 =??"},
        // a product of exactly 10 writes 0 and carries 1; a column sum of 0
        SumCase{15, 12, {"10", "1", "3", "5", "0", "1", "0", "0", "8", "0", "1", "0", "0"}, "[0][0][3][0]",
                "[][1][5][0]", "[0][0][1][8][0]", "What is 0 + 0 + 1 =??", "What is 0 + 0 + 0 =??"}));

// The bright pair is the pair being multiplied: a0 and b0 in step 1, a1 and b0 in step 3, a0 and
// b1 in step 4, a1 and b1 in step 6. Carry steps 2 and 5 keep the pair of the product before them.
// In step 3 b1 is hidden altogether, not just dimmed.
TEST(LongMultiplication, FactorDigitsBrightenAndDimStepByStep) {
    // alphas of l12 (a1), l11 (a0), l22 (b1), l21 (b0) at steps 1 to 6
    const float expected[6][4] = {{0.25f, 1, 0.25f, 1}, {0.25f, 1, 0.25f, 1}, {1, 0.25f, 0, 1},
                                  {0.25f, 1, 1, 0.25f}, {0.25f, 1, 1, 0.25f}, {1, 0.25f, 1, 0.25f}};
    SumPlayer p;
    enter_sum(p, "Vraag15", 99, 99);
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step + 1);
        EXPECT_EQ(p.alpha("l12"), expected[step][0]);
        EXPECT_EQ(p.alpha("l11"), expected[step][1]);
        EXPECT_EQ(p.alpha("l22"), expected[step][2]);
        EXPECT_EQ(p.alpha("l21"), expected[step][3]);
        p.answer_right();
    }
}

// Both multiplications share the one carry cell s12, so it must be emptied between them. With 99 x
// 99 both unit products are 81 and both carries are 8, so the blank at step 4 is what shows that
// the second 8 was written anew.
TEST(LongMultiplication, TheCarryCellHoldsEachCarryInTurn) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 99, 99);
    p.answer_right();  // step 1
    // The tap is made without the wait of answer_right, to look at the cell while the overlay is
    // still up.
    p.tap(p.right_tile());
    EXPECT_EQ(p.at("s12"), "8") << "the carry is written at the right tap";
    p.wait(2000);
    EXPECT_EQ(p.at("s12"), "8");  // step 3 reads it
    p.answer_right();
    EXPECT_EQ(p.at("s12"), "");  // step 4 empties it
    EXPECT_EQ(p.alpha("s12"), 0.25f);
    p.answer_right();
    EXPECT_EQ(p.at("s12"), "?");  // step 5 asks the next carry
    p.answer_right();
    EXPECT_EQ(p.at("s12"), "8");
}

// Step 9 adds the tens column: the carry s32, the digits l32 and l42, and the asked cell l52 are
// bright. Cells of the other columns and the used factors fall to a quarter alpha, but the
// finished result l51 stays at full alpha with its 2.
TEST(LongMultiplication, ColumnSumDimsTheSheetButKeepsResults) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    for (int step = 0; step < 8; ++step) p.answer_right();  // to step 9, the tens column
    for (const char* dim : {"l11", "l12", "l21", "l22", "l31", "l41", "l43", "l44", "s12", "s31", "s41"})
        EXPECT_EQ(p.alpha(dim), 0.25f) << dim;
    for (const char* active : {"s32", "l32", "l42", "l52", "l51"}) EXPECT_EQ(p.alpha(active), 1) << active;
    EXPECT_EQ(p.at("l51"), "2");
}

// `step` counts from 1, `k` is the forced arrangement from 0 to 2, and `tiles` lists the texts of
// snumber1 to snumber3.
struct TileCase {
    int a, b;
    int step;
    int k;
    std::vector<std::string> tiles;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.a << " x " << c.b << " step " << c.step << " k " << c.k; }

class TileSets : public ::testing::TestWithParam<TileCase> {};

}  // namespace

TEST_P(TileSets, RightAnswerStandsOnTileKPlusOne) {
    const auto& c = GetParam();
    SumPlayer p;
    // The queue must match the order in which the screen draws: four factor digits, then one
    // arrangement for each step asked. For step 2 with k = 0 that is 9, 9, 9, 9, arrangement 1,
    // arrangement 0. The earlier steps may use any arrangement, since answer_right finds the tile
    // by its text.
    force_next(p, c.a, c.b);
    for (int s = 1; s < c.step; ++s) p.draws({arrangement(1)});
    p.draws({arrangement(c.k)});
    p.enter("Vraag15");
    for (int s = 1; s < c.step; ++s) p.answer_right();
    EXPECT_EQ(p.tiles(), c.tiles);
}

// With wrong answers listed as (first, second), k = 0 gives right, first, second; k = 1 gives
// second, right, first; and k = 2 gives second, first, right. For 81 with (80, 83), k = 1 is
// therefore 83, 81, 80. A column sum of 0 uses R - 1 as it is, so a tile shows -1.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, TileSets,
    ::testing::Values(  // (R-1, R+2): 99 x 99 asks 81 first
        TileCase{99, 99, 1, 0, {"81", "80", "83"}}, TileCase{99, 99, 1, 1, {"83", "81", "80"}},
        TileCase{99, 99, 1, 2, {"83", "80", "81"}},
        // (R+1, 0): the carry 8
        TileCase{99, 99, 2, 0, {"8", "9", "0"}}, TileCase{99, 99, 2, 1, {"0", "8", "9"}},
        TileCase{99, 99, 2, 2, {"0", "9", "8"}},
        // (R+1, R+2): the carry out of the units column is always 0
        TileCase{47, 86, 8, 0, {"0", "1", "2"}}, TileCase{47, 86, 8, 2, {"2", "1", "0"}},
        // a column sum of 0
        TileCase{15, 12, 7, 0, {"0", "-1", "2"}}));

TEST(LongMultiplication, AZeroCarryShowsTwoRightZeroTiles) {
    SumPlayer p;
    // For 11 x 11, step 2 asks a carry of 0 and its wrong answers are 0 + 1 and a plain 0.
    // Arrangement 1 puts that second 0 on the first tile and the right one on the middle tile,
    // giving 0, 0, 1.
    p.draws({digit(1), digit(1), digit(1), digit(1), arrangement(0), arrangement(1)});
    p.enter("Vraag15");
    p.answer_right();
    ASSERT_EQ(p.tiles(), (std::vector<std::string>{"0", "0", "1"}));
    p.tap("snumber1");
    EXPECT_EQ(p.el("correct").x, p.el("snumber1").x);
    p.wait(2000);
    EXPECT_EQ(p.at("s12"), "0");
    EXPECT_EQ(p.at("l32"), "?") << "the tap on the first 0 tile was right";

    // A fresh player is needed because the first has already answered the step. The tile is named
    // directly, since right_tile would return snumber1 again.
    SumPlayer q;
    q.draws({digit(1), digit(1), digit(1), digit(1), arrangement(0), arrangement(1)});
    q.enter("Vraag15");
    q.answer_right();
    q.tap("snumber2");
    EXPECT_EQ(q.el("correct").alpha, 1);
    EXPECT_EQ(q.el("correct").x, q.el("snumber2").x) << "the overlay covers the tile tapped";
}

TEST(LongMultiplication, WrongTapShowsIncorrectForOneSecondAndChangesNothing) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    // Moving to step 2 first makes the counter 1, so an unwanted change of the counter or a return
    // to step 1 would show.
    p.answer_right();
    const auto before_hint = p.root().leidraadstring;
    const auto wrong = p.wrong_tile();
    p.tap(wrong);
    EXPECT_EQ(p.el("incorrect").alpha, 1);
    EXPECT_EQ(p.el("incorrect").x, p.el(wrong).x);
    EXPECT_EQ(p.el("incorrect").w, p.el(wrong).w);
    EXPECT_EQ(p.at("s12"), "?");
    // 999 ms and then 1 ms pin the end of the overlay to exactly 1000 ms after the tap.
    p.wait(999);
    EXPECT_EQ(p.el("incorrect").alpha, 1);
    p.wait(1);
    EXPECT_EQ(p.el("incorrect").alpha, 0);
    // The overlay goes back to x 0 as well as fading out, so it no longer lies over the tile.
    EXPECT_EQ(p.el("incorrect").x, 0);
    EXPECT_EQ(p.at("s12"), "?");
    EXPECT_EQ(p.counter(), "1");
    EXPECT_EQ(p.root().leidraadstring, before_hint);
    p.answer_right();  // the same step still answers
    EXPECT_EQ(p.at("l32"), "?");
}

TEST(LongMultiplication, TapsDuringTheCorrectOverlayDoNothing) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    const auto right = p.right_tile();
    // The overlay needs to be up for what follows, so this taps without the 2000 ms wait of
    // answer_right.
    p.tap(right);
    EXPECT_EQ(p.el("correct").alpha, 1);
    EXPECT_EQ(p.el("correct").x, p.el(right).x);
    EXPECT_EQ(p.el("correct").w, p.el(right).w);
    for (const char* t : {"snumber1", "snumber2", "snumber3"}) {
        // The handlers come off at the right tap, which is why the further taps can neither raise
        // the incorrect overlay nor count twice.
        EXPECT_TRUE(p.el(t).listener_names().empty());
        p.tap(t);
    }
    EXPECT_EQ(p.el("incorrect").alpha, 0);
    EXPECT_EQ(p.counter(), "0");
    p.wait(2000);
    EXPECT_EQ(p.el("correct").alpha, 0);
    EXPECT_EQ(p.el("correct").x, 0);
    // The counter moves when the overlay ends, not at the tap: it was still 0 just before the
    // wait.
    EXPECT_EQ(p.counter(), "1");
    EXPECT_EQ(p.at("s12"), "?");
}

// Only the current step's handler is on the tiles, under the screen's own names.
TEST(LongMultiplication, EachStepAttachesOnlyItsOwnNamedHandler) {
    // Names are in step order, so the loop below walks one entry for each answer given.
    const std::vector<std::string> vraag = {
        "MaalSomnumberclick",         "MaalSomCarrynumberclick",     "MaalSom1numberclick",
        "MaalSom2numberclick",        "MaalSom2Carrynumberclick",    "MaalSom3numberclick",
        "MaalOptelSom1numberclick",   "MaalOptelSom1Carrynumberclick", "MaalOptelSom2numberclick",
        "MaalOptelSom2Carrynumberclick", "MaalOptelSom3numberclick", "MaalOptelSom3Carrynumberclick",
        "MaalOptelSom4numberclick"};
    const std::vector<std::string> maal = {
        "MaalSomMaalnumberclick",     "MaalSomMaalCarrynumberclick", "MaalSomMaal1numberclick",
        "MaalSomMaal2numberclick",    "MaalSomMaal2Carrynumberclick", "MaalSomMaal3numberclick",
        "MaalSomOptel1numberclick",   "MaalSomOptel1Carrynumberclick", "MaalSomOptel2numberclick",
        "MaalSomOptel2Carrynumberclick", "MaalSomOptel3numberclick", "MaalSomOptel3Carrynumberclick",
        "MaalSomOptel4numberclick"};
    // The factors are left to chance here, as handler names do not depend on them and right_tile
    // works for any sum. Comparing the whole listener list with a single name also fails if the
    // handler of an earlier step was left on a tile.
    for (auto [screen, names] : {std::pair{"Vraag15", &vraag}, std::pair{"Maal1", &maal}}) {
        SumPlayer p;
        p.enter(screen);
        for (auto& name : *names) {
            for (const char* t : {"snumber1", "snumber2", "snumber3"})
                EXPECT_EQ(p.el(t).listener_names(), std::vector<std::string>{name}) << screen;
            p.answer_right();
        }
    }
}

TEST(LongMultiplication, HelpShowsTheStepsHintUntilTheNextStep) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 47, 86);
    EXPECT_TRUE(p.el("helpmy").has_listener("lfhelpmy_MouseClickHandler_6"));
    // The help button puts the hint in the message field, and the next step overwrites it with its
    // own message.
    p.tap("helpmy");
    EXPECT_EQ(p.message(), "What is 7 X 6 =??");
    p.answer_right();
    EXPECT_EQ(p.message(), "How much do we carry over to the second digit?.");
}

// Counter, pause and the next sum on Maal1; the screen ends at once after its third sum.
TEST(LongMultiplication, SumsCountPauseAndFinishTheScreen) {
    SumPlayer p;
    enter_sum(p, "Maal1", 47, 86);
    EXPECT_EQ(p.counter(), "0");
    // The counter shows the sum being worked on: it goes from 0 to 1 with the first answer of the
    // screen, holds through step 12, and goes to 2 once step 13 is done.
    p.answer_right();
    EXPECT_EQ(p.counter(), "1");
    for (int step = 1; step < 12; ++step) p.answer_right();
    EXPECT_EQ(p.counter(), "1");
    p.tap(p.right_tile());
    p.wait(2000);
    EXPECT_EQ(p.counter(), "2");
    EXPECT_EQ(p.root().number, 2);
    EXPECT_EQ(p.root().answered, 0);
    EXPECT_EQ(p.message(), "The answer is 4042");
    // The pause: no tile answers, the help shows step 13's hint, the sheet keeps the sum.
    for (const char* t : {"snumber1", "snumber2", "snumber3"}) EXPECT_TRUE(p.el(t).listener_names().empty());
    p.tap("helpmy");
    EXPECT_EQ(p.message(), "What is 1 + 0 + 3 =??");
    // The new factors are drawn when the pause ends, so they can be queued at any moment before
    // that.
    force_next(p, 11, 11);
    // The pause is 10000 ms, counted from the end of the last overlay. One millisecond earlier the
    // old sum, its scroll position and the resting tiles must still be there.
    p.wait(9999);
    EXPECT_EQ(p.at("l54"), "4");
    EXPECT_EQ(p.scroll(), 100);
    // Through the pause the tiles show that they rest.
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        EXPECT_EQ(p.el(t).look.border, art().look("resting").border) << t;
    p.wait(1);
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        EXPECT_EQ(p.el(t).look.border, art().look("tile").border) << t;
    // The next sum opens on the same sheet, cleared and scrolled to the top.
    EXPECT_EQ(p.scroll(), 0);
    EXPECT_EQ(p.at("l11"), "1");
    // Row 5 cells go back to their hidden placeholder 0, while the other result and carry cells go
    // back to empty text.
    EXPECT_EQ(p.at("l54"), "0");
    EXPECT_EQ(p.alpha("l54"), 0);
    for (const char* gone : {"l32", "l42", "l43", "l44", "s32", "s33", "s34", "s12"}) {
        EXPECT_EQ(p.at(gone), "") << gone;
        EXPECT_EQ(p.alpha(gone), 0) << gone;
    }
    EXPECT_EQ(p.message(), kAsk);
    EXPECT_EQ(p.counter(), "2");
    // Each sum's lists hold that sum's cells alone.
    for (auto* list : {&p.root().langl1, &p.root().langl2, &p.root().langl3, &p.root().langl4, &p.root().langs1,
                       &p.root().langs2, &p.root().langs3, &p.root().langs4})
        EXPECT_EQ(list->size(), 4u);
    ASSERT_EQ(p.root().langl5.size(), 5u);
    // The list must point into the current sheet, with the units cell first.
    EXPECT_EQ(p.root().langl5[0].get(), p.root().level1.get()->child("l51"));
    play_sum(p);
    EXPECT_EQ(p.counter(), "3");
    // The third sum starts after this second pause. Its factors are not forced, which does not
    // matter to play_sum.
    p.wait(10000);
    play_sum(p);
    EXPECT_EQ(p.root().current_screen(), "Maal2") << "the screen ends at once after its last sum";
}

TEST(LongMultiplication, LastSumEndsTheTestScreenWithoutMessageOrPause) {
    SumPlayer p;
    enter_sum(p, "Vraag15", 11, 11);
    play_sum(p);
    p.wait(10000);
    EXPECT_EQ(p.root().current_screen(), "Vraag15");
    // The second sum is stopped one tap short, so that the last overlay can be timed: at 1999 ms
    // Vraag15 is still up, at 2000 ms Vraag16 is, with no 10000 ms pause between.
    for (int step = 0; step < 12; ++step) p.answer_right();
    p.tap(p.right_tile());
    p.wait(1999);
    EXPECT_EQ(p.root().current_screen(), "Vraag15");
    p.wait(1);
    EXPECT_EQ(p.root().current_screen(), "Vraag16");
}

class LeavingMidway : public ::testing::TestWithParam<int> {};

// Leaving by the exit button mid-step (0), in the 2000 ms after a right tap (1), in the
// 1000 ms after a wrong one (2) or in the pause (3): nothing acts afterwards, and entering
// again shows a new sheet at the top whose lists hold only its own cells.
TEST_P(LeavingMidway, NothingActsAfterwardsAndTheNextEntryIsFresh) {
    SumPlayer p;
    p.enter("Maal1");
    // Eight answers lead to step 9, where the sheet is scrolled to 100 and several cells are
    // filled. Without that, the later checks for scroll 0 and a clean sheet would prove little.
    for (int step = 0; step < 8; ++step) p.answer_right();
    if (GetParam() == 1) p.tap(p.right_tile());
    if (GetParam() == 2) p.tap(p.wrong_tile());
    if (GetParam() == 3) {
        // Steps 9 to 13 finish the sum, and the counter at 2 confirms that the pause has begun.
        for (int step = 8; step < 13; ++step) p.answer_right();
        ASSERT_EQ(p.counter(), "2");
    }
    Element* old_sheet = p.root().level1.get();
    Element& tx = p.el("tx");
    EXPECT_TRUE(tx.scroll->drag_enabled);
    p.tap("exitButtonToets");
    EXPECT_EQ(p.root().current_screen(), "Keuse");
    EXPECT_EQ(p.root().level1.get(), nullptr) << "the sheet left with its screen";
    // A delay of the old screen still pending here could fire later and act on cells that are
    // gone.
    EXPECT_EQ(p.app.sched.pending_screen_delays(), 0u);
    const auto requests = p.requests();
    // 20000 ms is longer than the 1000, 2000 and 10000 ms delays put together, so a timer that
    // survived the exit would have run by now.
    p.wait(20000);
    EXPECT_EQ(p.root().current_screen(), "Keuse");
    EXPECT_EQ(p.requests(), requests);

    p.tap("maal");
    ASSERT_EQ(p.root().current_screen(), "Maal1");
    EXPECT_NE(p.root().level1.get(), old_sheet);
    EXPECT_EQ(p.scroll(), 0);
    EXPECT_EQ(p.counter(), "0");
    EXPECT_EQ(p.message(), kAsk);
    EXPECT_EQ(p.at("l31"), "?");
    EXPECT_EQ(p.at("l51"), "0");
    // The size check catches handles kept from the first visit, and the parent check makes sure
    // the four that remain belong to the new sheet.
    for (auto* list : {&p.root().langl1, &p.root().langl2, &p.root().langl3, &p.root().langl4, &p.root().langs1,
                       &p.root().langs2, &p.root().langs3, &p.root().langs4}) {
        ASSERT_EQ(list->size(), 4u);
        for (auto& h : *list) EXPECT_EQ(h->parent(), p.root().level1.get());
    }
    EXPECT_EQ(p.root().langl5.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingMidway, ::testing::Values(0, 1, 2, 3));

// At both scroll positions the cells a step works with are in view, and the factors never
// scroll away; during the pause the whole finished sum is in view.
TEST(LongMultiplication, EveryStepsCellsAndTheFactorsStayInView) {
    SumPlayer p;
    enter_sum(p, "Maal1", 99, 99);  // every digit cell of the sheet gets a value
    for (int step = 1; step <= 13; ++step) {
        // out_of_view(1) names the texts at full alpha that are cut off, so an empty string means
        // none are. It skips dimmed cells, which is why the factors, often at a quarter alpha, are
        // checked by name in the loop below.
        EXPECT_EQ(p.out_of_view(1), "") << "step " << step << " at scroll " << p.scroll();
        for (const char* f : {"l11", "l12", "l21", "l22"})
            EXPECT_TRUE(p.in_view(f)) << f << " at step " << step;
        p.answer_right();
    }
    ASSERT_EQ(p.message(), "The answer is 9801");
    // The cell l55 is left out because it stays hidden in a finished sum.
    for (const char* c : {"l11", "l12", "l21", "l22", "l31", "l32", "l33", "l41", "l42", "l43", "l44", "l51", "l52",
                          "l53", "l54", "s32", "s33", "s34"})
        EXPECT_TRUE(p.in_view(c)) << c << " during the pause";
}

// The sheet reaches exactly as far as the steps scroll it: 0 shows the top, 100 the foot.
TEST(LongMultiplication, DraggingScrollsTheSheetFromZeroToHundred) {
    SumPlayer p;
    p.enter("Vraag15");
    Element& tx = p.el("tx");
    ASSERT_TRUE(tx.scroll->drag_enabled);
    // Dragging up by 200 asks for more than the sheet has and stops at 100. Moving to 520, which
    // is 20 below the press, asks for less than nothing and stops at 0. The pointer stays down
    // between the two moves, so both belong to one drag.
    p.app.stage.press(240, 500);
    p.app.stage.motion(240, 300);
    EXPECT_EQ(tx.scroll->scroll_y, 100);
    p.app.stage.motion(240, 520);
    EXPECT_EQ(tx.scroll->scroll_y, 0);
    p.app.stage.release(240, 520);
}

}  // namespace tapsums::test
