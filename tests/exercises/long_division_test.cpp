// The guided long division with the moving digit, and the Multiply and Divide section.
#include <cmath>

#include "exercises/long_sums_play.h"

namespace tapsums::test {

namespace {

// Every step from D0 to D6 shows this text except D5, which writes out its subtraction instead.
const char* const kAsk = "What is the answer for the question mark (?)";

// Takes a three-digit dividend and a one-digit divisor and queues hundreds, tens, units, divisor:
// 345 / 7 becomes 3, 4, 5, 7. It must run before the division is built, either on entry or at the
// end of the pause.
void force_division(SumPlayer& p, int dividend, int divisor) {
    p.draws({digit(dividend / 100), digit(dividend / 10 % 10), digit(dividend % 10), digit(divisor)});
}

void enter_division(SumPlayer& p, const std::string& screen, int dividend, int divisor) {
    force_division(p, dividend, divisor);
    p.enter(screen);
}

// Comparing floats exactly works here because 0, 1 and 0.25 have exact binary forms. Another alpha
// is printed in full, so a mismatch shows its value.
std::string shown_alpha(float a) { return a == 0 ? "0" : a == 1 ? "1" : a == 0.25f ? ".25" : std::to_string(a); }

// The sheet's cells as "name text alpha", a hidden empty cell as "name -".
std::string snapshot(SumPlayer& p) {
    std::string s;
    for (const char* n : {"L11", "L12", "L13", "L14", "L21", "L22", "L23", "res", "L31", "L41", "L42", "L51", "L52",
                          "L61", "L62", "L63"}) {
        const auto text = p.at(n);
        const float a = p.alpha(n);
        // Only a cell that is both empty and hidden is shortened to a dash. A hidden cell with
        // text keeps both, as in "L42 4 0", which is how a digit still on its way down shows up in
        // a sheet.
        s += std::string(s.empty() ? "" : " | ") + n + (text.empty() && a == 0 ? " -" : " " + text + " " + shown_alpha(a));
    }
    return s;
}

// Seven right answers take a division from D0 through D6. After that the result is showing, unless
// it was the section's last division, which leaves the screen at once.
void play_division(SumPlayer& p) {
    for (int step = 0; step < 7; ++step) p.answer_right();
}

}  // namespace

// 345 / 7, step by step: every cell's text and alpha, the texts and the scroll position.
TEST(LongDivision, EveryStepWritesTheSheetAsWrittenDivision) {
    // One row per step, read while that step waits for its answer; right is the answer expected
    // for it.
    struct Step {
        const char* sheet;
        float scroll;
        const char* message;
        const char* hint;
        const char* right;
    };
    // The path is 3 / 7 = 0, 0 x 7 = 0, 3 - 0 = 3, bring down 4, 34 / 7 = 4, 4 x 7 = 28, 34 - 28 =
    // 6, bring down 5, 65 / 7 = 9, and 65 - 63 leaves 2. Cells in use have alpha 1 and finished
    // ones .25. The sheet scrolls to 100 for D5 and D6, where the lower rows are needed.
    const Step steps[] = {
        {"L11 3 1 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 ? 1 | L22 - | L23 - | res - | L31 - | L41 - | L42 - | "
         "L51 - | L52 - | L61 - | L62 - | L63 -",
         0, kAsk, "How many times is 3 greater than 7 =??", "0"},
        {"L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 0 1 | L22 - | L23 - | res - | L31 ? 1 | L41 - | L42 - | "
         "L51 - | L52 - | L61 - | L62 - | L63 -",
         0, kAsk, "What is 0 X 7 =??", "0"},
        {"L11 3 1 | L12 4 .25 | L13 5 .25 | L14 7 .25 | L21 0 .25 | L22 - | L23 - | res - | L31 0 1 | L41 ? 1 | "
         "L42 - | L51 - | L52 - | L61 - | L62 - | L63 -",
         0, kAsk, "What is 3 - 0 =??", "3"},
        {"L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 0 .25 | L22 ? 1 | L23 - | res - | L31 0 1 | L41 3 1 | "
         "L42 4 0 | L51 - | L52 - | L61 - | L62 - | L63 -",
         0, kAsk, "How many times is 34 greater than 7 =??", "4"},
        {"L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 0 .25 | L22 4 1 | L23 - | res - | L31 0 1 | L41 3 .25 | "
         "L42 4 .25 | L51 ? 1 | L52 ? 1 | L61 - | L62 - | L63 -",
         0, kAsk, "What is 4 X 7 =??", "28"},
        {"L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 .25 | L21 0 .25 | L22 4 .25 | L23 - | res - | L31 0 .25 | "
         "L41 3 1 | L42 4 1 | L51 2 1 | L52 8 1 | L61 - | L62 - | L63 -",
         100, "What is 34 - 28 = ??", "What is 34 - 28 = ??", "6"},
        {"L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 0 .25 | L22 4 .25 | L23 ? 1 | res - | L31 0 .25 | "
         "L41 3 .25 | L42 4 .25 | L51 2 .25 | L52 8 .25 | L61 0 1 | L62 6 1 | L63 5 0",
         100, kAsk, "How many times is 65 greather than 7 =??", "9"},
    };
    SumPlayer p;
    enter_division(p, "Vraag16", 345, 7);
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("D" + std::to_string(n++));
        EXPECT_EQ(snapshot(p), s.sheet);
        EXPECT_EQ(p.scroll(), s.scroll);
        EXPECT_EQ(p.message(), s.message);
        EXPECT_EQ(p.root().leidraadstring, s.hint);
        EXPECT_EQ(p.answer(), s.right);
        // Moves on to the next row's step, so the order of the table is the order of play.
        p.answer_right();
    }
    // D7
    EXPECT_EQ(snapshot(p),
              "L11 3 .25 | L12 4 .25 | L13 5 .25 | L14 7 1 | L21 0 1 | L22 4 1 | L23 9 1 | res  Remainder 2 1 | "
              "L31 0 .25 | L41 3 .25 | L42 4 .25 | L51 2 .25 | L52 8 .25 | L61 0 .25 | L62 6 .25 | L63 5 .25");
    EXPECT_EQ(p.scroll(), 0);
    EXPECT_EQ(p.message(), "The answer is 49 Remainder 2");
    EXPECT_EQ(p.root().leidraadstring, "How many times is 65 greather than 7 =??") << "D7 writes no hint";
    // These cells stay empty and hidden from start to finish, so the final sheet is checked beyond
    // the sixteen cells in the snapshot.
    for (const char* never : {"L32", "L33", "L43", "L53"}) {
        EXPECT_EQ(p.at(never), "") << never;
        EXPECT_EQ(p.alpha(never), 0) << never;
    }
}

TEST(LongDivision, AfrikaansTextsWhenTaalIsZero) {
    SumPlayer p;
    // The language has to be set before entry, since the first message and hint are written when
    // the division is built.
    p.root().taal = 0;
    enter_division(p, "Vraag16", 345, 7);
    std::vector<std::string> hints;
    EXPECT_EQ(p.message(), "Wat is die anwoord vir die vraagteken (?)");
    for (int step = 0; step < 7; ++step) {
        hints.push_back(p.root().leidraadstring);
        if (step == 5) {
            EXPECT_EQ(p.message(), "Wat is 34 - 28 = ??");
        }
        p.answer_right();
    }
    EXPECT_EQ(hints, (std::vector<std::string>{"Hoeveel keer is 3 groter as 7 =??", "Wat is 0 X 7 =??",
                                                "Wat is 3 - 0 =??", "Hoeveel keer is 34 groter as 7 =??",
                                                "Wat is 4 X 7 =??", "Wat is 34 - 28 = ??",
                                                "Hoeveel keer is 65 groter as 7 =??"}));
    EXPECT_EQ(p.at("res"), " Res 2");
    EXPECT_EQ(p.message(), "Die antwoord is 49 Res 2");
}

namespace {

struct DivisionCase {
    // The rights are, in order, the first quotient digit, its product, the difference, then the
    // same three for the second digit, and last the third quotient digit. For 123 / 7 they are 0,
    // 0, 1, then 12 / 7 = 1, 7, 12 - 7 = 5, then 53 / 7 = 7.
    int dividend, divisor;
    std::vector<std::string> rights;  // D0 to D6
    // Always two characters, unlike the answer to D4: a product of 7 is answered as 7 but written
    // into the cells as 07.
    const char* product2;             // L51 L52
    const char* d5_message;
    const char* result;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the same namespace as DivisionCase.
void PrintTo(const DivisionCase& c, std::ostream* os) { *os << c.dividend << " / " << c.divisor; }

class ForcedDivision : public ::testing::TestWithParam<DivisionCase> {};

}  // namespace

TEST_P(ForcedDivision, ReproducesEveryStepAndTheResult) {
    const auto& c = GetParam();
    SumPlayer p;
    enter_division(p, "Maal2", c.dividend, c.divisor);
    std::vector<std::string> rights;
    std::string product2, d5;
    for (int step = 0; step < 7; ++step) {
        rights.push_back(p.answer());
        // Read at D5 because L51 and L52 hold question marks during D4 and take the product only
        // after its right answer.
        if (step == 5) {
            product2 = p.at("L51") + p.at("L52");
            d5 = p.message();
        }
        p.answer_right();
    }
    EXPECT_EQ(rights, c.rights);
    EXPECT_EQ(product2, c.product2);
    EXPECT_EQ(d5, c.d5_message);
    EXPECT_EQ(p.message(), c.result);
    const int q = c.dividend / c.divisor;
    // The quotient is compared digit by digit with its leading zeros, since the sheet writes them:
    // 345 / 7 = 49 stands as 0, 4, 9.
    EXPECT_EQ(p.at("L21") + p.at("L22") + p.at("L23"), std::to_string(q / 100) + std::to_string(q / 10 % 10) +
                                                          std::to_string(q % 10));
    EXPECT_EQ(p.at("res"), " Remainder " + std::to_string(c.dividend % c.divisor));
}

INSTANTIATE_TEST_SUITE_P(
    Divisions, ForcedDivision,
    ::testing::Values(
        // first quotient digit 0
        DivisionCase{345, 7, {"0", "0", "3", "4", "28", "6", "9"}, "28", "What is 34 - 28 = ??",
                     "The answer is 49 Remainder 2"},
        // a zero second quotient digit: nothing to take away from 3
        DivisionCase{835, 4, {"2", "8", "0", "0", "0", "3", "8"}, "00", "What is 3 - 0 = ??",
                     "The answer is 208 Remainder 3"},
        // a one-digit second product
        DivisionCase{123, 7, {"0", "0", "1", "1", "7", "5", "7"}, "07", "What is 12 - 7 = ??",
                     "The answer is 17 Remainder 4"},
        // divisor 1: every remainder 0
        DivisionCase{987, 1, {"9", "9", "0", "8", "8", "0", "7"}, "08", "What is 8 - 8 = ??",
                     "The answer is 987 Remainder 0"},
        // divisor equal to the hundreds digit
        DivisionCase{555, 5, {"1", "5", "0", "1", "5", "0", "1"}, "05", "What is 5 - 5 = ??",
                     "The answer is 111 Remainder 0"},
        DivisionCase{999, 9, {"1", "9", "0", "1", "9", "0", "1"}, "09", "What is 9 - 9 = ??",
                     "The answer is 111 Remainder 0"}));

// The arrangement number places R, R-1 and R+2. With R = 9, number 0 gives 9, 8, 11, number 1
// gives 11, 9, 8 and number 2 gives 11, 8, 9.
TEST(LongDivision, TilesUseTheSetRMinusOneRPlusTwo) {
    struct Case {
        int k;
        std::vector<std::string> tiles;
    };
    for (const Case& c : {Case{0, {"9", "8", "11"}}, Case{1, {"11", "9", "8"}}, Case{2, {"11", "8", "9"}}}) {
        SumPlayer p;
        force_division(p, 987, 1);
        // Queued after the four digits because the tiles are arranged only once the division has
        // been drawn.
        p.draws({arrangement(c.k)});
        p.enter("Vraag16");
        EXPECT_EQ(p.tiles(), c.tiles);
        EXPECT_EQ(p.root().tempnommer5, c.k);
    }
    // With R = 0 the wrong value R-1 is shown as -1; it is neither clamped nor replaced.
    SumPlayer p;  // R = 0
    force_division(p, 345, 7);
    p.draws({arrangement(0)});
    p.enter("Vraag16");
    EXPECT_EQ(p.tiles(), (std::vector<std::string>{"0", "-1", "2"}));
}

// The digit's height while it drops follows start + (end - start) x (1 - (1 - t/2)^5).
TEST(LongDivision, TheBroughtDownDigitFollowsTheEasingAndLandsInItsCell) {
    struct Drop {
        // Number of right answers that start the drop: the third brings down the tens digit and
        // the sixth the units digit.
        int steps_before;
        const char* source;
        const char* target;
        const char* digit;
    };
    for (const Drop& d : {Drop{3, "L12", "L42", "4"}, Drop{6, "L13", "L63", "5"}}) {
        SCOPED_TRACE(d.target);
        SumPlayer p;
        enter_division(p, "Vraag16", 345, 7);
        // Stops one answer short, so that the wait below clears any earlier movement and the next
        // answer starts the drop being measured.
        for (int s = 1; s < d.steps_before; ++s) p.answer_right();
        p.wait(2000);  // an earlier digit has landed
        p.answer_right();
        Element& sheet = p.sheet();
        // The moving digit is a temporary child added last to the sheet, which is why it is found
        // at the back.
        Element& moving = *sheet.children().back();
        ASSERT_EQ(moving.type, "TweenDigit");
        // The child holding the text is named L12 for both drops, even when the digit comes from
        // L13.
        EXPECT_EQ(moving.child("L12")->text->text, d.digit);
        const float x = p.cell(d.source).x, from = p.cell(d.source).y, to = p.cell(d.target).y;
        EXPECT_EQ(p.at(d.target), d.digit) << "the target takes the digit at once";
        EXPECT_EQ(p.alpha(d.target), 0) << "but stays hidden while it moves";
        // The handle, not the reference, is used from here on, because the element is gone after
        // 2000 ms and the reference would then dangle.
        Handle h = moving.handle();
        std::int64_t elapsed = 0;
        for (std::int64_t t : {0, 1, 250, 1000, 1500, 1999}) {
            // The times are counted from the start of the drop, while wait adds to the clock, so
            // only the difference is waited: 0, 1, 249, 750, 500, 499.
            p.wait(t - elapsed);
            elapsed = t;
            ASSERT_TRUE(h);
            const double s = double(t) / 1000.0;
            // At 1000 ms s is 1 and the digit has covered 1 - 0.5^5 = 0.96875 of the way. At 1999
            // ms it is within the tolerance of its end but must still exist.
            const double expected = from + (to - from) * (1 - std::pow(1 - s / 2, 5));
            EXPECT_NEAR(h->y, expected, 1e-3) << t << " ms";
            EXPECT_EQ(h->x, x);
            EXPECT_TRUE(p.app.sched.animating());
        }
        p.wait(1);
        EXPECT_FALSE(h) << "the moving digit is gone once it has landed";
        EXPECT_FALSE(p.app.sched.animating());
        EXPECT_EQ(p.at(d.target), d.digit);
        EXPECT_EQ(p.alpha(d.target), 1);
    }
}

// A right tap while the digit still moves counts; its landing comes before the next step
// dims the cell.
TEST(LongDivision, RightTapWhileTheDigitMovesIsAccepted) {
    SumPlayer p;
    enter_division(p, "Vraag16", 345, 7);
    for (int s = 0; s < 3; ++s) p.answer_right();
    // Tapped with no wait after the third answer, so the drop of the 4 into L42 has only just
    // begun.
    p.tap(p.right_tile());
    EXPECT_EQ(p.el("correct").alpha, 1);
    // The drop and the answer's pause both last 2000 ms and end together. Were the next step to
    // run first, the landing would set L42 back to alpha 1 instead of leaving it at .25.
    p.wait(2000);
    EXPECT_EQ(p.at("L51"), "?") << "D4 follows";
    EXPECT_EQ(p.at("L42"), "4");
    EXPECT_EQ(p.alpha("L42"), 0.25f);
    for (auto& c : p.sheet().children()) EXPECT_NE(c->type, "TweenDigit");
}

TEST(LongDivision, LeavingWhileTheDigitMovesLeavesNothingActing) {
    SumPlayer p;
    p.enter("Maal2");
    for (int s = 0; s < 3; ++s) p.answer_right();
    // 700 of the drop's 2000 ms have passed, so the exit below meets both a running animation and
    // the delay of a right answer.
    p.wait(700);
    ASSERT_TRUE(p.app.sched.animating());
    p.tap(p.right_tile());
    p.tap("exitButtonToets");
    EXPECT_EQ(p.root().current_screen(), "Keuse");
    EXPECT_FALSE(p.app.sched.animating());
    EXPECT_EQ(p.app.sched.pending_screen_delays(), 0u);
    const auto requests = p.requests();
    // Outlasts the drop, the 2000 ms answer delay and the 10000 ms result pause together.
    p.wait(15000);
    EXPECT_EQ(p.root().current_screen(), "Keuse");
    EXPECT_EQ(p.requests(), requests);
    // A new entry has a new sheet, scrolled to the top, with lists of its own cells only.
    p.tap("maal");
    p.enter("Maal2");
    EXPECT_EQ(p.scroll(), 0);
    EXPECT_EQ(p.counter(), "0");
    for (auto* list : {&p.root().langl1, &p.root().langl2}) {
        ASSERT_EQ(list->size(), 4u);
        // A cell left over from the earlier sheet would have another parent, or none, and later
        // steps would work on it through these lists.
        for (auto& h : *list) EXPECT_EQ(h->parent(), p.root().level2.get());
    }
    EXPECT_EQ(p.root().langl6.size(), 3u);
}

TEST(LongDivision, WrongTapChangesNothing) {
    SumPlayer p;
    enter_division(p, "Vraag16", 345, 7);
    p.answer_right();
    const auto sheet = snapshot(p);
    const auto hint = p.root().leidraadstring;
    p.tap(p.wrong_tile());
    EXPECT_EQ(p.el("incorrect").alpha, 1);
    p.wait(1000);
    EXPECT_EQ(p.el("incorrect").alpha, 0);
    EXPECT_EQ(snapshot(p), sheet);
    EXPECT_EQ(p.root().leidraadstring, hint);
    EXPECT_EQ(p.message(), kAsk);
    // The counter went from 0 to 1 with the first right answer; a wrong tap must not move it.
    EXPECT_EQ(p.counter(), "1");
}

TEST(LongDivision, EachStepAttachesOnlyItsOwnNamedHandler) {
    for (const std::string prefix : {"", "Woord"}) {
        SumPlayer p;
        p.enter(prefix.empty() ? "Vraag16" : "Maal2");
        for (int s = 0; s < 7; ++s) {
            // The first step's name has no number: LangDeelnumberclick, then LangDeel1numberclick
            // up to LangDeel6numberclick, with Woord in front on Maal2. Comparing the whole list
            // also catches an earlier step's handler that was not removed.
            const std::string name = prefix + "LangDeel" + (s ? std::to_string(s) : "") + "numberclick";
            for (const char* t : {"snumber1", "snumber2", "snumber3"})
                EXPECT_EQ(p.el(t).listener_names(), std::vector<std::string>{name});
            p.answer_right();
        }
        for (const char* t : {"snumber1", "snumber2", "snumber3"})
            EXPECT_TRUE(p.el(t).listener_names().empty()) << "D7 arms no tile";
    }
}

TEST(LongDivision, HelpShowsTheStepsHint) {
    SumPlayer p;
    enter_division(p, "Vraag16", 987, 1);
    p.answer_right();
    p.tap("helpmy");
    EXPECT_EQ(p.message(), "What is 9 X 1 =??");
    // The next step writes its own message, so the hint shown by the help button lasts only for
    // the step it was asked in.
    p.answer_right();
    EXPECT_EQ(p.message(), kAsk);
}

// Only D6's right answer counts; D7 shows the result through the pause, then a new division.
TEST(LongDivision, CountsPausesAndFinishesTheSectionWithTheAdvertisement) {
    SumPlayer p;
    enter_division(p, "Maal2", 345, 7);
    std::vector<std::string> counters;
    for (int s = 0; s < 7; ++s) {
        counters.push_back(p.counter());
        p.answer_right();
    }
    counters.push_back(p.counter());
    // The first right answer turns the 0 into 1, the steps between leave it alone, and the seventh
    // gives 2, the number of the next division.
    EXPECT_EQ(counters, (std::vector<std::string>{"0", "1", "1", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(p.root().number, 2);
    EXPECT_EQ(p.root().answered, 0);
    EXPECT_EQ(p.message(), "The answer is 49 Remainder 2");
    // The help button still works during the pause and shows D6's hint, since the result step
    // leaves the stored hint as it was.
    p.tap("helpmy");
    EXPECT_EQ(p.message(), "How many times is 65 greather than 7 =??");
    // Queued during the pause, because the new division is drawn only when the 10000 ms are over.
    force_division(p, 835, 4);
    p.wait(9999);
    // One millisecond before the end the old quotient must still be there and the tiles must still
    // have their resting look.
    EXPECT_EQ(p.at("L23"), "9");
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        EXPECT_EQ(p.el(t).look.border, art().look("resting").border) << t;
    p.wait(1);
    for (const char* t : {"snumber1", "snumber2", "snumber3"})
        EXPECT_EQ(p.el(t).look.border, art().look("tile").border) << t;
    EXPECT_EQ(p.at("L11"), "8");
    EXPECT_EQ(p.at("L23"), "");
    EXPECT_EQ(p.at("res"), "");
    EXPECT_EQ(p.alpha("res"), 0);
    EXPECT_EQ(p.at("L21"), "?");
    EXPECT_EQ(p.scroll(), 0);
    // The new division's lists hold its sheet's cells alone, once each.
    ASSERT_EQ(p.root().langl2.size(), 4u);
    EXPECT_EQ(p.root().langl2[3].get(), p.root().level2.get()->child("res"));
    // langl1 holds four cells and the others listed here three. Larger sizes would mean that the
    // first division's cells were kept when the second sheet was built.
    for (auto* list : {&p.root().langl1, &p.root().langl3, &p.root().langl4, &p.root().langl5, &p.root().langl6})
        EXPECT_EQ(list->size(), list == &p.root().langl1 ? 4u : 3u);
    play_division(p);
    EXPECT_EQ(p.counter(), "3");
    p.wait(10000);
    for (int s = 0; s < 6; ++s) p.answer_right();
    // A plain tap, so that the last answer's own 2000 ms delay can be stopped one millisecond
    // short. The advertisement is requested only when the section is left.
    p.tap(p.right_tile());
    p.wait(1999);
    EXPECT_EQ(p.root().current_screen(), "Maal2");
    EXPECT_EQ(p.count_requests("fullscreen load test-fullscreen-id"), 0);
    p.wait(1);
    EXPECT_EQ(p.root().current_screen(), "Keuse") << "the last result is not shown";
    EXPECT_EQ(p.count_requests("fullscreen load test-fullscreen-id"), 1);
}

// At both scroll positions the cells a step works with are in view; during the result and
// the pause the whole division is. Each brought-down digit drops straight into its cell.
TEST(LongDivision, EveryStepsCellsAndTheFinishedDivisionStayInView) {
    SumPlayer p;
    enter_division(p, "Maal2", 345, 7);  // every row of the sheet gets a value
    // The moving digit keeps its x while it falls, so source and target must share a column for it
    // to land in its cell.
    EXPECT_EQ(p.cell("L42").x, p.cell("L12").x);
    EXPECT_EQ(p.cell("L63").x, p.cell("L13").x);
    for (int step = 0; step < 7; ++step) {
        // A limit of 1 asks about the cells at full alpha, which are those the step works with.
        // After the last step 0.01 takes in the dimmed ones at .25 as well.
        EXPECT_EQ(p.out_of_view(1), "") << "D" << step << " at scroll " << p.scroll();
        p.answer_right();
    }
    ASSERT_EQ(p.message(), "The answer is 49 Remainder 2");
    EXPECT_EQ(p.out_of_view(0.01f), "") << "during the result";
    p.wait(9999);
    EXPECT_EQ(p.out_of_view(0.01f), "") << "at the end of the pause";
}

// The whole Multiply and Divide section from the menu, and the two screens of the Test section.
TEST(LongSums, MultiplyAndDivideRunsFromTheMenuToTheAdvertisementAndBack) {
    SumPlayer p;
    p.tap("hoofvolgende");
    p.tap("maal");
    ASSERT_EQ(p.root().current_screen(), "Maal1");
    EXPECT_TRUE(p.app.platform.ads.banner_shown());
    for (int sum = 0; sum < 3; ++sum) {
        for (int step = 0; step < 13; ++step) p.answer_right();
        // The result pause comes only between sums. After the third the section goes straight on
        // to the next screen, and the same holds for the divisions below.
        if (sum < 2) p.wait(10000);
    }
    ASSERT_EQ(p.root().current_screen(), "Maal2");
    EXPECT_EQ(p.counter(), "0");
    for (int q = 0; q < 3; ++q) {
        play_division(p);
        if (q < 2) p.wait(10000);
    }
    EXPECT_EQ(p.root().current_screen(), "Keuse");
    EXPECT_EQ(p.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Loading);
    p.wait(LocalAds::kLoadMs);
    EXPECT_EQ(p.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Shown);
    // This button would normally open Maal1, as it did above, so staying on Keuse shows that the
    // advertisement took the tap.
    p.tap("maal");  // the tap dismisses the advertisement
    EXPECT_EQ(p.app.platform.ads.fullscreen(), LocalAds::Fullscreen::None);
    EXPECT_EQ(p.root().current_screen(), "Keuse");
}

TEST(LongSums, TestSectionPassesBothLongSumScreens) {
    SumPlayer p;
    p.enter("Vraag15");
    // In the Test section each of these screens has two sums, against three on Maal1 and Maal2.
    EXPECT_EQ(p.el("LCounter").child("counterOut")->label_text(), "2");
    for (int step = 0; step < 13; ++step) p.answer_right();
    p.wait(10000);
    for (int step = 0; step < 13; ++step) p.answer_right();
    ASSERT_EQ(p.root().current_screen(), "Vraag16");
    EXPECT_EQ(p.el("LCounter").child("counterOut")->label_text(), "2");
    play_division(p);
    p.wait(10000);
    play_division(p);
    EXPECT_EQ(p.root().current_screen(), "Vraag17");
    // Vraag17 follows within the same section, so finishing the long sums here must not request an
    // advertisement.
    EXPECT_EQ(p.count_requests("fullscreen load test-fullscreen-id"), 0);
}

}  // namespace tapsums::test
