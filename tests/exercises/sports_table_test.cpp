/*
 * Checks an exercise that tabulates how many children play three sports and asks one of five kinds
 * of question about the table. A test queues its random draws, enters a screen, which builds the
 * question from them, and reads back texts, root registers and listeners. The queue must follow
 * the exercise's own order: three counts, the kind, the sports that kind needs, and a coin for the
 * tile order. Tests that queue nothing leave the draws to chance and check general rules instead
 * of fixed texts.
 */
#include <variant>

#include "support/harness.h"

namespace tapsums::test {

namespace {

// The last argument of draw_for is the span above the lowest value, not the highest value, so 1
// and 4 cover the counts 1 to 5.
double count(int v) { return draw_for(v, 1, 4); }
double sport(int s) { return draw_for(s, 0, 2); }
constexpr int Rugby = 0, Cricket = 1, Netball = 2;

void push_counts(Harness& h, int rugby, int cricket, int netball) {
    h.draws({count(rugby), count(cricket), count(netball)});
}

// The tally of one row: its five cells after the name.
std::string tally(Harness& h, int row) {
    // An empty cell becomes a dot, so a count of 3 reads "XXX.." and a gap or a leftover mark
    // shows up in the comparison.
    std::string s;
    for (int c = 2; c <= 6; ++c) {
        const std::string t = h.text("L" + std::to_string(row) + std::to_string(c));
        s += t.empty() ? "." : t;
    }
    return s;
}


}  // namespace

struct TafelCase {
    int taal;
    int counts[3];
    // 0 asks for one sport's count, 1 for a difference, 2 for the total, 3 for the sport with the
    // most children and 4 for the one with the least.
    int kind;
    std::vector<int> sports;  // the sport draws of the kind, in order
    // 0 puts the right answer on the first tile, 1 on the second.
    int coin;
    const char* question;
    const char* tile1;
    const char* tile2;
    // A number for kinds 0 to 2 and a sport's name for kinds 3 and 4. Comparing the variants also
    // checks which of the two is held.
    Answer answer;
};

class TafelQuestion : public ::testing::TestWithParam<TafelCase> {};

TEST_P(TafelQuestion, AsksAndLaysOutRightAndWrongAnswer) {
    const auto c = GetParam();
    Harness h;
    // The language must be set before the screen is entered, because entering builds the question
    // and the tile texts.
    h.root().taal = c.taal;
    push_counts(h, c.counts[0], c.counts[1], c.counts[2]);
    h.draws({draw_for(c.kind, 0, 4)});
    for (int s : c.sports) h.app.rnd.push(sport(s));
    h.draws({draw_for(c.coin, 0, 1)});
    h.enter("Vraag22");
    EXPECT_EQ(h.text("kboodskap"), c.question);
    EXPECT_EQ(h.text("tnumber1"), c.tile1);
    EXPECT_EQ(h.text("tnumber2"), c.tile2);
    EXPECT_EQ(h.root().santwoord, c.answer);
    // A leftover draw would mean that the exercise stopped redrawing sooner than the case expects.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.root().tempnommer2, c.kind);
    ASSERT_EQ(h.root().numbers1.size(), 2u);
    EXPECT_EQ(h.root().numbers1[0]->name, "tnumber1");
    EXPECT_EQ(h.root().numbers1[1]->name, "tnumber2");
    EXPECT_TRUE(h.el("tnumber1").has_listener("Tafelnumberclick"));
    EXPECT_TRUE(h.el("tnumber2").has_listener("Tafelnumberclick"));
}

// In kind 1 the counts 5, 2, 3 with Rugby and Netball give 5 - 3 = 2 against the wrong 5. In kind
// 2 the counts 3, 5, 2 add up to 10, and leaving out Netball's 2 gives the wrong 8. Kinds 3 and 4
// need no sport draws, since their tiles name the sports with the most and the least children.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TafelQuestion,
    ::testing::Values(
        // how many play S: O drawn again while it is S
        TafelCase{1, {2, 4, 1}, 0, {Cricket, Cricket, Netball}, 0, "How many children play Cricket?", "4", "1", 4.0},
        // how many more: the wrong answer is the largest count, here Rugby's own
        TafelCase{1, {5, 2, 3}, 1, {Rugby, Netball, Cricket}, 1, "How many children play Rugby more than Netball ? ",
                  "5", "2", 2.0},
        // the pair is drawn again until neither is X and they differ; X has more than Y
        TafelCase{1, {1, 4, 3}, 1, {Cricket, Cricket, Rugby, Rugby, Rugby, Netball, Rugby}, 0,
                  "How many children play Cricket more than Netball ? ", "1", "4", 1.0},
        // Y has more than X, so P is Y
        TafelCase{1, {1, 4, 3}, 1, {Rugby, Cricket, Netball}, 0, "How many children play Cricket more than Rugby ? ",
                  "3", "4", 3.0},
        // in all: the wrong answer leaves out X
        TafelCase{1, {3, 5, 2}, 2, {Netball, Rugby, Cricket}, 1, "How many children are involved in sport ? ", "8",
                  "10", 10.0},
        TafelCase{1, {4, 1, 5}, 3, {}, 0, "Which sport has the most children ? ", "Netball", "Cricket",
                  std::string("Netball")},
        TafelCase{1, {4, 1, 5}, 4, {}, 1, "Which sport has the least children ? ", "Netball", "Cricket",
                  std::string("Cricket")},
        TafelCase{0, {4, 1, 5}, 3, {}, 0, "Aan watter sport neem kinders die meeste deel ? ", "Netbal", "Krieket",
                  std::string("Netbal")},
        TafelCase{0, {1, 2, 3}, 0, {Rugby, Netball}, 1, "Hoeveel kinders speel Rugby?", "3", "1", 1.0},
        TafelCase{0, {1, 2, 5}, 1, {Netball, Cricket, Rugby}, 0, "Hoeveel kinders speel Netbal meer as Krieket ? ",
                  "3", "5", 3.0},
        TafelCase{0, {1, 2, 5}, 2, {Rugby, Cricket, Netball}, 0, "Hoeveel kinders neem deel aan sport ? ", "8", "7",
                  8.0},
        TafelCase{0, {1, 2, 5}, 4, {}, 0, "Aan watter sport neem kinders die minste deel ? ", "Rugby", "Netbal",
                  std::string("Rugby")}));

TEST(Tafel, TableShowsNamesCaptionsAndOneMarkPerChild) {
    Harness h;
    push_counts(h, 5, 1, 3);
    h.draws({draw_for(3, 0, 4), draw_for(0, 0, 1)});
    h.enter("Woord12");
    EXPECT_EQ(h.text("L11"), "Rugby");
    EXPECT_EQ(h.text("L21"), "Cricket");
    EXPECT_EQ(h.text("L31"), "Netball");
    EXPECT_EQ(h.text("Yas"), "Sport");
    EXPECT_EQ(h.text("Xas"), "Amount of children enrolled in sport.");
    EXPECT_EQ(tally(h, 1), "XXXXX");
    EXPECT_EQ(tally(h, 2), "X....");
    EXPECT_EQ(tally(h, 3), "XXX..");
    std::vector<Handle>* rows[3] = {&h.root().langl1, &h.root().langl2, &h.root().langl3};
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(rows[r]->size(), 6u);
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ((*rows[r])[std::size_t(c)]->name, "L" + std::to_string(r + 1) + std::to_string(c + 1));
    }

    // The next question empties the table before it marks its own counts.
    push_counts(h, 1, 5, 2);
    // These draws have to be queued before the tap, because the next question is built during the
    // wait that follows a right answer.
    h.draws({draw_for(4, 0, 4), draw_for(0, 0, 1)});
    h.tap("tnumber1");  // Rugby, the most
    h.wait(2000);
    EXPECT_EQ(tally(h, 1), "X....");
    EXPECT_EQ(tally(h, 2), "XXXXX");
    EXPECT_EQ(tally(h, 3), "XX...");
    EXPECT_EQ(h.text("kboodskap"), "Which sport has the least children ? ");
    EXPECT_EQ(h.el("counterText").label_text(), "2");
}

// The first three triples cover each way two counts can be equal: first and second, first and
// third, second and third. All three counts are drawn afresh each time, so only 2, 3, 4 reaches
// the table.
TEST(Tafel, CountsAreDrawnAgainWhileTwoAreEqual) {
    Harness h;
    push_counts(h, 2, 2, 3);
    push_counts(h, 3, 1, 3);
    push_counts(h, 1, 4, 4);
    push_counts(h, 2, 3, 4);
    h.draws({draw_for(3, 0, 4), draw_for(0, 0, 1)});
    h.enter("Vraag22");
    EXPECT_EQ(tally(h, 1), "XX...");
    EXPECT_EQ(tally(h, 2), "XXX..");
    EXPECT_EQ(tally(h, 3), "XXXX.");
    EXPECT_EQ(h.text("tnumber1"), "Netball");
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

TEST(Tafel, TilesAlwaysDifferAndExactlyOneIsRight) {
    Harness h;
    h.enter("Woord12");
    Exercise* ex = h.root().exercise("WoordTafel");
    ASSERT_NE(ex, nullptr);
    // Number tiles cannot coincide while every count is at least 1: a difference stays below the
    // largest count, and a total without one sport stays below the full total. Calling generate
    // directly asks many questions without a tap that could leave the screen.
    for (int q = 0; q < 2000; ++q) {
        ex->generate();
        const std::string a = h.text("tnumber1"), b = h.text("tnumber2");
        ASSERT_NE(a, b) << h.text("kboodskap");
        EXPECT_NE(answer_equals(h.root().santwoord, a), answer_equals(h.root().santwoord, b)) << h.text("kboodskap");
        const int c[3] = {int(h.root().tempnumber1), int(h.root().tempnumber2), int(h.root().tempnumber3)};
        EXPECT_TRUE(c[0] != c[1] && c[1] != c[2] && c[0] != c[2]);
        for (int k : c) {
            EXPECT_GE(k, 1);
            EXPECT_LE(k, 5);
        }
    }
}

TEST(Tafel, AWrongTapCountsNothingAndTheScreenHasNoHelp) {
    Harness h;
    push_counts(h, 2, 4, 1);
    // Kind 0 asks for Rugby's 2 and takes Cricket's 4 as the wrong value; coin 1 puts the 4 on the
    // first tile.
    h.draws({draw_for(0, 0, 4), sport(Rugby), sport(Cricket), draw_for(1, 0, 1)});
    h.enter("Vraag22");
    EXPECT_EQ(h.app.find("helpmy"), nullptr);
    h.tap("tnumber1");  // shows 4, Cricket's count
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.wait(1000);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    EXPECT_EQ(h.root().number, 1);
    h.tap("tnumber2");  // "2" matches the number 2
    EXPECT_EQ(h.el("correct").alpha, 1);
}

struct TafelScreen {
    const char* screen;
    const char* handler;
    int questions;
    const char* next;
};

class TafelScreens : public ::testing::TestWithParam<TafelScreen> {};

TEST_P(TafelScreens, EveryQuestionIsTheScreensOwnThenTheSectionGoesOn) {
    const auto c = GetParam();
    Harness h;
    h.enter(c.screen);
    for (int q = 1; q <= c.questions; ++q) {
        ASSERT_EQ(h.root().current_screen(), c.screen);
        EXPECT_TRUE(h.el("tnumber1").has_listener(c.handler));
        EXPECT_TRUE(h.el("tnumber2").has_listener(c.handler));
        // This also has to bring up the next question, because the loop looks at the screen again
        // without waiting.
        h.answer_right();
    }
    EXPECT_EQ(h.root().current_screen(), c.next);
    EXPECT_EQ(h.count_requests("fullscreen load test-fullscreen-id"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sections, TafelScreens,
                         ::testing::Values(TafelScreen{"Vraag22", "Tafelnumberclick", 2, "Vraag23"},
                                           TafelScreen{"Woord12", "WoordTafelnumberclick", 3, "Woord13"}));

}  // namespace tapsums::test
