/*
 * Plays whole screens through taps and waits, to check that each asks its number of questions and
 * then hands on to the right next screen. One helper answers the questions and records the
 * counter, and the tests compare that record and the screen reached.
 */
#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

// Answers every question of the current screen as a child would: a wrong tile first, then
// the right one; returns the counter's values while the screen was shown.
std::vector<std::string> play_screen(Harness& h) {
    const std::string screen = h.root().current_screen();
    std::vector<std::string> counter = {h.text("counterText")};
    // The loop ends only when the screen's name changes. The waits let the wrong mark go and the
    // next question arrive before the next tap.
    while (h.root().current_screen() == screen) {
        h.tap(wrong_tile(h));
        h.wait(1000);
        h.tap(right_tile(h));
        h.wait(2000);
        // After the last question the counter belongs to the next screen, so it is left out.
        if (h.root().current_screen() == screen) counter.push_back(h.text("counterText"));
    }
    return counter;
}

}  // namespace

TEST(NumberSenseFlow, TheTestSectionRunsItsFirstFiveScreensThroughFinishScreen) {
    Harness h;
    h.tap("hoofvolgende");
    h.tap("keuseToets");
    for (const char* screen : {"Vraag1", "Vraag2", "Vraag3", "Vraag4", "Vraag5"}) {
        // From the second round on, this also checks that the screen before handed on correctly.
        ASSERT_EQ(h.root().current_screen(), screen);
        EXPECT_EQ(play_screen(h), (std::vector<std::string>{"0", "2"})) << screen;
        EXPECT_EQ(h.app.find("pagetext"), nullptr) << screen;
    }
    EXPECT_EQ(h.root().current_screen(), "Vraag6");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
}

TEST(NumberSenseFlow, TheWordSumsRunTheirFirstFiveScreensWithThreeQuestionsEach) {
    Harness h;
    h.tap("hoofvolgende");
    h.tap("woordsomme");
    for (const char* screen : {"Woord1", "Woord2", "Woord3", "Woord4", "Woord5"}) {
        ASSERT_EQ(h.root().current_screen(), screen);
        EXPECT_EQ(play_screen(h), (std::vector<std::string>{"0", "2", "3"})) << screen;
    }
    EXPECT_EQ(h.root().current_screen(), "Woord6");
}

TEST(NumberSenseFlow, StepPatternScreensHandOnToTheirSectionsNextScreen) {
    for (auto [screen, next, counts] : {std::tuple{"Vraag19", "Vraag20", std::vector<std::string>{"0", "2"}},
                                        std::tuple{"Woord11", "Woord12", std::vector<std::string>{"0", "2", "3"}}}) {
        Harness h;
        h.tap("hoofvolgende");
        // Goes straight to the screen, without playing the ones before it.
        h.enter(screen);
        EXPECT_EQ(play_screen(h), counts);
        EXPECT_EQ(h.root().current_screen(), next);
    }
}

}  // namespace tapsums::test
