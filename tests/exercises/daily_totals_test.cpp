/*
 * Tests the word problem that adds up a table of daily amounts from Monday over two, three or four
 * days, in English and Afrikaans, on the screens Vraag23 and Woord13. Draws are scripted in the
 * order the exercise takes them: four days, story, span, tile layout, then one for each of the two
 * wrong tiles. The expected question, hint and tiles follow from those values. Further tests play
 * the screens through to the menu and its advert request, and check that the word problem screens
 * carry the elements their exercises reach.
 */
#include "support/harness.h"

namespace tapsums::test {

namespace {

// The 19 is a span on top of 1, so the amounts run from 1 to 20 and four days add up to at most
// 80.
double day(int v) { return draw_for(v, 1, 19); }
// The draw u that makes round_half_up(a + 1 - 3u) == a + k (k from -2 to 1).
double low(int k) { return k == -2 ? 0.95 : (1.0 - k) / 3.0; }
// The draw v that makes round_half_up(a + 1 + 3v) == a + k (k from 1 to 4).
double high(int k) { return k == 4 ? 0.95 : (k - 1.0) / 3.0; }

std::vector<std::string> tiles(Harness& h) {
    return {h.text("snumber1"), h.text("snumber2"), h.text("snumber3")};
}


}  // namespace

struct TotalsCase {
    // A taal of 1 means English and 0 Afrikaans. Story 0 is about Lindiwe's sweets, 1 about
    // Karabo's books and 2 about Tiaan's marbles. The total runs up to Tuesday for span 0,
    // Wednesday for 1 and Thursday for 2.
    int taal, story, span;
    const char* question;
    const char* hint;
};

class OptelTabelQuestion : public ::testing::TestWithParam<TotalsCase> {};

// Monday to Thursday: 3, 7, 12, 20.
TEST_P(OptelTabelQuestion, AsksForTheTotalOverTheSpan) {
    const auto c = GetParam();
    Harness h;
    // The language is set before the screen is entered, because the question is written on entry.
    h.root().taal = c.taal;
    // With a total of 10, low(-1) is the draw 2/3 and gives 10 + 1 - 2 = 9, while high(2) is 1/3
    // and gives 10 + 1 + 1 = 12. Layout 0 orders the tiles right, low, high, so they read 10, 9,
    // 12.
    h.draws({day(3), day(7), day(12), day(20), draw_for(c.story, 0, 2), draw_for(c.span, 0, 2), draw_for(0, 0, 2),
             low(-1), high(2)});
    h.enter("Vraag23");
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(h.root().vraagsin, c.question);
    EXPECT_EQ(h.root().leidraadstring, c.hint);
    // The running totals of 3, 7, 12 and 20: 3 + 7 = 10, then 22, then 42.
    const int total = c.span == 0 ? 10 : c.span == 1 ? 22 : 42;
    EXPECT_EQ(h.root().santwoord, Answer(std::to_string(total)));
    EXPECT_EQ(tiles(h),
              (std::vector<std::string>{std::to_string(total), std::to_string(total - 1), std::to_string(total + 2)}));
    // Exactly nine draws are consumed. A leftover would mean the exercise skipped one, so that
    // later values were read for the wrong purpose.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    // Help replaces the question on the panel with the hint, while the checks above have already
    // seen both in the root's own fields.
    h.tap("helpmy");
    EXPECT_EQ(h.text("boodskap"), c.hint);
}

// All nine pairs of story and span appear in English, and six of them in Afrikaans, where each
// story and each span comes up twice. The texts must match to the character, including the spaces
// around the line breaks.
INSTANTIATE_TEST_SUITE_P(
    Stories, OptelTabelQuestion,
    ::testing::Values(
        TotalsCase{1, 0, 0,
                   "Lindiwe eats sweets every day and she writes down what she eats daily. How much sweets did "
                   "Lindiwe eat on Monday and Tuesday?",
                   "Lindiwe ate 3 sweets on Monday and 7 sweets on Tuesday. \nThus 3 + 7 = ??"},
        TotalsCase{1, 0, 1,
                   "Lindiwe eats sweets every day and she writes down what she eats daily. How much sweets did "
                   "Lindiwe eat on Monday,Tuesday and Wednesday?",
                   "Lindiwe ate 3 sweets on Monday 7 sweets on Tuesday and 12 sweets on Wednesday. \nThus 3 + 7 + 12 "
                   "= ??"},
        TotalsCase{1, 0, 2,
                   "Lindiwe eats sweets every day and she writes down what she eats daily. How much sweets did "
                   "Lindiwe eat up to Thurday?",
                   "Lindiwe ate 3 sweets on Monday 7 sweets on Tuesday and 12 on Wednesday and 20 sweets on "
                   "Thursday. \nThus 3 + 7 + 12 + 20 = ??"},
        TotalsCase{1, 1, 0,
                   "Karabo reads books every day and he writes down how many he reads. How many books did he read on "
                   "Monday and Tuesday?",
                   "Karabo reads 3 books on Monday and 7 books on Tuesday. \n Thus 3 + 7 = ??"},
        TotalsCase{1, 1, 1,
                   "Karabo reads books every day and he writes down how many he reads. How many books did he read on "
                   "Monday,Tuesday and Wednesday?",
                   "Karabo reads 3 books on Monday and 7 on Tuesday and 12 on Wednesday. \nThus 3 + 7 + 12 = ??"},
        TotalsCase{1, 1, 2,
                   "Karabo reads books every day and he writes down how many he reads. How many books did he read up "
                   "until Thursday?",
                   "Karabo reads 3 on Monday and 7 on Tuesday and 12 on Wednesday and 20 on Thursday. \nThus 3 + 7 + "
                   "12 + 20 = ??"},
        TotalsCase{1, 2, 0,
                   "Tiaan plays marbles every day and he writes down how many He wins every day. How many did Tiaan "
                   "win on Monday and Tuesday?",
                   "Tiaan won 3 marbles on Monday and 7 marbles on Tuesday.\nThus 3 + 7 = ??"},
        TotalsCase{1, 2, 1,
                   "Tiaan plays marbles every day and he writes down how many He wins every day. How many did Tiaan "
                   "win on up until Wednesday?",
                   "Tiaan won 3 marbles on Monday and 7 marbles on Tuesday and 12 marbles on Wednesday.\nThus 3 + 7 + "
                   "12 = ??"},
        TotalsCase{1, 2, 2,
                   "Tiaan plays marbles every day and he writes down how many He wins every day. How many did Tiaan "
                   "win on up until Thursday?",
                   "Tiaan won 3 marbles on Monday and 7 on Tuesday and 12 on Wednesday and 20 marbles on Thursday. "
                   "\nThus 3 + 7 + 12 + 20 = ??"},
        TotalsCase{0, 0, 0,
                   "Lindiwe eet elke dag lekkers en sy skryf neer wat sy eet. Hoeveel lekkers het Lindiwe Maandag en "
                   "Dinsdag geeet?",
                   "Lindiwe het Maandag 3 en Dinsdag 7 lekkers geeet. \nDus 3 + 7 = ??"},
        TotalsCase{0, 0, 2,
                   "Lindiwe eet elke dag lekkers en sy skryf neer wat sy eet. Hoeveel lekkers het Lindiwe tot en met "
                   "Donderdag geeet?",
                   "Lindiwe het Maandag 3 en Dinsdag 7 en Woensdag 12 en donderdag 20 lekkers geeet. \nDus 3 + 7 + 12 "
                   "+ 20 = ??"},
        TotalsCase{0, 1, 0,
                   "Karabo lees elke dag boeke en hy skryf neer hoeveel hy lees. Hoeveel boeke het Karabo Maandag en "
                   "Dinsdag gelees?",
                   "Karabo het Maandag 3 en Dinsdag 7 boeke gelees. Dus 3 + 7 = ??"},
        TotalsCase{0, 1, 1,
                   "Karabo lees elke dag boeke en hy skryf neer hoeveel hy lees. Hoeveel boeke het Karabo "
                   "Maandag,Dinsdag en Woensdag gelees?",
                   "Karabo het Maandag 3 en Dinsdag 7 en Woensdag 12 boeke gelees. Dus 3 + 7 + 12 = ??"},
        TotalsCase{0, 2, 1,
                   "Tiaan speel elke dag albasters en hy skryf neer hoeveel hy wen. Hoeveel albasters het Tiaan "
                   "Maandag,Dinsdag en Woensdag gewen?",
                   "Tiaan het Maandag 3 en Dinsdag 7 en Woensdag 12 albasters gewen. Dus 3 + 7 + 12 = ??"},
        TotalsCase{0, 2, 2,
                   "Tiaan speel elke dag albasters en hy skryf neer hoeveel hy wen. Hoeveel albasters het Tiaan tot "
                   "en met Donderdag gewen?",
                   "Tiaan het Maandag 3 en Dinsdag 7 en Woensdag 12 en donderdag 20 albasters gewen. Dus 3 + 7 + 12 + "
                   "20 = ??"}));

TEST(OptelTabel, TableShowsTheDaysAndTheirValues) {
    for (int taal : {1, 0}) {
        Harness h;
        h.root().taal = taal;
        // Six draws are enough here, as the tile texts aren't checked. Span 2 takes in all four
        // days, so the total is 1 + 20 + 9 + 9 = 39.
        h.draws({day(1), day(20), day(9), day(9), draw_for(1, 0, 2), draw_for(2, 0, 2)});
        h.enter("Woord13");
        EXPECT_EQ(h.text("maandag"), "1");
        EXPECT_EQ(h.text("dinsdag"), "20");
        EXPECT_EQ(h.text("woensdag"), "9");
        EXPECT_EQ(h.text("donderdag"), "9");  // two days may share an amount; both count
        EXPECT_EQ(h.root().santwoord, Answer(std::string("39")));
        const std::vector<std::string> en{"Monday", "Tuesday", "Wednesday", "Thursday"},
            af{"Maandag", "Dinsdag", "Woensdag", "Donderdag"};
        // The parentheses around the braced list keep the preprocessor from reading its commas as
        // separators between macro arguments.
        EXPECT_EQ((std::vector<std::string>{h.text("maandag1"), h.text("dinsdag1"), h.text("woensdag1"),
                                            h.text("donderdag1")}),
                  taal == 1 ? en : af);
        EXPECT_TRUE(h.el("snumber1").has_listener("WoordOptelTabelnumberclick"));
    }
}

struct EndCase {
    // Four amounts are drawn even when the span adds fewer of them: with 1, 1, 5, 5 and span 0 the
    // total is 2.
    int days[4];
    int span, layout, low_k, high_k;
    std::vector<std::string> tiles;
};

class OptelTabelEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(OptelTabelEnds, SmallestAndLargestTotals) {
    const auto c = GetParam();
    Harness h;
    h.draws({day(c.days[0]), day(c.days[1]), day(c.days[2]), day(c.days[3]), draw_for(0, 0, 2),
             draw_for(c.span, 0, 2), draw_for(c.layout, 0, 2), low(c.low_k), high(c.high_k)});
    h.enter("Vraag23");
    EXPECT_EQ(tiles(h), c.tiles);
}

// For the total 2, low(-2) gives 2 + 1 - 2.85 = 0.15, which rounds to 0, and layout 1 orders the
// tiles high, right, low. For the total 80, high(4) gives 80 + 1 + 2.85 = 83.85, which rounds to
// 84, and layout 2 orders them low, high, right.
INSTANTIATE_TEST_SUITE_P(
    Totals, OptelTabelEnds,
    ::testing::Values(EndCase{{1, 1, 5, 5}, 0, 1, -2, 1, {"3", "2", "0"}},  // total 2: a tile shows 0
                      EndCase{{20, 20, 20, 20}, 2, 2, 1, 4, {"81", "84", "80"}}));

TEST(OptelTabel, HintStaysAfterAWrongTapAndTheTilesKeepAnswering) {
    Harness h;
    h.draws({day(3), day(7), day(12), day(20), draw_for(1, 0, 2), draw_for(0, 0, 2), draw_for(0, 0, 2), low(-1),
             high(2)});
    h.enter("Vraag23");
    h.tap("helpmy");
    h.tap("snumber2");  // 9: wrong
    h.wait(1000);
    EXPECT_EQ(h.text("boodskap"), "Karabo reads 3 books on Monday and 7 books on Tuesday. \n Thus 3 + 7 = ??");
    // A wrong tap must leave the question number alone and the tiles attached, so that the right
    // tap below is still accepted.
    EXPECT_EQ(h.root().number, 1);
    h.tap("snumber1");  // 10
    EXPECT_EQ(h.el("correct").alpha, 1);
}

TEST(OptelTabel, LastAnswerOfTheTestSectionRequestsTheAdvertAndGoesToTheMenu) {
    Harness h;
    h.enter("Vraag23");
    h.answer_right();
    ASSERT_EQ(h.root().current_screen(), "Vraag23");
    // The first right answer moves the counter to 2 and stays on the screen; only the second one
    // leaves it and requests the advert.
    EXPECT_EQ(h.el("counterText").label_text(), "2");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
    h.answer_right();
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 1);
    // Requesting and showing are separate moments: the advert appears once its loading time has
    // passed, when the menu is already the current screen.
    h.wait(LocalAds::kLoadMs);
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Shown);
}

TEST(OptelTabel, SportsTableThenDailyTotalsEndTheWordSumsSection) {
    Harness h;
    h.enter("Woord12");
    // Three right answers finish Woord12 and lead straight on to Woord13.
    for (int q = 0; q < 3; ++q) h.answer_right();
    ASSERT_EQ(h.root().current_screen(), "Woord13");
    EXPECT_EQ(h.el("counterOut").label_text(), "3");
    for (int q = 0; q < 2; ++q) h.answer_right();
    ASSERT_EQ(h.root().current_screen(), "Woord13");
    // Two of the three answers are in and nothing has been requested, which ties the request to
    // leaving the last screen.
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
    h.answer_right();
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 1);
    h.wait(LocalAds::kLoadMs);
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Shown);
}

struct Placed {
    const char* name;
    const char* type;
    bool text_child;  // a question panel or an answer tile: its text is in `textnumber`
};

struct PlacedCase {
    const char* screen;
    std::vector<Placed> elements;
};

class WordProblemArt : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(WordProblemArt, ScreensCarryTheElementsTheExercisesReach) {
    const auto c = GetParam();
    Harness h;
    h.enter(c.screen);
    for (const Placed& p : c.elements) {
        Element* e = h.root().find_placed(p.name);
        // The assertion stops this screen's test before the null pointer is used; the other
        // screens run as tests of their own.
        ASSERT_NE(e, nullptr) << c.screen << " " << p.name;
        EXPECT_EQ(e->type, p.type) << c.screen << " " << p.name;
        if (p.text_child) {
            Element* t = e->child("textnumber");
            ASSERT_NE(t, nullptr) << c.screen << " " << p.name;
            // Asks only that a text is set, so an empty one passes as well. What the text says is
            // left to the tests above.
            EXPECT_TRUE(t->text.has_value()) << c.screen << " " << p.name;
        }
    }
}

// Four screens share this list, so a name added here has to exist on every one of them.
const std::vector<Placed> kPanelScreen = {{"boodskap", "AnnounceText", true}, {"snumber1", "SmallNumberText", true},
                                          {"snumber2", "SmallNumberText", true}, {"snumber3", "SmallNumberText", true},
                                          {"helpmy", "Leidraad", false}};
// On these screens the question stands in kboodskap, and two tnumber boxes take the place of the
// three snumber tiles.
const std::vector<Placed> kTableScreen = {{"kboodskap", "Kleinboodskap", true}, {"table", "Table", false},
                                          {"tnumber1", "box", true}, {"tnumber2", "box", true}};
const std::vector<Placed> kTotalsScreen = {{"boodskap", "AnnounceText", true}, {"grafiek", "Grafiek", false},
                                           {"snumber1", "SmallNumberText", true}, {"snumber2", "SmallNumberText", true},
                                           {"snumber3", "SmallNumberText", true}, {"helpmy", "Leidraad", false}};

// The screens come in pairs, one Vraag and one Woord, and both halves of a pair are held to the
// same list of elements.
INSTANTIATE_TEST_SUITE_P(Screens, WordProblemArt,
                         ::testing::Values(PlacedCase{"Vraag11", kPanelScreen}, PlacedCase{"Woord8", kPanelScreen},
                                           PlacedCase{"Vraag12", kPanelScreen}, PlacedCase{"Woord9", kPanelScreen},
                                           PlacedCase{"Vraag22", kTableScreen}, PlacedCase{"Woord12", kTableScreen},
                                           PlacedCase{"Vraag23", kTotalsScreen}, PlacedCase{"Woord13", kTotalsScreen}));

}  // namespace tapsums::test
