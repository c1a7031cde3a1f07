/*
 * Runs the app from launch through the title and the menu to the first screen of each section,
 * checking the texts shown, the current screen and the log of platform requests. Apart from the
 * case with ads unsupported, each run starts from a new Harness already on the title, and a tap on
 * "hoofvolgende" leads to the menu. Parameterised suites repeat one check over table rows. The
 * request log grows in order, so checks on its last entries must directly follow the tap they
 * concern.
 */
#include <algorithm>
#include <string>

#include "support/harness.h"

namespace tapsums::test {

TEST(Startup, TitleShowsEnglishTextsAndNoBannerOrPanel) {
    Harness h;
    EXPECT_EQ(h.root().current_screen(), "Hoof");
    EXPECT_EQ(h.root().taal, 1);
    EXPECT_EQ(h.text("Main"), "Grade 4");
    EXPECT_EQ(h.text("Main2"), "Mathematics");
    EXPECT_EQ(h.text("totsiens"), "Goodbye");
    EXPECT_FALSE(h.app.platform.ads.banner_shown());
    EXPECT_EQ(h.app.find("Networkbutton"), nullptr);
    // Compares the whole log, so one extra request at launch, such as for a banner, fails here.
    EXPECT_EQ(h.requests(), (std::vector<std::string>{"start test-app-id", "child-directed"}));
}

// Built by hand rather than with Harness, because support must be switched off before launch()
// runs.
TEST(Startup, UnsupportedAdsStartNothing) {
    VirtualApp app(art(), make_exercise);
    app.platform.ads.set_supported(false);
    app.launch();
    EXPECT_TRUE(app.platform.requests.empty());
    EXPECT_FALSE(app.platform.ads.started());
    // The screens still ask; the service that was never started shows nothing.
    app.tap("hoofvolgende");
    app.root.enter_screen("Vraag23");
    app.root.FinishScreen();
    app.root.enter_screen("Vraag1");
    // Waits out the full load time, so that None below cannot just mean a load still under way.
    app.wait(LocalAds::kLoadMs);
    EXPECT_EQ(app.platform.requests, (std::vector<std::string>{"stop-sounds", "banner remove", "banner show",
                                                               "fullscreen load test-fullscreen-id", "banner remove",
                                                               "banner show"}));
    EXPECT_FALSE(app.platform.ads.banner_shown());
    EXPECT_EQ(app.platform.ads.fullscreen(), LocalAds::Fullscreen::None);
}

TEST(Startup, TitleNeverShowsPanelWhateverTheNetworkDoes) {
    Harness h;
    h.app.set_network(false);
    // Repeats the same state, so a second report of a lost network must not raise the panel
    // either.
    h.app.set_network(false);
    EXPECT_EQ(h.app.find("Networkbutton"), nullptr);
}

// The pair holds whether to go on to the menu first, and the element to tap.
class GoodbyeQuits : public ::testing::TestWithParam<std::pair<bool, const char*>> {};

TEST_P(GoodbyeQuits, OnTitleAndMenu) {
    auto [on_menu, element] = GetParam();
    Harness h;
    if (on_menu) h.tap("hoofvolgende");
    h.tap(element);
    EXPECT_TRUE(h.root().quit_requested());
    // Stops the test before the index below is formed: the size is unsigned, so 1 - 2 would wrap
    // to a huge index.
    ASSERT_GE(h.requests().size(), 2u);
    EXPECT_EQ(h.requests()[h.requests().size() - 2], "stop-sounds");
    EXPECT_EQ(h.requests().back(), "quit");
}

INSTANTIATE_TEST_SUITE_P(All, GoodbyeQuits,
                         ::testing::Values(std::pair{false, "hooftotsiens"}, std::pair{false, "totsiens"},
                                           std::pair{true, "hooftotsiens"}, std::pair{true, "totsiens"}));

// Every point of what is drawn as one button in a rounded rim (the face or icon and the word
// inside it) takes that button's tap: Goodbye on the title, on the menu and on the network
// panel, and each section's card on the menu.
struct RimCase {
    // "title" stays on the first screen and "panel" also drops the network; any other value just
    // goes to the menu.
    const char* where;
    const char* rim;      // the element drawn as the button's outline
    const char* handler;  // the handler a tap must reach
};

class RimmedButton : public ::testing::TestWithParam<RimCase> {};

TEST_P(RimmedButton, AllThatIsDrawnTakesTheTap) {
    const auto& c = GetParam();
    Harness h;
    // The network goes while the title is still up, where no panel covers "hoofvolgende", so the
    // next tap can still reach the menu.
    if (std::string(c.where) == "panel") h.app.set_network(false, false);
    if (std::string(c.where) != "title") h.tap("hoofvolgende");
    Element& rim = h.el(c.rim);
    float x0 = 0, y0 = 0;
    rim.stage_origin(x0, y0);
    ASSERT_GT(rim.look.radius, 0);
    const float r = rim.look.radius;
    int inside = 0;
    // Samples the centre of each one-pixel cell, hence the half-pixel start.
    for (float y = y0 + 0.5f; y < y0 + rim.h; y += 1)
        for (float x = x0 + 0.5f; x < x0 + rim.w; x += 1) {
            // inside the rounded outline?
            const float qx = std::max({x0 + r - x, x - (x0 + rim.w - r), 0.0f});
            const float qy = std::max({y0 + r - y, y - (y0 + rim.h - r), 0.0f});
            // qx and qy are how far the point lies into a corner square, and 0 along the straight
            // parts. With r = 10, a point 2 in from both edges gives 64 + 64 = 128 > 100 and is
            // skipped; one 5 in gives 50 and is tested.
            if (qx * qx + qy * qy > r * r) continue;
            ++inside;
            // The topmost element may be the rim, the face or the word; it is enough that it
            // carries the expected handler.
            Element* hit = h.app.stage.hit_test(x, y);
            ASSERT_TRUE(hit && hit->has_listener(c.handler)) << c.where << ": no tap for " << c.rim << " at " << x
                                                              << "," << y;
        }
    // Keeps the loop from passing with few or no points tested. Even a full circle fills about 78%
    // of its box, so a rim with corners no larger than that stays above three quarters.
    EXPECT_GT(inside, rim.w * rim.h * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(All, RimmedButton,
                         ::testing::Values(RimCase{"title", "totsiensrand", "hooftotsiens_MouseClickHandler_2"},
                                           RimCase{"menu", "totsiensrand", "hooftotsiens_MouseClickHandler_2"},
                                           RimCase{"panel", "exitbutton", "tosiensbutton_MouseClickHandler_34"},
                                           RimCase{"menu", "toetsrand", "keuseToets_MouseClickHandler_3"},
                                           RimCase{"menu", "verhoudingrand", "fl_MouseClickHandler_7"},
                                           RimCase{"menu", "optelrand", "optel_MouseClickHandler_8"},
                                           RimCase{"menu", "maalrand", "fl_MouseClickHandler_9"},
                                           RimCase{"menu", "woordsomrand", "fl_MouseClickHandler_10"}));

TEST(Menu, InstructionsAndLabelsAreExact) {
    Harness h;
    h.tap("hoofvolgende");
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    // The match is exact, including the space before the first line break.
    EXPECT_EQ(h.text("boodskap"),
              "Please choose a Subdivision \nChoose Test if you want to practice all in one.\nGoodbye to Exit");
    EXPECT_EQ(h.text("toetsboodskap"), "Test");
    EXPECT_EQ(h.text("verhoudingboodskap"), "Relations :\nGreater and Smaller");
    EXPECT_EQ(h.text("optelboodskap"), "Add and Subtract");
    EXPECT_EQ(h.text("maalboodskap"), "Multiply and Divide");
    EXPECT_EQ(h.text("woordsomboodskap"), "WordSums");
    EXPECT_EQ(h.text("totsiens"), "Goodbye");
    EXPECT_EQ(h.requests().back(), "banner remove");
}

// The button and its label are separate tap targets that must share one handler and lead to the
// same first screen.
struct SectionCase {
    const char* button;
    const char* label;
    const char* handler;
    const char* first;
};

class MenuSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(MenuSection, ButtonAndLabelEnterTheFirstScreen) {
    const auto c = GetParam();
    for (const char* target : {c.button, c.label}) {
        // Each target needs its own run, since the first tap leaves the menu.
        Harness h;
        h.tap("hoofvolgende");
        EXPECT_TRUE(h.el(target).has_listener(c.handler));
        h.tap(target);
        EXPECT_EQ(h.root().current_screen(), c.first) << target;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, MenuSection,
    ::testing::Values(SectionCase{"keuseToets", "toetsboodskap", "keuseToets_MouseClickHandler_3", "Vraag1"},
                      SectionCase{"verhoudinge", "verhoudingboodskap", "fl_MouseClickHandler_7", "Verhouding1"},
                      SectionCase{"optel", "optelboodskap", "optel_MouseClickHandler_8", "Optel1"},
                      SectionCase{"maal", "maalboodskap", "fl_MouseClickHandler_9", "Maal1"},
                      SectionCase{"woordsomme", "woordsomboodskap", "fl_MouseClickHandler_10", "Woord1"}));

TEST(Menu, ReenteredManyTimesRunsEachHandlerOncePerTap) {
    Harness h;
    h.tap("hoofvolgende");
    // Each round enters a screen and comes back, so the menu has been entered six times by the
    // end.
    for (int k = 0; k < 5; ++k) {
        h.tap("keuseToets");
        h.tap("exitButtonToets");
    }
    ASSERT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.el("keuseToets").listener_names().size(), 1u);
    // Marks the end of the log so far, so the stop-sounds requests of the earlier rounds are not
    // counted.
    const auto before = h.requests().size();
    h.tap("optel");
    // one stop-sounds from the section handler, then the first screen's banner request
    EXPECT_EQ(h.requests()[before], "stop-sounds");
    EXPECT_EQ(h.root().current_screen(), "Optel1");
    int stops = 0;
    // Adds 1 for each matching entry; a listener added again at every menu entry could push the
    // sum above one.
    for (auto k = before; k < h.requests().size(); ++k) stops += h.requests()[k] == "stop-sounds";
    EXPECT_EQ(stops, 1);
}

}  // namespace tapsums::test
