/*
 * Plays guided column sums, where a four-digit addition or subtraction is answered in seven taps
 * that run from the units to the thousands. A test that plays a sum builds a Harness, scripts the
 * random draws when it needs known numbers, enters a screen, taps tiles and moves the simulated
 * clock by hand. The row helpers turn the board into short strings, so one comparison covers texts
 * and highlighting together. Scripted draws have to be queued before the screen is entered: the
 * digits of both numbers first, then one layout draw per step.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/column_sums/column_steps.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

// The last argument of draw_for is a span on top of the lower bound, not an upper bound: (1, 8)
// covers 1 to 9. The sums here can therefore use the digit 9 but must not contain a 0.
double digit(int d) { return draw_for(d, 1, 8); }
// In these tests the right answer lands on tile k + 1: draw 0 puts 8 first in "8 7 10", draw 1
// puts 13 second in "15 13 12", and draw 2 puts 10 last in "12 9 10".
double layout(int k) { return draw_for(k, 0, 2); }

// Scripted draws of an addition: the upper number's digits, then the lower one's, units first.
void add_draws(Harness& h, int upper, int lower) {
    // Each pass of the p loop peels off one digit, so 9876 / 10 % 10 gives the tens digit 7. The
    // upper number's 6, 7, 8, 9 are all queued before the lower number starts.
    for (int n : {upper, lower})
        for (int p = 1; p <= 1000; p *= 10) h.draws({digit(n / p % 10)});
}

// Scripted draws of a subtraction whose thousands digits are drawn right the first time.
void sub_draws(Harness& h, int upper, int lower) {
    // An upper thousands digit of 1 is refused and drawn again, which would shift every later
    // scripted value by one. Callers therefore pass an upper number of at least 2000.
    for (int p = 1; p <= 1000; p *= 10) h.draws({digit(upper / p % 10)});
    for (int p = 1; p <= 100; p *= 10) h.draws({digit(lower / p % 10)});
    // The lower thousands digit has a range of its own, 1 to 8, so it can't join the loop above.
    // It must be smaller than the upper one to be accepted the first time: 5342 and 1786 pass
    // because 1 < 5.
    h.draws({draw_for(lower / 1000, 1, 7)});
}

// A row of boxes, units first: each box's text followed by its state, "!" active (alpha 1),
// "~" done (0.5), "." dimmed (0.25).
std::string row(Harness& h, const std::string& prefix, int n) {
    // In the result "8~ ?! . . ." the units are done, the tens are being asked and show "?", and
    // the three boxes after them are blank and dimmed.
    std::string s;
    for (int k = 1; k <= n; ++k) {
        Element& e = h.el(prefix + std::to_string(k));
        if (k > 1) s += " ";
        s += e.label_text();
        // The values 0.5 and 0.25 have exact float forms, so comparing with == works for alphas
        // that are assigned directly. Another alpha prints "?alpha", which makes the row differ
        // from the expected string instead of slipping through.
        s += e.alpha == 1 ? "!" : e.alpha == 0.5f ? "~" : e.alpha == 0.25f ? "." : "?alpha";
    }
    return s;
}
// There are five boxes for four-digit numbers because an addition can spill over: 9876 + 5432 =
// 15308 puts its leading 1 in box 5.
std::string answers(Harness& h) { return row(h, "sanumber", 5); }
// Three boxes serve four columns, since the thousands step comes last and asks for no carry or
// borrow.
std::string carries(Harness& h) { return row(h, "carry", 3); }

// Texts only, units first.
std::string texts(Harness& h, const std::string& prefix, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += (k > 1 ? " " : "") + h.text(prefix + std::to_string(k));
    return s;
}
std::string tiles(Harness& h) { return texts(h, "snumber", 3); }
std::string upper(Harness& h) { return texts(h, "ssnumber", 4); }

// std::get throws if santwoord holds something other than text, so a wrongly typed answer ends the
// test with an exception.
std::string answer(Harness& h) { return std::get<std::string>(h.root().santwoord); }

// The handler names attached to the tiles, if all three carry the same ones.
std::vector<std::string> tile_handlers(Harness& h) {
    auto names = h.el("snumber1").listener_names();
    // A mismatch comes back as a one-entry list that equals no expected handler name, so a
    // caller's single comparison covers both the agreement of the tiles and the name itself.
    for (const char* t : {"snumber2", "snumber3"})
        if (h.el(t).listener_names() != names) return {"tiles differ"};
    return names;
}

// Taps the first tile that shows the step's answer.
std::string tap_right(Harness& h) {
    // Taps at most one tile. Two tiles may show the right value, as a difference of 0 does in "0 1
    // 0", and then the first of them is used.
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        if (h.text(t) == answer(h)) {
            h.tap(t);
            return t;
        }
    // ADD_FAILURE records the failure and carries on, whereas an ASSERT macro can't be used in a
    // function that returns a value. The empty string lets a caller stop its own loop.
    ADD_FAILURE() << "no tile shows " << answer(h);
    return "";
}

// The overlay has to be fully opaque and match the tile's position and size exactly, so an overlay
// left on another tile doesn't count.
bool covers(Harness& h, const char* overlay, const char* tile) {
    Element& o = h.el(overlay);
    Element& t = h.el(tile);
    return o.alpha == 1 && o.x == t.x && o.y == t.y && o.w == t.w && o.h == t.h;
}

// One listening tile is enough for true, so expecting false checks that all three tiles are
// detached.
bool any_tile_answers(Harness& h) {
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        if (h.el(t).has_listeners()) return true;
    return false;
}

// One row of expectations for a step, before and after its right tap. Row strings run units first,
// the reverse of the written number: 9876 reads "6 7 8 9".
struct Step {
    int k;                    // the layout draw
    const char* instruction;  // what the message line shows
    const char* hint;
    const char* tiles;
    const char* answers;  // answer boxes and carry boxes at the start of the step
    const char* carries;
    const char* upper;  // the upper row's texts
    const char* tap;    // the right tile tapped
    // An answer digit is written by the tap itself, as "?!" turning into "8!", and so is an
    // addition's carry. A borrow box still shows "?!" after the tap, and its "10" comes with the
    // next step.
    const char* answers_after;  // both rows just after the right tap
    const char* carries_after;
};

// Plays one forced sum step by step on `screen`, checking each step against its row.
void play_table(Harness& h, const char* screen, const char* first_step, std::int64_t feedback,
                const std::vector<Step>& steps) {
    // The cast gives null when the named exercise is of another class. The assertion then leaves
    // this function before the pointer is used, but the calling test runs on.
    auto* chain = dynamic_cast<ColumnSteps*>(h.root().exercise(first_step));
    ASSERT_NE(chain, nullptr);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const Step& c = steps[s];
        if (s == 0) {
            // Only the first row enters the screen. Each later step is reached through the
            // feedback wait at the end of the previous pass, so the rows depend on each other and
            // must stay in playing order.
            h.enter(screen);
        }
        SCOPED_TRACE("step " + std::to_string(s));
        EXPECT_EQ(h.text("langboodskap"), c.instruction);
        EXPECT_EQ(h.root().leidraadstring, c.hint);
        EXPECT_EQ(tiles(h), c.tiles);
        EXPECT_EQ(answers(h), c.answers);
        EXPECT_EQ(carries(h), c.carries);
        EXPECT_EQ(upper(h), c.upper);
        EXPECT_EQ(tile_handlers(h), std::vector<std::string>{chain->handler_name(int(s))});
        // The counter goes from 0 to 1 when the first step's feedback ends, keeps 1 for the rest
        // of the sum, and reaches 2 after the seventh step.
        EXPECT_EQ(h.text("counterText"), s == 0 ? "0" : "1");

        h.tap(c.tap);
        EXPECT_TRUE(covers(h, "correct", c.tap));
        EXPECT_FALSE(any_tile_answers(h));
        EXPECT_EQ(answers(h), c.answers_after);
        EXPECT_EQ(carries(h), c.carries_after);
        // Stopping one millisecond short and then adding it pins the delay from both sides: with a
        // feedback of 1000 the overlay is still visible at 999 and gone at 1000.
        h.wait(feedback - 1);
        EXPECT_EQ(h.el("correct").alpha, 1);
        h.wait(1);
        EXPECT_EQ(h.el("correct").alpha, 0);
        EXPECT_EQ(h.el("correct").x, 0);
        EXPECT_EQ(h.text("counterText"), s + 1 < steps.size() ? "1" : "2");
    }
}

}  // namespace

// ---- the two chains, step by step ------------------------------------------------------

TEST(ColumnAddition, WorkedSumStepByStep) {
    // 9876 + 5432: carries "0" (two tiles right under ZeroLayout), "1", "1"; a tens sum of
    // exactly 10; a thousands sum of 15 that fills answer box 5.
    Harness h;
    add_draws(h, 9876, 5432);
    // One draw is taken per step, so this list fixes the tile each table row must tap: 0, 1, 2, 0,
    // 1, 2, 1 means tiles 1, 2, 3, 1, 2, 3, 2.
    h.draws({layout(0), layout(1), layout(2), layout(0), layout(1), layout(2), layout(1)});
    // An addition leaves the upper row alone, so one string serves all seven steps.
    const char* up = "6 7 8 9";
    // The units give 2 + 6 = 8, the tens 0 + 3 + 7 = 10, the hundreds 1 + 4 + 8 = 13 and the
    // thousands 1 + 5 + 9 = 15. The last tap splits 15 over boxes 4 and 5 and lights the whole
    // answer row, which read from right to left is 15308.
    play_table(h, "Vraag13", "OptelSom", 1000,
               {
                   {0,
                    "Please do the following addition sum. What is the answer for the first green block under "
                    "the line?",
                    "What is 2 + 6 =??", "8 7 10", "?! . . . .", ". . .", up, "snumber1", "?! . . . .", ". . ."},
                   {1, "How much do we carry over to the second digit?", "Is 2 + 6 >9?", "0 0 1", "8! . . . .",
                    "?! . .", up, "snumber2", "8! . . . .", "0! . ."},
                   {2, "Please give the correct answer for the second green block under the line.",
                    "What is 0 + 3 + 7 =??", "12 9 10", "8~ ?! . . .", "0~ . .", up, "snumber3", "8~ ?! . . .",
                    "0~ . ."},
                   {0, "How much do we carryover to the third digit?", "Is 0 + 3 + 7 >9?", "1 2 3", "8~ 0! . . .",
                    "0~ ?! .", up, "snumber1", "8~ 0! . . .", "0~ 1! ."},
                   {1, "Please give the correct answer for the third block underneath the line.",
                    "What is 1 + 4 + 8 =??", "15 13 12", "8~ 0~ ?! . .", "0~ 1~ .", up, "snumber2", "8~ 0~ ?! . .",
                    "0~ 1~ ."},
                   {2, "How much do we carryover to the fourth digit?", "Is 1 + 4 + 8 >9?", "3 2 1", "8~ 0~ 3! . .",
                    "0~ 1~ ?!", up, "snumber3", "8~ 0~ 3! . .", "0~ 1~ 1!"},
                   {1, "Please give the correct answer for the fourth green block underneath the line.",
                    "What is 1 + 5 + 9 =??", "17 15 14", "8~ 0~ 3~ ?! .", "0~ 1~ 1~", up, "snumber2",
                    "8! 0! 3! 5! 1!", "0~ 1~ 1~"},
               });
    EXPECT_EQ(texts(h, "stnumber", 4), "2 3 4 5");
}

TEST(ColumnSubtraction, WorkedSumStepByStep) {
    // 5342 - 1786: every column borrows "10" and lowers the digit on its left.
    Harness h;
    sub_draws(h, 5342, 1786);
    h.draws({layout(0), layout(2), layout(1), layout(0), layout(2), layout(1), layout(0)});
    // The units 2 - 6 borrow, so the tens digit 4 drops to 3 and 12 - 6 = 6. Then 3 - 8 lowers the
    // hundreds from 3 to 2 and gives 13 - 8 = 5, and 2 - 7 lowers the thousands from 5 to 4 and
    // gives 12 - 7 = 5. The last column is 4 - 1 = 3, for a result of 3556.
    play_table(
        h, "Vraag14", "MinusSom", 2000,
        {
            {0, "Pleae do the subtraction sum. How much do we borrow from the second digit?", "Is 2 - 6 >=0??",
             "1 0 3", "?! . . . .", "?! . .", "2 4 3 5", "snumber1", "?! . . . .", "?! . ."},
            {2, "What is the answer in block 1 underneath the line?", "What is 10 + 2 - 6 =??", "0 7 6", "?! . . . .",
             "10! . .", "2 3 3 5", "snumber3", "6! . . . .", "10! . ."},
            {1, "How much do we borrow from the third digit?", "Is 3 - 8 >=0??", "3 1 0", "6~ ?! . . .", "10~ ?! .",
             "2 3 3 5", "snumber2", "6~ ?! . . .", "10~ ?! ."},
            {0, "What is the answer underneath the line in block 2?", "What is 10 + 3 - 8 =??", "5 6 7", "6~ ?! . . .",
             "10~ 10! .", "2 3 2 5", "snumber1", "6~ 5! . . .", "10~ 10! ."},
            {2, "How much do we borrow from the fourth digit?", "Is 2 - 7 >=0??", "3 0 1", "6~ 5~ ?! . .",
             "10~ 10~ ?!", "2 3 2 5", "snumber3", "6~ 5~ ?! . .", "10~ 10~ ?!"},
            {1, "What is the answer in block 3 underneath the line?", "What is 10 + 2 - 7 =??", "7 5 6", "6~ 5~ ?! . .",
             "10~ 10~ 10!", "2 3 2 4", "snumber2", "6~ 5~ 5! . .", "10~ 10~ 10!"},
            {0, "Please give the correct answer in the fourth green block underneath the line?",
             "What is 4 - 1 =??", "3 2 5", "6~ 5~ 5~ ?! .", "10~ 10~ 10~", "2 3 2 4", "snumber1", "6! 5! 5! 3! .",
             "10~ 10~ 10~"},
        });
    // Borrowing rewrites the upper row only, so the lower number still reads 1786 at the end.
    EXPECT_EQ(texts(h, "stnumber", 4), "6 8 7 1");
}

// Further sums, played with layout draw 0 throughout.
struct SumCase {
    const char* screen;
    int upper, lower;
    // Seven values in playing order. An addition alternates column sum and carry, a subtraction
    // borrow and difference, so 2111 - 1999 gives "1 2 1 1 1 1 0".
    const char* answers;  // the right answer of each step
    // Counts from 0 to 6; with an index outside that range the tiles and hint would silently go
    // unchecked.
    int at;               // a step whose tiles and hint are checked
    const char* tiles;
    const char* hint;
    const char* final_answers;
    const char* final_carries;
    const char* final_upper;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as SumCase to give readable names in failure messages.
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.screen << " " << c.upper << ", " << c.lower; }

class ColumnSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(ColumnSums, PlayToTheEnd) {
    const SumCase c = GetParam();
    // Wrapping the name in std::string compares the text; two const char pointers would compare
    // addresses.
    const bool add = std::string(c.screen) == "Vraag13";
    Harness h;
    if (add)
        add_draws(h, c.upper, c.lower);
    else
        sub_draws(h, c.upper, c.lower);
    for (int s = 0; s < 7; ++s) h.draws({layout(0)});
    h.enter(c.screen);
    std::string seen;
    for (int s = 0; s < 7; ++s) {
        if (s == c.at) {
            EXPECT_EQ(tiles(h), c.tiles);
            EXPECT_EQ(h.root().leidraadstring, c.hint);
        }
        // The answer is read before the tap, because after the feedback wait santwoord already
        // belongs to the next step.
        seen += (s ? " " : "") + answer(h);
        tap_right(h);
        h.wait(add ? 1000 : 2000);
    }
    EXPECT_EQ(seen, c.answers);
    // The seventh wait ends at the start of the pause, when the finished sum is still on the
    // board. A longer wait would let the next sum replace it.
    EXPECT_EQ(answers(h), c.final_answers);
    EXPECT_EQ(carries(h), c.final_carries);
    EXPECT_EQ(upper(h), c.final_upper);
}

// Tiles aren't limited to digits: 1 + 9 + 9 offers 19, 18 and 21, and a borrow answer of 0 can
// stand beside -1. An addition's hint names the carry, then the lower digit, then the upper one,
// so the tens of 1234 + 4321 read "0 + 2 + 3".
INSTANTIATE_TEST_SUITE_P(
    Edges, ColumnSums,
    ::testing::Values(
        // no carries: a carry "0" under RisingLayout; answer box 5 stays blank and dimmed
        SumCase{"Vraag13", 1234, 4321, "5 0 5 0 5 0 5", 3, "0 1 2", "Is 0 + 2 + 3 >9?", "5! 5! 5! 5! .",
                "0~ 0~ 0~", "4 3 2 1"},
        // the largest sum
        SumCase{"Vraag13", 9999, 9999, "18 1 19 1 19 1 19", 6, "19 18 21", "What is 1 + 9 + 9 =??",
                "8! 9! 9! 9! 1!", "1~ 1~ 1~", "9 9 9 9"},
        // a units sum of exactly 10
        SumCase{"Vraag13", 1119, 1111, "10 1 3 0 2 0 2", 1, "1 2 0", "Is 1 + 9 >9?", "0! 3! 2! 2! .", "1~ 0~ 0~",
                "9 1 1 1"},
        // the smallest difference: every column borrows, upper digits of 1 become 0
        SumCase{"Vraag14", 2111, 1999, "1 2 1 1 1 1 0", 2, "1 0 3", "Is 0 - 9 >=0??", "2! 1! 1! 0! .",
                "10~ 10~ 10~", "1 0 0 1"},
        // the largest: no column borrows
        SumCase{"Vraag14", 9999, 1111, "0 8 0 8 0 8 8", 6, "8 7 10", "What is 9 - 1 =??", "8! 8! 8! 8! .",
                "0~ 0~ 0~", "9 9 9 9"},
        // equal units digits: no borrow, and a difference 0 shown on two tiles
        SumCase{"Vraag14", 6545, 3545, "0 0 0 0 0 0 3", 1, "0 1 0", "What is 0 + 5 - 5 =??", "0! 0! 0! 3! .",
                "0~ 0~ 0~", "5 4 5 6"},
        // a lowered digit equal to the lower one: no borrow, difference 0
        SumCase{"Vraag14", 6552, 3547, "1 5 0 0 0 0 3", 2, "0 -1 2", "Is 4 - 4 >=0??", "5! 0! 0! 3! .",
                "10~ 0~ 0~", "2 4 5 6"},
        // a difference digit 9
        SumCase{"Vraag14", 4448, 2229, "1 9 0 1 0 2 2", 1, "9 10 0", "What is 10 + 8 - 9 =??", "9! 1! 2! 2! .",
                "10~ 0~ 0~", "8 3 4 4"}));

TEST(ColumnSubtraction, UpperThousandsOfOneIsDrawnAgain) {
    Harness h;
    // upper 555 with thousands drawn 1, 1, then 3; lower 222 with thousands drawn 5, 3, then 2
    h.draws({digit(5), digit(5), digit(5), digit(1), digit(1), digit(3), digit(2), digit(2), digit(2),
             draw_for(5, 1, 7), draw_for(3, 1, 7), draw_for(2, 1, 7), layout(0)});
    h.enter("Vraag14");
    EXPECT_EQ(upper(h), "5 5 5 3");
    EXPECT_EQ(texts(h, "stnumber", 4), "2 2 2 2");
    EXPECT_EQ(tiles(h), "0 -1 2");
    // An empty script shows that only the thousands digits were drawn again: 1 and 1 for the upper
    // number, then 5 and 3 for the lower. The refused 3 under an upper 3 shows that equal digits
    // aren't accepted either.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

TEST(ColumnSums, RandomSumsEndWithTheTrueResult) {
    for (const char* screen : {"Optel1", "Optel2"}) {
        const bool add = std::string(screen) == "Optel1";
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Harness h;
            // Seeding before the screen is entered makes the run repeatable, so the screen and
            // seed in a failure message are enough to replay it.
            h.app.rnd.reseed(seed);
            h.enter(screen);
            for (int sum = 0; sum < 3; ++sum) {
                auto number = [&](const char* prefix) {
                    int v = 0;
                    // Box 4 holds the thousands, so counting down builds the number from its
                    // leading digit: 5, 53, 534, 5342.
                    for (int k = 4; k >= 1; --k) v = v * 10 + std::stoi(h.text(prefix + std::to_string(k)));
                    return v;
                };
                // Both numbers are read before the first tap, since borrowing changes the upper
                // row during play.
                const int a = number("ssnumber"), b = number("stnumber");
                // A subtraction must have a strictly positive result. For an addition the bound is
                // just the four-digit limit.
                ASSERT_LT(b, add ? 10000 : a) << screen << " seed " << seed;
                for (int s = 0; s < 7; ++s) {
                    ASSERT_NE(tap_right(h), "") << screen << " seed " << seed;
                    h.wait(add ? 1000 : 2000);
                }
                int shown = 0;
                for (int k = 5; k >= 1; --k) {
                    const std::string t = h.text("sanumber" + std::to_string(k));
                    // Box 5 stays empty unless an addition's thousands reach 10, and std::stoi
                    // throws on empty text.
                    if (!t.empty()) shown = shown * 10 + std::stoi(t);
                }
                EXPECT_EQ(shown, add ? a + b : a - b) << screen << " seed " << seed;
                // Sits out the pause so that the next pass reads a fresh sum and not the finished
                // one.
                h.wait(4000);
            }
        }
    }
}

// ---- answering -------------------------------------------------------------------------

TEST(ColumnSums, WrongTapsChangeNothingButTheIncorrectOverlay) {
    Harness h;
    add_draws(h, 1234, 4321);
    h.draws({layout(1)});
    h.enter("Optel1");
    ASSERT_EQ(tiles(h), "7 5 4");
    const auto before_answers = answers(h);
    const auto handlers = tile_handlers(h);
    h.tap("snumber1");
    EXPECT_TRUE(covers(h, "incorrect", "snumber1"));
    h.wait(600);
    h.tap("snumber3");
    EXPECT_TRUE(covers(h, "incorrect", "snumber3"));
    // This is 999 ms after the first wrong tap but only 399 ms after the second. The overlay
    // therefore vanishes 600 ms before the second tap's own delay would end.
    h.wait(399);
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.wait(1);  // the first wrong tap's delay hides the overlay
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    EXPECT_EQ(h.el("incorrect").x, 0);
    // Five taps at the same instant, followed by a wait that outlasts their delays, show that
    // repeated mistakes don't add up to a step or a count.
    for (int k = 0; k < 5; ++k) h.tap("snumber1");
    h.wait(5000);
    EXPECT_EQ(answers(h), before_answers);
    EXPECT_EQ(tile_handlers(h), handlers);
    EXPECT_EQ(h.text("counterText"), "0");
    EXPECT_EQ(h.el("correct").alpha, 0);
    h.tap("snumber2");
    EXPECT_TRUE(covers(h, "correct", "snumber2"));
}

TEST(ColumnSums, QuickSecondTapsAndTapsDuringTheDelayMoveTheSumOnce) {
    Harness h;
    sub_draws(h, 5342, 1786);
    h.draws({layout(0), layout(0)});
    h.enter("Optel2");
    ASSERT_EQ(answer(h), "1");
    // The second tap follows with no time between, and the three further taps fall halfway through
    // the 2000 ms feedback. If one of them counted, the tens digit 4 would drop below 3, the
    // handler would be a later step's, or a delay would still be pending at the end.
    h.tap("snumber1");
    h.tap("snumber1");
    h.wait(1000);
    for (const char* t : {"snumber1", "snumber2", "snumber3"}) h.tap(t);
    h.wait(1000);
    // one step on: the tens digit lowered once, the units difference asked
    EXPECT_EQ(upper(h), "2 3 3 5");
    EXPECT_EQ(carries(h), "10! . .");
    EXPECT_EQ(tile_handlers(h), std::vector<std::string>{"MinusSomOptelCarrynumberclick"});
    EXPECT_EQ(h.text("counterText"), "1");
    EXPECT_EQ(h.root().sched().pending_screen_delays(), 0u);
}

// ---- names -------------------------------------------------------------------------------

struct NamesCase {
    const char* screen;
    const char* instance;
    // Seven names in step order. The units have no column number, the tens to the thousands carry
    // 1 to 3, and the thousands have no Carry entry.
    std::vector<std::string> handlers;
    const char* restart;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.screen; }

class ChainNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ChainNames, EachStepAttachesItsOwnHandlerOnly) {
    const auto c = GetParam();
    Harness h;
    auto* chain = dynamic_cast<ColumnSteps*>(h.root().exercise(c.instance));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->restart_name(), c.restart);
    h.enter(c.screen);
    // Searching backwards from position 0 matches only at the start of the name. That matters
    // because "MinusSomOptel" also contains "Optel" but belongs to the subtractions, with their
    // 2000 ms feedback.
    const std::int64_t feedback = std::string(c.instance).rfind("Optel", 0) == 0 ? 1000 : 2000;
    for (std::size_t s = 0; s < 7; ++s) {
        EXPECT_EQ(tile_handlers(h), std::vector<std::string>{c.handlers[s]}) << s;
        tap_right(h);
        h.wait(feedback);
    }
    EXPECT_FALSE(any_tile_answers(h));
}

INSTANTIATE_TEST_SUITE_P(
    All, ChainNames,
    ::testing::Values(
        NamesCase{"Vraag13", "OptelSom",
                  {"OptelSomnumberclick", "OptelSomCarrynumberclick", "OptelSom1numberclick",
                   "OptelSom1Carrynumberclick", "OptelSom2numberclick", "OptelSom2Carrynumberclick",
                   "OptelSom3numberclick"},
                  "OptelSomBegin"},
        NamesCase{"Optel1", "OptelSomOptel",
                  {"OptelSomOptelnumberclick", "OptelSomOptelCarrynumberclick", "OptelSomOptel1numberclick",
                   "OptelSomOptel1Carrynumberclick", "OptelSomOptel2numberclick", "OptelSomOptel2Carrynumberclick",
                   "OptelSomOptel3numberclick"},
                  "OptelSomOptelBegin"},
        NamesCase{"Vraag14", "MinusSom",
                  {"MinusSomnumberclick", "MinusSomCarrynumberclick", "MinusSom1numberclick",
                   "MinusSom1Carrynumberclick", "MinusSom2numberclick", "MinusSom2Carrynumberclick",
                   "MinusSom3numberclick"},
                  "MinusSomBegin"},
        NamesCase{"Optel2", "MinusSomOptel",
                  {"MinusSomOptelnumberclick", "MinusSomOptelCarrynumberclick", "MinusSomOptel1numberclick",
                   "MinusSomOptel1Carrynumberclick", "MinusSomOptel2numberclick", "MinusSomOptel2Carrynumberclick",
                   "MinusSomOptel3numberclick"},
                  "MinusSomOptelBegin"}));

// ---- counting, the pause and the end ------------------------------------------------------

struct ScreenCase {
    const char* screen;
    std::int64_t feedback;
    int sums;
    const char* next;  // the screen FinishScreen goes to
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen; }

class ColumnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ColumnScreen, CountsEveryStepPausesBetweenSumsAndFinishes) {
    const auto c = GetParam();
    Harness h;
    h.tap("hoofvolgende");
    h.enter(c.screen);
    EXPECT_EQ(h.text("counterText"), "0");
    EXPECT_EQ(h.text("counterOut"), std::to_string(c.sums));
    std::string counts;
    for (int sum = 1; sum <= c.sums; ++sum) {
        for (int s = 0; s < 7; ++s) {
            tap_right(h);
            h.wait(c.feedback);
            counts += h.text("counterText");
        }
        // the pause (or the end delay): the finished sum stays, nothing answers
        const std::string last_hint = h.root().leidraadstring;
        const std::string board = answers(h) + " | " + carries(h) + " | " + tiles(h);
        // Saved before the help tap below, which replaces the message with the hint.
        const std::string message = h.text("langboodskap");
        EXPECT_FALSE(any_tile_answers(h));
        const Look resting = art().look("resting"), tile = art().look("tile");
        for (const char* t : {"snumber1", "snumber2", "snumber3"}) EXPECT_EQ(h.el(t).look.border, resting.border) << t;
        for (const char* t : {"snumber1", "snumber2", "snumber3"}) h.tap(t);
        // Help still answers during the pause although the tiles don't, and it shows the seventh
        // step's hint.
        h.tap("helpmy");
        EXPECT_EQ(h.text("langboodskap"), last_hint);
        // One millisecond before the pause ends the screen and board must be unchanged; the last
        // millisecond brings the next sum or the next screen.
        h.wait(ColumnSteps::kPauseMs - 1);
        EXPECT_EQ(h.root().current_screen(), c.screen);
        EXPECT_EQ(answers(h) + " | " + carries(h) + " | " + tiles(h), board);
        EXPECT_EQ(h.el("correct").alpha, 0);
        EXPECT_EQ(h.el("incorrect").alpha, 0);
        EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
        for (const char* t : {"snumber1", "snumber2", "snumber3"}) EXPECT_EQ(h.el(t).look.border, resting.border) << t;
        h.wait(1);
        if (sum < c.sums) {
            // the next sum on the same board, its tiles in their own look again
            for (const char* t : {"snumber1", "snumber2", "snumber3"}) EXPECT_EQ(h.el(t).look.border, tile.border) << t;
            EXPECT_EQ(answers(h), "?! . . . .");
            EXPECT_NE(h.text("langboodskap"), message);
        }
    }
    std::string expected;
    // After each of a sum's first six steps the counter shows the sum's number, and after the
    // seventh the following one: "1111112" for sum 1, "2222223" for sum 2. One character per
    // reading is enough because the counter never passes 4.
    for (int sum = 1; sum <= c.sums; ++sum) expected += std::string(6, char('0' + sum)) + char('0' + sum + 1);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(h.root().current_screen(), c.next);
}

INSTANTIATE_TEST_SUITE_P(All, ColumnScreen,
                         ::testing::Values(ScreenCase{"Vraag13", 1000, 2, "Vraag14"},
                                           ScreenCase{"Vraag14", 2000, 2, "Vraag15"},
                                           ScreenCase{"Optel1", 1000, 3, "Optel2"},
                                           ScreenCase{"Optel2", 2000, 3, "Keuse"}));

TEST(ColumnSums, HelpShowsTheStepsHintUntilTheNextStepWritesItsOwn) {
    Harness h;
    add_draws(h, 9876, 5432);
    h.draws({layout(0), layout(0)});
    h.enter("Optel1");
    // Help and the step change write to the same message line, so the second press has to pick up
    // the new step's hint.
    h.tap("helpmy");
    EXPECT_EQ(h.text("langboodskap"), "What is 2 + 6 =??");
    h.tap("snumber1");
    h.wait(1000);
    EXPECT_EQ(h.text("langboodskap"), "How much do we carry over to the second digit?");
    h.tap("helpmy");
    EXPECT_EQ(h.text("langboodskap"), "Is 2 + 6 >9?");
}

TEST(ColumnSums, NothingActsAfterTheExitButton) {
    // Leaving during a feedback delay, the pause and the end delay.
    for (int when : {0, 1, 2}) {
        Harness h;
        h.tap("hoofvolgende");
        h.tap("optel");
        h.root().FinishScreen();
        ASSERT_EQ(h.root().current_screen(), "Optel2");
        const int sums = when == 2 ? 3 : 1;
        for (int sum = 0; sum < sums; ++sum)
            for (int s = 0; s < 7; ++s) {
                tap_right(h);
                // Breaking before the wait leaves the fourth step's feedback delay running when
                // the exit button is tapped. Only one sum is planned in this case, so leaving the
                // inner loop is enough.
                if (when == 0 && sum == 0 && s == 3) break;
                h.wait(2000);
            }
        if (when == 1) h.wait(1000);
        h.tap("exitButtonToets");
        ASSERT_EQ(h.root().current_screen(), "Keuse");
        // A copy of the log, so the comparison after 60 seconds catches a request made by any
        // delay that outlived the screen.
        const auto requests = h.requests();
        h.wait(60000);
        EXPECT_EQ(h.root().current_screen(), "Keuse") << when;
        EXPECT_EQ(h.requests(), requests) << when;
        EXPECT_EQ(h.app.find("langboodskap"), nullptr);
    }
}

// ---- the section ---------------------------------------------------------------------------

TEST(AddAndSubtract, RunsFromTheMenuToTheAdvertisementAndBackWithNoBanner) {
    Harness h;
    h.tap("hoofvolgende");
    // Marks where the section's own requests begin, so those made on the way to the menu aren't
    // counted.
    const auto from = h.requests().size();
    h.tap("optel");
    ASSERT_EQ(h.root().current_screen(), "Optel1");
    std::vector<std::string> screens;
    while (h.root().current_screen() != "Keuse") {
        // A screen is recorded only when it changes, so the many passes spent on Optel1 leave a
        // single entry.
        if (screens.empty() || screens.back() != h.root().current_screen()) screens.push_back(h.root().current_screen());
        EXPECT_FALSE(h.app.platform.ads.banner_shown());
        const bool add = h.root().current_screen() == "Optel1";
        if (any_tile_answers(h)) {
            tap_right(h);
            h.wait(add ? 1000 : 2000);
        } else {
            h.wait(4000);
        }
        // Stops the loop if the menu is never reached. With the waits used here a full run takes 3
        // * (7 + 4) + 3 * (14 + 4) = 87 seconds on the simulated clock, far below this limit.
        ASSERT_LT(h.app.sched.now(), 600000);
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"Optel1", "Optel2"}));
    std::vector<std::string> made(h.requests().begin() + std::ptrdiff_t(from), h.requests().end());
    EXPECT_EQ(std::count(made.begin(), made.end(), "banner show"), 0);
    EXPECT_EQ(std::count(made.begin(), made.end(), "fullscreen load test-fullscreen-id"), 1);
    // the advertisement is requested on leaving Optel2, then the menu is entered
    EXPECT_EQ(made.back(), "banner remove");
    EXPECT_EQ(made[made.size() - 2], "fullscreen load test-fullscreen-id");
}

// ---- the board's art -----------------------------------------------------------------------

TEST(ColumnBoard, EveryScreenHoldsTheBoardInAlignedColumns) {
    // The column each carry box feeds: an addition's carry k goes into column k + 1, a
    // subtraction's borrow k is the ten that column k takes from its left neighbour.
    struct Screen {
        const char* label;
        int fed_offset;
    };
    for (auto [screen, fed_offset] : {Screen{"Vraag13", 1}, Screen{"Optel1", 1}, Screen{"Vraag14", 0}, Screen{"Optel2", 0}}) {
        auto s = art().build_screen(screen);
        auto at = [&](const std::string& n) -> Element& {
            Element* e = s->find(n);
            // Throwing names the absent element and keeps a null pointer from being dereferenced
            // by the checks below.
            if (!e) throw std::runtime_error(std::string(screen) + " lacks " + n);
            return *e;
        };
        const std::pair<const char*, int> boxes[] = {
            {"ssnumber", 4}, {"stnumber", 4}, {"sanumber", 5}, {"carry", 3}, {"snumber", 3}};
        for (auto [prefix, count] : boxes)
            for (int k = 1; k <= count; ++k) {
                const std::string n = prefix + std::to_string(k);
                EXPECT_EQ(at(n).type, "SmallNumberText") << screen << " " << n;
                EXPECT_NE(at(n).child("textnumber"), nullptr) << screen << " " << n;
            }
        EXPECT_NE(at("langboodskap").child("textnumber"), nullptr);
        for (int k = 1; k <= 4; ++k) {
            const auto c = std::to_string(k);
            EXPECT_EQ(at("ssnumber" + c).x, at("stnumber" + c).x) << screen;
            EXPECT_EQ(at("ssnumber" + c).x, at("sanumber" + c).x) << screen;
            EXPECT_LT(at("ssnumber" + c).y, at("stnumber" + c).y);
            EXPECT_LT(at("stnumber" + c).y, at("sanumber" + c).y);
            // the columns run leftwards from the units
            if (k > 1) {
                EXPECT_LT(at("ssnumber" + c).x, at("ssnumber" + std::to_string(k - 1)).x) << screen;
            }
        }
        // Box 5 has no digits above it to line up with, so only its place to the left of box 4 is
        // checked.
        EXPECT_LT(at("sanumber5").x, at("sanumber4").x);
        // a carry box stands above the column it feeds, centred on it and within it
        for (int k = 1; k <= 3; ++k) {
            Element& c = at("carry" + std::to_string(k));
            // For k = 1 this is the tens column in an addition and the units column in a
            // subtraction.
            Element& col = at("ssnumber" + std::to_string(k + fed_offset));
            const std::string what = std::string(screen) + " carry" + std::to_string(k);
            // The centres may differ by 1, but the box must not stick out of its column on either
            // side. Since y grows downwards, its bottom edge may at most touch the top of the
            // digit.
            EXPECT_NEAR(c.x + c.w / 2, col.x + col.w / 2, 1) << what;
            EXPECT_GE(c.x, col.x) << what;
            EXPECT_LE(c.x + c.w, col.x + col.w) << what;
            EXPECT_LE(c.y + c.h, col.y) << what;
        }
    }
}

}  // namespace tapsums::test
