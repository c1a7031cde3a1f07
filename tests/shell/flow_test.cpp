/*
 * Drives the whole app through a harness and checks the shell around the exercises: screen order,
 * counters, banner and advertisement requests, exit and help buttons, and delays. Most tests pass
 * a factory that makes no exercise, so that only the shell acts; others wrap the real exercise or
 * plug in one that finishes itself after a delay. Taps, waits and direct calls on the root move
 * the app along, and the results are read from the root, the stage and the platform's request log.
 * That log only grows within a harness, so tests either start a fresh one or remember its length
 * first.
 */
#include <map>
#include <set>

#include "stage/drawn.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

// The order of every section, as the app must run it.
const std::vector<std::vector<std::string>> kSectionOrder = {
    {"Vraag1",  "Vraag2",  "Vraag3",  "Vraag4",  "Vraag5",  "Vraag6",  "Vraag7",  "Vraag8",
     "Vraag9",  "Vraag10", "Vraag11", "Vraag12", "Vraag13", "Vraag14", "Vraag15", "Vraag16",
     "Vraag17", "Vraag18", "Vraag19", "Vraag20", "Vraag21", "Vraag22", "Vraag23"},
    {"Woord1", "Woord2", "Woord3", "Woord4", "Woord5", "Woord6", "Woord7", "Woord8", "Woord9", "Woord10", "Woord11",
     "Woord12", "Woord13"},
    {"Verhouding1", "Verhouding2", "Verhouding3", "Verhouding4", "Verhouding5", "Verhouding6"},
    {"Optel1", "Optel2"},
    {"Maal1", "Maal2"},
};

// Screens with chrome only: the shell's own behaviour, whatever the exercises do.
ExerciseFactory no_exercises() {
    // A null exercise leaves the screen without questions, so the tests finish screens themselves.
    return [](const ScreenRow&, AppRoot&) { return std::unique_ptr<Exercise>(); };
}

// A screen parameter of the section table: its value in a row (if the row gives it), its
// field in the root, and a change of that field.
struct Param {
    // Plain function pointers, which lambdas without captures convert to. The return type must
    // match exactly, hence the explicit ones where a field's own type may differ. An empty
    // optional means that the row does not give the parameter.
    const char* name;
    std::optional<double> (*in_row)(const ScreenParams&);
    double (*in_root)(const AppRoot&);
    void (*change)(AppRoot&);
};
// The changes add to what the root holds instead of setting a fixed value, so the parameter really
// differs from before, whatever the row gave.
const Param kParams[] = {
    {"maxinteger", [](const ScreenParams& p) -> std::optional<double> { return p.maxinteger; },
     [](const AppRoot& r) { return double(r.maxinteger); }, [](AppRoot& r) { r.maxinteger += 1000; }},
    {"startx", [](const ScreenParams& p) { return p.startx; }, [](const AppRoot& r) { return r.startx; },
     [](AppRoot& r) { r.startx += 7; }},
    {"starty", [](const ScreenParams& p) { return p.starty; }, [](const AppRoot& r) { return r.starty; },
     [](AppRoot& r) { r.starty += 7; }},
    {"widthx", [](const ScreenParams& p) -> std::optional<double> { return p.widthx; },
     [](const AppRoot& r) { return double(r.widthx); }, [](AppRoot& r) { r.widthx += 7; }},
    {"divx", [](const ScreenParams& p) { return p.divx; }, [](const AppRoot& r) { return r.divx; },
     [](AppRoot& r) { r.divx += 7; }},
};

// The real exercise of a row, with some parameters changed before each question it asks.
struct ChangedParams : Exercise {
    // Keeps a reference to the list, not a copy, so the caller can alter the list between screens;
    // the list must outlive the exercise.
    ChangedParams(std::unique_ptr<Exercise> e, AppRoot& r, const std::vector<const Param*>& p)
        : inner(std::move(e)), root(r), params(p) {}
    Slots* slots() override { return inner->slots(); }
    // The change has to come before the inner exercise generates, which is when the parameters are
    // read. It is applied again on each call, so it can add up over several questions.
    void generate() override {
        for (const Param* p : params) p->change(root);
        inner->generate();
    }
    std::unique_ptr<Exercise> inner;
    AppRoot& root;
    const std::vector<const Param*>& params;
};

}  // namespace

TEST(Sections, FinishScreenFollowsTheSectionOrderAndEndsWithOneAdvertisement) {
    for (const auto& order : kSectionOrder) {
        // A fresh harness per section starts the request log anew, so the counts of 0 and 1 below
        // belong to this section alone.
        Harness h(no_exercises());
        h.tap("hoofvolgende");
        h.enter(order.front());
        // Starts at 1 because the first screen has already been entered; each finish must lead to
        // the next name in the list.
        for (std::size_t k = 1; k < order.size(); ++k) {
            h.root().FinishScreen();
            EXPECT_EQ(h.root().current_screen(), order[k]);
        }
        // Checked on the last screen before it is finished, so an advertisement between two
        // screens of a section would show here.
        EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
        h.root().FinishScreen();
        EXPECT_EQ(h.root().current_screen(), "Keuse") << order.front();
        EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 1) << order.front();
        // the request comes before the menu's banner removal
        EXPECT_EQ(h.requests().back(), "banner remove");
        EXPECT_EQ(h.requests()[h.requests().size() - 2], "fullscreen load test-fullscreen-id");
    }
}

TEST(Sections, EveryExerciseScreenStandsInExactlyOneSection) {
    // Multisets keep duplicates, so a label listed twice, or in two sections, makes the comparison
    // fail where a plain set would hide it.
    std::multiset<std::string> in_order;
    for (auto& o : kSectionOrder) in_order.insert(o.begin(), o.end());
    std::multiset<std::string> rows;
    for (auto& r : screen_rows()) rows.insert(r.label);
    EXPECT_EQ(rows, in_order);
}

TEST(Setup, CounterQuestionStateAndParametersPerSection) {
    Harness h(no_exercises());
    h.tap("hoofvolgende");
    // One harness goes through all rows without returning to the menu, so each screen must set up
    // its own state over what the previous one left, including the change from 2 to 3 questions.
    for (auto& r : screen_rows()) {
        h.enter(r.label);
        const int q = r.section == Section::Test ? 2 : 3;
        EXPECT_EQ(h.root().number, 1);
        EXPECT_EQ(h.root().answered, 0);
        EXPECT_EQ(h.root().maxnumbers, q);
        EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "0");
        EXPECT_EQ(h.el("LCounter").child("counterOut")->label_text(), std::to_string(q));
        EXPECT_EQ(h.el("correct").alpha, 0);
        EXPECT_EQ(h.el("incorrect").alpha, 0);
        for (const Param& p : kParams)
            if (const auto given = p.in_row(r.params)) {
                EXPECT_EQ(p.in_root(h.root()), *given) << r.label << " " << p.name;
            }
    }
}

// A row gives exactly the parameters its family's generator reads (a change of one it
// gives changes the question; of all the others, nothing), and every row of a family the
// same ones: the families' own tests hold the values to what a child sees.
TEST(Setup, EachRowGivesTheParametersItsFamilyReads) {
    std::map<Family, const ScreenRow*> first_of;
    for (const auto& row : screen_rows()) {
        // Declared before the harness, because the wrapped exercises refer to it and the harness
        // is destroyed first.
        std::vector<const Param*> changed;
        Harness h([&](const ScreenRow& of, AppRoot& r) -> std::unique_ptr<Exercise> {
            auto e = make_exercise(of, r);
            // A row without an exercise stays without one; wrapping a null would crash in the
            // first generate.
            return e ? std::make_unique<ChangedParams>(std::move(e), r, changed) : nullptr;
        });
        h.tap("hoofvolgende");
        // The screen's first question, entered from the menu with the same draws each time.
        auto asked = [&](std::vector<const Param*> params) {
            // Set before the screen is entered, since entering it asks the first question and that
            // reads the list.
            changed = std::move(params);
            h.app.rnd.clear();
            h.app.rnd.reseed(1);
            h.enter(row.label);
            // Holds both the drawing and the right answer, so a parameter that alters only one of
            // them still counts as read.
            const auto question = std::pair{drawn_state(h.app.stage), h.root().santwoord};
            h.tap("exitButtonToets");
            return question;
        };
        // The unchanged question is the baseline. Each given parameter is then changed alone and
        // must make a difference, while all the others are changed together and must make none.
        const auto plain = asked({});
        std::vector<const Param*> others;
        for (const Param& p : kParams) {
            if (!p.in_row(row.params)) {
                others.push_back(&p);
                continue;
            }
            EXPECT_NE(asked({&p}), plain) << row.label << " does not read " << p.name;
        }
        EXPECT_EQ(asked(others), plain) << row.label << " reads a parameter it is not given";
        // try_emplace keeps the entry already there, so the first row met of a family stays the
        // reference for the later ones; that first row is compared with itself.
        const ScreenRow& first = *first_of.try_emplace(row.family, &row).first->second;
        // Compares optionals, so both rows must leave the parameter out or both must give the same
        // value. A row with 10 against a row without one fails.
        for (const Param& p : kParams)
            EXPECT_EQ(p.in_row(row.params), p.in_row(first.params)) << row.label << " and " << first.label << " " << p.name;
    }
}

TEST(Banner, EachScreenMakesTheRequestOfItsRowsKind) {
    Harness h(no_exercises());
    for (auto& r : screen_rows()) {
        // Marks the end of the log, so that only requests made by entering this screen are looked
        // at.
        const auto before = h.requests().size();
        h.enter(r.label);
        std::vector<std::string> made;
        // rfind with position 0 matches only at the start of the text, so this keeps requests that
        // begin with "banner".
        for (auto k = before; k < h.requests().size(); ++k)
            if (h.requests()[k].rfind("banner", 0) == 0) made.push_back(h.requests()[k]);
        switch (r.banner) {
            case Banner::Shown: EXPECT_EQ(made, std::vector<std::string>{"banner show"}) << r.label; break;
            case Banner::Removed: EXPECT_EQ(made, std::vector<std::string>{"banner remove"}) << r.label; break;
            case Banner::Unchanged: EXPECT_TRUE(made.empty()) << r.label; break;
        }
    }
}

// Played through its section from the menu (which removes the banner), a screen shows the
// banner when its row shows it, and keeps what the screen before it had when its row leaves
// it as it is: 40 of the 46 exercise screens show it.
TEST(Banner, EachSectionShowsItWhereItsRowsSay) {
    int shown = 0;
    for (const auto& section : sections()) {
        Harness h(no_exercises());
        h.tap("hoofvolgende");
        h.enter(section.first_screen);
        // Down at first, because the menu has removed the banner; a first row that leaves it
        // unchanged is thus expected to show none.
        bool up = false;
        // The loop has no condition of its own and ends when the section has no next screen. The
        // expected state carries over from row to row and changes only where a row shows or
        // removes the banner.
        for (const ScreenRow* row = find_row(section.first_screen);;) {
            if (row->banner != Banner::Unchanged) up = row->banner == Banner::Shown;
            EXPECT_EQ(h.app.platform.ads.banner_shown(), up) << row->label;
            // The bool adds 1 for each screen with a banner, counted from what the platform shows
            // and not from the expected value.
            shown += h.app.platform.ads.banner_shown();
            const auto next = next_screen(row->label);
            if (!next) break;
            h.root().FinishScreen();
            row = find_row(*next);
            ASSERT_EQ(h.root().current_screen(), row->label);
        }
    }
    EXPECT_EQ(shown, 40);
}

TEST(Banner, AddAndSubtractShowsNoBannerOnEitherScreen) {
    Harness h(no_exercises());
    h.tap("hoofvolgende");
    // A screen that does show the banner comes first, so its absence on the next section proves a
    // removal and not just that it was never shown.
    h.enter("Vraag12");
    EXPECT_TRUE(h.app.platform.ads.banner_shown());
    h.tap("exitButtonToets");
    h.tap("optel");
    EXPECT_FALSE(h.app.platform.ads.banner_shown());
    h.root().FinishScreen();
    EXPECT_EQ(h.root().current_screen(), "Optel2");
    EXPECT_FALSE(h.app.platform.ads.banner_shown());
}

// Each screen's exit and help handlers, written out by hand, independent of the section
// table: P plain, Q question field, H picture holder, W work sheet; help T question field,
// B panel, M message line, - none.
const std::map<std::string, std::string> kButtons = {
    {"Vraag1", "QT"},      {"Vraag2", "P-"},      {"Vraag3", "PB"},      {"Vraag4", "PB"},      {"Vraag5", "P-"},
    {"Vraag6", "H-"},      {"Vraag7", "H-"},      {"Vraag8", "P-"},      {"Vraag9", "P-"},      {"Vraag10", "PB"},
    {"Vraag11", "PB"},     {"Vraag12", "PB"},     {"Vraag13", "PM"},     {"Vraag14", "PM"},     {"Vraag15", "WM"},
    {"Vraag16", "WM"},     {"Vraag17", "P-"},     {"Vraag18", "P-"},     {"Vraag19", "P-"},     {"Vraag20", "P-"},
    {"Vraag21", "P-"},     {"Vraag22", "P-"},     {"Vraag23", "PB"},     {"Woord1", "QT"},      {"Woord2", "P-"},
    {"Woord3", "PB"},      {"Woord4", "PB"},      {"Woord5", "P-"},      {"Woord6", "H-"},      {"Woord7", "H-"},
    {"Woord8", "PB"},      {"Woord9", "PB"},      {"Woord10", "P-"},     {"Woord11", "P-"},     {"Woord12", "P-"},
    {"Woord13", "PB"},     {"Verhouding1", "P-"}, {"Verhouding2", "P-"}, {"Verhouding3", "PB"}, {"Verhouding4", "P-"},
    {"Verhouding5", "P-"}, {"Verhouding6", "P-"}, {"Optel1", "PM"},      {"Optel2", "PM"},      {"Maal1", "WM"},
    {"Maal2", "WM"},
};

TEST(Buttons, ExitAndHelpHandlersPerScreen) {
    const std::map<char, std::string> exit_names = {{'P', "exitButtonToets_MouseClickHandler_5"},
                                                    {'Q', "exitButtonToetspagetext_MouseClickHandler_5"},
                                                    {'H', "holderexitButtonToets_MouseClickHandler_5"},
                                                    {'W', "exitButtonScrollToets_MouseClickHandler_5"}};
    const std::map<char, std::string> help_names = {{'T', "helpmytf_MouseClickHandler_6"},
                                                    {'B', "helpmy_MouseClickHandler_6"},
                                                    {'M', "lfhelpmy_MouseClickHandler_6"}};
    // Both label sets are compared first, so a row added to the table without a line in the list
    // above fails here instead of going unchecked.
    std::set<std::string> rows;
    for (auto& r : screen_rows()) rows.insert(r.label);
    std::set<std::string> listed;
    for (auto& [label, _] : kButtons) listed.insert(label);
    EXPECT_EQ(rows, listed);
    std::map<char, int> count;
    // The first letter is the exit kind and the second the help kind, so "QT" adds one to Q and
    // one to T. The exit counts 36, 2, 4 and 4 and the help counts 2, 12, 8 and 24 each come to
    // the 46 screens.
    for (auto& [label, kinds] : kButtons) ++count[kinds[0]], ++count[kinds[1]];
    EXPECT_EQ(count, (std::map<char, int>{{'P', 36}, {'Q', 2}, {'H', 4}, {'W', 4}, {'T', 2}, {'B', 12}, {'M', 8}, {'-', 24}}));

    Harness h(no_exercises());
    for (auto& [label, kinds] : kButtons) {
        h.enter(label);
        // Compares the whole list of listeners, so a second handler left on the button fails as
        // well as a wrong one.
        EXPECT_EQ(h.el("exitButtonToets").listener_names(), std::vector<std::string>{exit_names.at(kinds[0])}) << label;
        Element* help = h.app.find("helpmy");
        if (kinds[1] != '-') {
            ASSERT_NE(help, nullptr) << label;
            EXPECT_EQ(help->listener_names(), std::vector<std::string>{help_names.at(kinds[1])}) << label;
        } else {
            // no dead help button on a screen that gives no hint
            EXPECT_EQ(help, nullptr) << label;
        }
    }
}

TEST(Buttons, ExitGoesToTheMenuWithoutAdvertisementAndLeavesTheQuestionState) {
    for (auto& r : screen_rows()) {
        Harness h(no_exercises());
        h.tap("hoofvolgende");
        h.enter(r.label);
        // Entering the screen sets the number to 1, so a 2 that survives the exit shows that
        // leaving did not reset it.
        h.root().number = 2;
        const auto before = h.requests().size();
        h.tap("exitButtonToets");
        EXPECT_EQ(h.root().current_screen(), "Keuse") << r.label;
        // The first request made after the tap must be the one that stops the sounds, ahead of any
        // that the menu makes.
        EXPECT_EQ(h.requests()[before], "stop-sounds");
        EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
        EXPECT_EQ(h.root().number, 2);
    }
}

TEST(Buttons, ExitClearsWhatTheScreenAddedToTheRoot) {
    Harness h(no_exercises());
    h.tap("hoofvolgende");
    h.enter("Vraag1");
    // The root owns the element and the field is only a handle to it, so the exit has to take the
    // element off the stage as well.
    h.root().pagetext = h.root().add_to_root(make_text_field("pagetext", h.root().inputFormat)).handle();
    h.tap("exitButtonToets");
    EXPECT_EQ(h.app.find("pagetext"), nullptr);

    h.enter("Woord6");
    h.root().holder = h.root().add_to_root(std::make_unique<Element>("holder", "holder")).handle();
    h.tap("exitButtonToets");
    EXPECT_EQ(h.app.find("holder"), nullptr);

    h.enter("Maal1");
    // A handle does not keep its element alive, so it can tell after the exit whether the sheet
    // was destroyed.
    Handle sheet = h.root().level1;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(h.el("tx").scroll->content.get(), sheet.get());
    h.tap("exitButtonToets");
    EXPECT_FALSE(sheet);  // the sheet went with its screen
}

TEST(Buttons, WorkSheetExitSwitchesDraggingOffBeforeLeaving) {
    for (const char* screen : {"Vraag15", "Vraag16", "Maal1", "Maal2"}) {
        Harness h(no_exercises());
        h.enter(screen);
        ASSERT_TRUE(h.el("tx").scroll->drag_enabled);
        // Empty until the callback runs, which separates a request that never came from one that
        // came with dragging still on.
        std::optional<bool> drag_at_stop;
        // stop-sounds comes after the clear-up and before the menu is entered
        h.app.platform.on_stop_sounds = [&] { drag_at_stop = h.el("tx").scroll->drag_enabled; };
        h.tap("exitButtonToets");
        ASSERT_TRUE(drag_at_stop.has_value()) << screen;
        EXPECT_FALSE(*drag_at_stop) << screen;
        EXPECT_EQ(h.root().current_screen(), "Keuse");
    }
}

TEST(Buttons, HelpWritesTheHintInPlaceOfTheQuestion) {
    struct Case {
        const char* screen;
        const char* element;
    };
    for (auto c : {Case{"Vraag3", "boodskap"}, Case{"Optel1", "langboodskap"}, Case{"Maal2", "langboodskap"}}) {
        Harness h(no_exercises());
        h.enter(c.screen);
        // With no exercise the element may not exist yet, so the question is written only where
        // there is one to replace.
        if (Element* e = h.app.find(c.element)) e->set_label_text("the question");
        h.root().leidraadstring = "the hint";
        h.tap("helpmy");
        EXPECT_EQ(h.text(c.element), "the hint") << c.screen;
        // A second tap must leave the hint standing, not bring the question back.
        h.tap("helpmy");
        EXPECT_EQ(h.text(c.element), "the hint") << c.screen;
    }
}

TEST(Buttons, HelpOnTheQuestionFieldClearsASelectionPastTheHint) {
    Harness h(no_exercises());
    h.enter("Woord1");
    auto& pt = h.root().add_to_root(make_text_field("pagetext", h.root().inputFormat));
    pt.text->text = "What is the value of the digit 4 in 5467?";
    // Characters 31 to 32 are the digit 4 in the question. The hint has only 4 characters, so the
    // old selection would point past its end.
    pt.text->sel_begin = 31;
    pt.text->sel_end = 32;
    h.root().pagetext = pt.handle();
    h.root().leidraadstring = "Hint";
    h.tap("helpmy");
    EXPECT_EQ(pt.text->text, "Hint");
    EXPECT_LE(pt.text->sel_end, 4);
    EXPECT_LE(pt.text->sel_begin, pt.text->sel_end);
}

TEST(Sections, LeavingAndRechoosingStartsAtTheFirstScreenWithCounterZero) {
    Harness h(no_exercises());
    h.tap("hoofvolgende");
    h.tap("woordsomme");
    h.root().FinishScreen();
    h.root().FinishScreen();
    ASSERT_EQ(h.root().current_screen(), "Woord3");
    // A counter other than zero, so that the 0 at the end proves a reset.
    h.el("LCounter").child("counterText")->set_label_text("2");
    h.tap("exitButtonToets");
    h.tap("woordsomme");
    EXPECT_EQ(h.root().current_screen(), "Woord1");
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "0");
}

namespace {

// An exercise whose only question finishes its screen after a delay, and which counts.
struct DelayedFinish : Exercise {
    explicit DelayedFinish(AppRoot& r) : root(r) {}
    void generate() override {
        // The delay changes the answer count, the counter and the screen, so it leaves several
        // traces if it ever runs after its screen has been left.
        root.after(2000, [this] {
            root.answered += 1;
            root.placed("LCounter").child("counterText")->set_label_text("9");
            root.FinishScreen();
        });
    }
    AppRoot& root;
};

}  // namespace

TEST(Delays, APendingDelayActsOnNothingAfterTheExit) {
    for (const char* section : {"keuseToets", "optel", "maal", "verhoudinge", "woordsomme"}) {
        Harness h([](const ScreenRow&, AppRoot& r) { return std::make_unique<DelayedFinish>(r); });
        h.tap("hoofvolgende");
        h.tap(section);
        const std::string first = h.root().current_screen();
        // Leaves halfway through the 2000 ms, while the delay is still pending.
        h.wait(1000);
        h.tap("exitButtonToets");
        // A copy of the log, so that any request made during the long wait shows up as a
        // difference.
        const auto before = h.requests();
        h.wait(60000);
        EXPECT_EQ(h.root().current_screen(), "Keuse") << first;
        EXPECT_EQ(h.requests(), before) << first;
        EXPECT_EQ(h.app.sched.pending_screen_delays(), 0u);
    }
}

TEST(Delays, ADelayRunsOnItsOwnScreen) {
    Harness h([](const ScreenRow&, AppRoot& r) { return std::make_unique<DelayedFinish>(r); });
    h.tap("hoofvolgende");
    h.tap("maal");
    // The first delay finishes Maal1 at 2000 ms and Maal2 starts its own, which ends the section
    // at 4000 ms with a single advertisement.
    h.wait(2000);
    EXPECT_EQ(h.root().current_screen(), "Maal2");
    h.wait(2000);
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 1);
}

}  // namespace tapsums::test
