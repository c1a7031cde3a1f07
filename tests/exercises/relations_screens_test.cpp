// The comparison and conversion screens played as a child would: right taps only, each
// screen to its end and on to the next screen of its section.
#include "relations_play.h"

namespace tapsums::test::relations {

namespace {

struct ScreenRun {
    const char* screen;
    const char* next;  // "Keuse" after a section's last screen
};

class PlayScreen : public ::testing::TestWithParam<ScreenRun> {};

TEST_P(PlayScreen, CountsEachQuestionAndHandsOver) {
    const auto& c = GetParam();
    Harness h;
    h.tap("hoofvolgende");
    h.enter(c.screen);
    const int questions = h.root().maxnumbers;
    auto counter = [&] { return h.el("LCounter").child("counterText")->label_text(); };
    EXPECT_EQ(counter(), "0");
    for (int q = 1; q < questions; ++q) {
        answer_right(h);
        ASSERT_EQ(h.root().current_screen(), c.screen);
        EXPECT_EQ(counter(), std::to_string(q + 1));
    }
    const auto ads_before = h.count_requests("fullscreen load test-fullscreen-id");
    answer_right(h);
    EXPECT_EQ(h.root().current_screen(), c.next);
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id") - ads_before,
              std::string(c.next) == "Keuse" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayScreen,
    ::testing::Values(ScreenRun{"Vraag8", "Vraag9"}, ScreenRun{"Vraag9", "Vraag10"}, ScreenRun{"Vraag10", "Vraag11"},
                      ScreenRun{"Vraag20", "Vraag21"}, ScreenRun{"Vraag21", "Vraag22"},
                      ScreenRun{"Verhouding1", "Verhouding2"}, ScreenRun{"Verhouding2", "Verhouding3"},
                      ScreenRun{"Verhouding3", "Verhouding4"}, ScreenRun{"Verhouding5", "Verhouding6"},
                      ScreenRun{"Verhouding6", "Keuse"}));

// The exit while the correct overlay shows: nothing of that question acts on the menu.
TEST(PlayScreen, ExitDuringTheRightDelayLeavesTheMenuAlone) {
    Harness h;
    h.tap("hoofvolgende");
    h.enter("Verhouding5");
    h.tap(right_tile(h));
    h.tap("exitButtonToets");
    ASSERT_EQ(h.root().current_screen(), "Keuse");
    h.wait(5000);
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.root().number, 1);
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
}


TEST(RelationsSection, RunsFromTheMenuThroughItsSixScreensToTheAdvertisementAndBack) {
    Harness h;
    h.tap("hoofvolgende");
    h.tap("verhoudinge");
    for (const char* screen :
         {"Verhouding1", "Verhouding2", "Verhouding3", "Verhouding4", "Verhouding5", "Verhouding6"}) {
        ASSERT_EQ(h.root().current_screen(), screen);
        for (int q = 0; q < 3; ++q) answer_right(h);
    }
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 1);
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Loading);
    h.wait(LocalAds::kLoadMs);
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Shown);
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    // a tap dismisses the advertisement; then the menu answers again
    h.tap("verhoudinge");
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::None);
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    h.tap("verhoudinge");
    EXPECT_EQ(h.root().current_screen(), "Verhouding1");
}

}  // namespace

}  // namespace tapsums::test::relations
