/*
 * Checks the clock question, where hands show a quarter hour and one of three worded tiles names
 * it. Each question takes three draws: the quarter, the hour and the tile layout. Tests must queue
 * them before the step that generates the question, which is enter() for the first one and the end
 * of the right delay for later ones. They then compare the visible hands, the rotations and the
 * tile texts, and follow taps through to the next screen on both Vraag17 and Woord10.
 */
#include <algorithm>

#include "exercises/measurement/words.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

// Scripts the next clock question: quarter q, hour hr, tile layout k.
void ask(Harness& h, int q, int hr, int k) {
    // The order is part of the contract with the question. Hour 0 stands for twelve, and quarter 3
    // with hour 5 is a quarter to six.
    h.draws({draw_for(q, 0, 3), draw_for(hr, 0, 11), draw_for(k, 0, 2)});
}

std::vector<std::string> tiles(Harness& h) {
    return {h.text("tnumber1"), h.text("tnumber2"), h.text("tnumber3")};
}

Element& hand(Harness& h, const std::string& name) { return *h.el("klok").child(name); }

// Every hand hidden but lh<3q> and sh<hr>; every hand at its drawn rotation but the shown
// hour hand, which is 15 degrees on past the half hour.
void expect_hands(Harness& h, int q, int hr) {
    // Long hands are named by clock number, so quarter m uses lh0, lh3, lh6 or lh9, drawn at 90
    // degrees per step.
    for (int m = 0; m < 4; ++m) {
        Element& e = hand(h, "lh" + std::to_string(3 * m));
        EXPECT_EQ(e.alpha, m == q ? 1 : 0) << "lh" << 3 * m;
        EXPECT_EQ(e.rotation, 90 * m) << "lh" << 3 * m;
    }
    for (int k = 0; k < 12; ++k) {
        Element& e = hand(h, "sh" + std::to_string(k));
        EXPECT_EQ(e.alpha, k == hr ? 1 : 0) << "sh" << k;
        // For quarter 2 and hour 5 the shown sh5 must stand at 150 + 15 = 165. The turn is the
        // same at quarter 3, and hidden hands must keep their drawn angle.
        EXPECT_EQ(e.rotation, 30 * k + (k == hr && q >= 2 ? 15 : 0)) << "sh" << k << " at " << q << "," << hr;
    }
}

std::string str(const Answer& a) { return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : "?"; }

}  // namespace

TEST(Clock, EveryQuarterHourShowsItsHandsAndOneRightTileOfThree) {
    Harness h;
    for (int q = 0; q < 4; ++q)
        for (int hr = 0; hr < 12; ++hr) {
            // Spreads the three layouts over the 48 times without tripling the loop.
            const int k = (q + hr) % 3;
            ask(h, q, hr, k);
            h.enter("Woord10");
            AppRoot& r = h.root();
            SCOPED_TRACE(std::to_string(q) + "," + std::to_string(hr));
            expect_hands(h, q, hr);
            const auto t = tiles(h);
            EXPECT_TRUE(t[0] != t[1] && t[1] != t[2] && t[0] != t[2]) << t[0] << "|" << t[1] << "|" << t[2];
            EXPECT_EQ(std::count(t.begin(), t.end(), str(r.santwoord)), 1);
            // Turns the layout into the right tile's index: 0 gives the middle tile, 1 the first
            // and 2 the last.
            EXPECT_EQ(t[k == 2 ? 2 : k == 0 ? 1 : 0], str(r.santwoord));
            EXPECT_EQ(r.tempstring1, str(r.santwoord));
            EXPECT_EQ(r.tempnommer1, q);
            EXPECT_EQ(r.tempnommer2, hr);
            EXPECT_EQ(r.tempnommer4, k);
            EXPECT_EQ(h.text("boodskap"), "What is the Time on the watch?");
            EXPECT_EQ(r.vraagsin, "What is the Time on the watch?");
        }
}

// The two wrong choices are the same time moved on by a quarter and by an hour.
struct ClockCase {
    int q, hr;
    const char* right;
    const char* next_quarter;
    const char* next_hour;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.q << "," << c.hr; }

class ClockChoices : public ::testing::TestWithParam<std::pair<int, ClockCase>> {};

// Layouts: k = 0 next quarter, right, next hour; k = 1 right, next quarter, next hour;
// k = 2 next hour, next quarter, right.
TEST_P(ClockChoices, TilesInTheirLayout) {
    const auto [taal, c] = GetParam();
    // A new harness for each layout keeps the questions independent, and the right answer must
    // stay the same while the tiles change places.
    for (int k = 0; k < 3; ++k) {
        Harness h;
        h.root().taal = taal;
        ask(h, c.q, c.hr, k);
        h.enter("Vraag17");
        const std::vector<std::string> want[3] = {{c.next_quarter, c.right, c.next_hour},
                                                  {c.right, c.next_quarter, c.next_hour},
                                                  {c.next_hour, c.next_quarter, c.right}};
        EXPECT_EQ(tiles(h), want[k]) << "k=" << k;
        EXPECT_EQ(str(h.root().santwoord), c.right);
    }
}

// In Afrikaans the half hour is named after the coming hour, so quarter 2 with hour 5 is "Half
// Ses" where English says "Half Past Five". Quarter 3 names the coming hour in both languages. The
// cases at hour 11 make sure that the hour wraps round to twelve and then one.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClockChoices,
    ::testing::Values(std::pair{1, ClockCase{1, 4, "Quarter past Four", "Half Past Four", "Quarter past Five"}},
                      std::pair{1, ClockCase{0, 0, "Twelve O' Clock", "Quarter past Twelve", "One O' Clock"}},
                      std::pair{0, ClockCase{0, 0, "Twaalfuur", "Kwart oor Twaalf", "Eenuur"}},
                      std::pair{1, ClockCase{2, 5, "Half Past Five", "Quarter to Six", "Half Past Six"}},
                      std::pair{0, ClockCase{2, 5, "Half Ses", "Kwart voor Ses", "Half Sewe"}},
                      std::pair{1, ClockCase{2, 10, "Half Past Ten", "Quarter to Eleven", "Half Past Eleven"}},
                      // quarter to: the next quarter is the coming hour
                      std::pair{1, ClockCase{3, 5, "Quarter to Six", "Six O' Clock", "Quarter to Seven"}},
                      std::pair{0, ClockCase{3, 5, "Kwart voor Ses", "Sesuur", "Kwart voor Sewe"}},
                      // after eleven comes twelve
                      std::pair{1, ClockCase{1, 11, "Quarter past Eleven", "Half Past Eleven", "Quarter past Twelve"}},
                      std::pair{0, ClockCase{2, 11, "Half Twaalf", "Kwart voor Twaalf", "Half Een"}},
                      std::pair{1, ClockCase{3, 11, "Quarter to Twelve", "Twelve O' Clock", "Quarter to One"}}));

// Both of the first two questions show sh5 with its extra 15 degrees. If the turn built up, the
// second would stand at 180 and not 165. The third question shows another hour on the full hour,
// so sh5 must be back at 150.
TEST(Clock, TheHandTurnOfOneQuestionDoesNotCarryIntoTheNext) {
    Harness h;
    ask(h, 2, 5, 1);
    h.enter("Woord10");
    EXPECT_EQ(hand(h, "sh5").rotation, 165);
    // Queued before the tap because the next question draws when the right delay ends. Layout 1
    // keeps the right answer on tnumber1.
    ask(h, 3, 5, 1);
    h.tap("tnumber1");
    h.wait(2000);
    EXPECT_EQ(h.el("LCounter").child("counterText")->text->text, "2");
    expect_hands(h, 3, 5);
    ask(h, 0, 2, 1);
    h.tap("tnumber1");
    h.wait(2000);
    expect_hands(h, 0, 2);
}

// Leaves the screen while sh7 is turned to 225, then enters another screen at seven o'clock, where
// the same hand has to be at 210 again.
TEST(Clock, AScreenEnteredAgainStartsWithTheHandsAsDrawn) {
    Harness h;
    ask(h, 3, 7, 0);
    h.enter("Vraag17");
    EXPECT_EQ(hand(h, "sh7").rotation, 225);
    h.tap("exitButtonToets");
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    ask(h, 0, 7, 0);
    h.enter("Woord10");
    // These arrays on the root hold the untouched angles, 30 degrees per hour and 90 per quarter,
    // and must not have picked up the earlier turn.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(h.root().klokKortHandRot[std::size_t(k)], 30 * k);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(h.root().klokLangHandRot[std::size_t(m)], 90 * m);
    expect_hands(h, 0, 7);
}

TEST(Clock, AWrongTapCoversThatTileForASecondAndChangesNothingElse) {
    Harness h;
    // Layout 1 puts the right answer first and the next hour on tnumber3, the tile tapped below.
    ask(h, 1, 4, 1);
    h.enter("Vraag17");
    Element& incorrect = h.el("incorrect");
    Element& t3 = h.el("tnumber3");
    h.tap("tnumber3");
    float x, y;
    t3.stage_origin(x, y);
    EXPECT_EQ(incorrect.alpha, 1);
    EXPECT_EQ(incorrect.x, x);
    EXPECT_EQ(incorrect.y, y);
    EXPECT_EQ(incorrect.w, t3.w);
    // Stops one millisecond before the overlay's 1000 ms are over.
    h.wait(999);
    EXPECT_EQ(incorrect.alpha, 1);
    h.wait(1);
    EXPECT_EQ(incorrect.alpha, 0);
    EXPECT_EQ(tiles(h), (std::vector<std::string>{"Quarter past Four", "Half Past Four", "Quarter past Five"}));
    EXPECT_EQ(h.root().number, 1);
    EXPECT_TRUE(t3.has_listener("SimboolTydTextnumberclick"));
    expect_hands(h, 1, 4);
}

TEST(Clock, RightAnswersCountAndTheLastEndsTheScreen) {
    Harness h;
    // Layout 2 puts the right answer on tnumber3; the second question uses layout 0, which puts it
    // on tnumber2.
    ask(h, 0, 3, 2);
    h.enter("Vraag17");
    EXPECT_TRUE(h.el("tnumber1").has_listener("SimboolTydTextnumberclick"));
    ask(h, 1, 9, 0);
    h.tap("tnumber3");
    EXPECT_EQ(h.el("correct").alpha, 1);
    EXPECT_EQ(h.el("correct").y, h.el("tnumber3").y);
    // The handlers are gone as soon as the right tile is tapped, so further taps do nothing during
    // the delay.
    EXPECT_FALSE(h.el("tnumber1").has_listener("SimboolTydTextnumberclick"));
    h.wait(2000);
    EXPECT_EQ(h.el("correct").alpha, 0);
    EXPECT_EQ(str(h.root().santwoord), "Quarter past Nine");
    h.tap("tnumber2");
    h.wait(2000);
    EXPECT_EQ(h.root().current_screen(), "Vraag18");
}

TEST(Clock, WordSumsInstanceAsksThreeQuestions) {
    Harness h;
    ask(h, 0, 3, 1);
    h.enter("Woord10");
    EXPECT_TRUE(h.el("tnumber2").has_listener("WoordSimboolTydTextnumberclick"));
    // Each pass answers the question on show and queues the one after it, so what the last pass
    // queues is not needed by this screen, which ends after three questions.
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(h.root().current_screen(), "Woord10");
        ask(h, 2, 6, 1);
        h.tap("tnumber1");
        h.wait(2000);
    }
    EXPECT_EQ(h.root().current_screen(), "Woord11");
}

}  // namespace tapsums::test
