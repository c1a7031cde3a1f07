#include <filesystem>
#include <fstream>
#include <regex>

#include "support/harness.h"

namespace tapsums::test {

namespace fs = std::filesystem;

// A slot answers for the screen entered last, and only where that screen's row reaches it.
TEST(Slots, AnswerForTheScreenEnteredAndOnlyWhereItsRowReachesThem) {
    Harness h;
    const ExerciseChrome& chrome = h.root().chrome();
    h.enter("Vraag3");  // its help writes the question panel
    EXPECT_EQ(&*chrome.help, &h.el("helpmy"));
    EXPECT_EQ(&*chrome.panel, &h.el("boodskap"));
    EXPECT_THROW(*chrome.pane, std::logic_error);
    h.enter("Vraag2");  // no help
    EXPECT_THROW(*chrome.help, std::logic_error);
    EXPECT_THROW(*chrome.panel, std::logic_error);
    EXPECT_EQ(&*chrome.counter_text, h.el("LCounter").child("counterText"));
    h.enter("Vraag16");  // the division's work sheet
    EXPECT_EQ(&*chrome.pane, &h.el("tx"));
    EXPECT_EQ(&*chrome.line, &h.el("langboodskap"));
}

// Art that start-up did not check: the screen that lacks what its code reaches stops on
// entry with one art error naming its layout, before any of its set-up runs.
TEST(Slots, AScreenThatLacksWhatItReachesStopsAtItsEntry) {
    const TempDir tmp;
    const fs::path dir = tmp / "assets";
    fs::copy(TAPSUMS_TEST_ASSETS, dir, fs::copy_options::recursive);
    const fs::path layout = dir / "screens/sports_table.json";
    std::ifstream in(layout);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    in.close();
    std::ofstream(layout) << std::regex_replace(text, std::regex(R"(\{"name": "kboodskap"[^\n]*\n)"), "");
    const Art damaged = Art::load(dir);

    VirtualApp app(damaged, make_exercise);
    app.launch();
    app.root.enter_screen("Vraag21");
    const auto before = app.platform.requests;
    try {
        app.root.enter_screen("Vraag22");
        ADD_FAILURE() << "entered";
    } catch (const ArtError& e) {
        EXPECT_STREQ(e.what(), "assets/screens/sports_table.json: screen Vraag22 has no element 'kboodskap'");
    }
    EXPECT_EQ(app.platform.requests, before);  // no banner asked for
}

}  // namespace tapsums::test
