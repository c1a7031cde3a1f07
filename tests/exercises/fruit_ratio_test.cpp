/*
 * Plays the count-ratio question on the screens Vraag6 and Woord6 and checks its text, tiles,
 * pictures, timing and removal. Draws are queued before a screen is entered, because building the
 * question uses them up; the tests then tap tiles and move the clock with wait. A right tap holds
 * the question for 2000 ms and a wrong one shows its mark for 1000 ms, so checks sit just before
 * and at those times. The random test swaps forced draws for a fixed seed and checks the rules
 * that hold whatever is drawn.
 */
#include <algorithm>
#include <set>

#include "support/harness.h"

namespace tapsums::test {

namespace {

// Forced kinds 0 to 5 index this table, so its order must agree with the fruit names in the
// expected questions: 2 is the orange, 5 the watermelon.
const char* const kKinds[] = {"McApple", "McBanana", "McOrange", "McPear", "McStrawberry", "McWatermelon"};

// Scripts one question: first kind, the two counts, the second kind, the tile layout.
void force(Harness& h, int k1, int m, int n, int k2, int layout) {
    // The queue is used up in this order, so it must follow the order in which the question draws.
    // The last argument is a reach above the lowest value: a count of 9 is forced with 1, 8, since
    // 1 + 8 = 9.
    h.draws({draw_for(k1, 0, 5), draw_for(m, 1, 8), draw_for(n, 1, 8), draw_for(k2, 0, 5), draw_for(layout, 0, 2)});
}

std::vector<std::string> tiles(Harness& h) { return {h.text("snumber1"), h.text("snumber2"), h.text("snumber3")}; }

// Every fruit picture anywhere on the stage.
int fruit_on_stage(const Element& e) {
    // Counts the element itself and then everything below it, so passing the stage root covers
    // pictures that were left outside the holder too.
    int n = 0;
    for (const char* k : kKinds) n += e.type == k;
    for (auto& c : e.children()) n += fruit_on_stage(*c);
    return n;
}

}  // namespace

// The layout fixes both the wrong ratios and the right tile's place. Layout 0 gives m:n, n:m,
// m-1:n (4 and 7: 4:7, 7:4, 3:7); layout 1 gives n:m, m-1:n, m:n; layout 2 gives m+1:n, m:n, n:m
// (9 and 2: 10:2, 9:2, 2:9).
struct FruitCase {
    int k1, m, n, k2, layout;
    const char* question;
    std::vector<std::string> tiles;
    const char* right;
};

class FruitQuestion : public ::testing::TestWithParam<FruitCase> {};

TEST_P(FruitQuestion, ForcedDrawsGiveTheRowsTextAndTiles) {
    const auto c = GetParam();
    Harness h;
    force(h, c.k1, c.m, c.n, c.k2, c.layout);
    h.enter("Vraag6");
    AppRoot& r = h.root();
    // Nothing left in the queue means the question took all five draws; the counts and kinds
    // differ in each row, so no redraw is due.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(r.santwoord, Answer(std::string(c.right)));
    EXPECT_EQ(tiles(h), c.tiles);

    Element* holder = r.holder.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(h.app.stage.on_root(holder));
    EXPECT_EQ(holder->x, 0);
    EXPECT_EQ(holder->y, 0);
    ASSERT_EQ(holder->children().size(), std::size_t(c.m + c.n));
    for (int k = 0; k < c.m + c.n; ++k) {
        const Element& p = *holder->children()[std::size_t(k)];
        const bool first = k < c.m;
        // The column starts again at 0 for the second kind. With 4 and 7, child 4 opens the lower
        // row at (50, 125) and child 10 ends it at x = 50 + 40 * 6 = 290.
        const int at = first ? k : k - c.m;
        SCOPED_TRACE(k);
        EXPECT_EQ(p.type, kKinds[first ? c.k1 : c.k2]);
        ASSERT_TRUE(p.picture);
        EXPECT_EQ(p.picture->kind, kKinds[first ? c.k1 : c.k2]);
        EXPECT_EQ(p.x, 50 + 40 * at);
        EXPECT_EQ(p.y, first ? 50 : 125);
        EXPECT_EQ(p.w, 40);
        EXPECT_EQ(p.h, 40);
        EXPECT_FALSE(p.has_listeners());
    }
    std::vector<Handle> expected = {h.el("snumber1").handle(), h.el("snumber2").handle(), h.el("snumber3").handle()};
    EXPECT_EQ(r.numbers1, expected);
    for (auto& t : expected) EXPECT_TRUE(t->has_listener("Hoeveelnumberclick"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FruitQuestion,
    ::testing::Values(
        FruitCase{2, 4, 7, 5, 0, "The ratio of Oranges to Watermelons is?", {"4:7", "7:4", "3:7"}, "4:7"},
        FruitCase{0, 1, 9, 1, 1, "The ratio of Apples to Bananas is?", {"9:1", "0:9", "1:9"}, "1:9"},
        FruitCase{5, 9, 2, 4, 2, "The ratio of Watermelons to Strawberries is?", {"10:2", "9:2", "2:9"}, "9:2"},
        // not reduced: 1:2 is never offered
        FruitCase{3, 2, 4, 0, 0, "The ratio of Pears to Apples is?", {"2:4", "4:2", "1:4"}, "2:4"}));

// Equal counts would make m:n and n:m the same tile, so both counts are drawn again; equal kinds
// cost only a new second kind. All eleven draws must be used, ending at 5 bananas and 2
// strawberries.
TEST(FruitRatio, EqualCountsRedrawBothAndEqualKindsRedrawTheSecond) {
    Harness h;
    h.draws({draw_for(1, 0, 5),                       // first kind: bananas
             draw_for(3, 1, 8), draw_for(3, 1, 8),    // equal counts: both drawn again
             draw_for(6, 1, 8), draw_for(6, 1, 8),    // equal again
             draw_for(5, 1, 8), draw_for(2, 1, 8),    // 5 and 2
             draw_for(1, 0, 5), draw_for(1, 0, 5),    // second kind equal to the first twice
             draw_for(4, 0, 5), draw_for(0, 0, 2)});  // strawberries, layout 0
    h.enter("Vraag6");
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.root().santwoord, Answer(std::string("5:2")));
    EXPECT_EQ(h.text("boodskap"), "The ratio of Bananas to Strawberries is?");
    EXPECT_EQ(h.root().holder->children().size(), 7u);
}

TEST(FruitRatio, RandomQuestionsNeverRepeatACountOrAKindAndOfferThreeDifferentRatios) {
    Harness h;
    h.app.rnd.reseed(7);
    for (int q = 0; q < 200; ++q) {
        h.enter("Vraag6");
        const Element& holder = *h.root().holder.get();
        const int m = int(h.root().tempnumber1), n = int(h.root().tempnumber2);
        ASSERT_NE(m, n);
        ASSERT_EQ(holder.children().size(), std::size_t(m + n));
        // The first kind's pictures come before the second's, so the first and last child are
        // enough to compare the two kinds.
        EXPECT_NE(holder.children().front()->type, holder.children().back()->type);
        auto t = tiles(h);
        EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 3u);
        EXPECT_EQ(std::count(t.begin(), t.end(), std::to_string(m) + ":" + std::to_string(n)), 1);
        // No answer is given here, so the loop itself takes the pictures off the stage before
        // entering the screen again.
        h.root().remove_from_root(h.root().holder);
    }
}

TEST(FruitRatio, RightTapShowsCorrectThenReplacesThePictures) {
    Harness h;
    force(h, 0, 3, 5, 1, 1);  // right tile: snumber3
    h.enter("Vraag6");
    Handle first = h.root().holder;
    h.tap("snumber1");
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    EXPECT_EQ(h.el("incorrect").x, h.el("snumber1").x);
    h.wait(1000);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    // A handle turns false once its element is gone, so this shows that a wrong tap keeps the same
    // pictures.
    EXPECT_TRUE(first);

    // Queued before the right tap because the next question is built when the 2000 ms pause ends:
    // 8 strawberries and 1 pear, hence 9 pictures.
    force(h, 4, 8, 1, 3, 0);  // the second question
    h.tap("snumber3");
    EXPECT_EQ(h.el("correct").alpha, 1);
    EXPECT_EQ(h.el("correct").x, h.el("snumber3").x);
    EXPECT_EQ(h.el("correct").w, h.el("snumber3").w);
    h.tap("snumber3");  // silent now
    h.wait(1999);
    EXPECT_TRUE(first);
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "0");
    h.wait(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(h.el("correct").alpha, 0);
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "2");
    EXPECT_EQ(h.root().holder->children().size(), 9u);
    EXPECT_EQ(fruit_on_stage(h.app.stage.root()), 9);
    EXPECT_EQ(h.text("boodskap"), "The ratio of Strawberries to Pears is?");
}

TEST(FruitRatio, TapOnAFruitDoesNothing) {
    Harness h;
    // 9 and 8 are the largest two counts that differ, which puts the most pictures on the stage.
    force(h, 0, 9, 8, 1, 0);
    h.enter("Vraag6");
    for (auto& p : h.root().holder->children()) {
        h.app.tap_at(p->x + 20, p->y + 20);
        EXPECT_EQ(h.el("correct").alpha, 0);
        EXPECT_EQ(h.el("incorrect").alpha, 0);
    }
    // Longer than both the 1000 ms and the 2000 ms delay, so an answer counted by mistake would
    // have moved the question number by now.
    h.wait(3000);
    EXPECT_EQ(h.root().number, 1);
    EXPECT_EQ(h.root().current_screen(), "Vraag6");
}

struct FruitScreen {
    const char* label;
    const char* handler;
    int questions;
    const char* next;
};

class FruitScreens : public ::testing::TestWithParam<FruitScreen> {};

TEST_P(FruitScreens, LastAnswerLeavesNoFruitOnTheNextScreen) {
    const auto c = GetParam();
    Harness h;
    std::vector<std::string> counter;
    h.enter(c.label);
    for (int q = 0; q < c.questions; ++q) {
        counter.push_back(h.el("LCounter").child("counterText")->label_text());
        // Copied before the tiles are tapped, so the loop compares all three with the same answer.
        const std::string right = std::get<std::string>(h.root().santwoord);
        int hits = 0;
        for (const char* t : {"snumber1", "snumber2", "snumber3"}) {
            EXPECT_TRUE(h.el(t).has_listener(c.handler));
            if (h.text(t) == right) {
                h.tap(t);
                ++hits;
            }
        }
        EXPECT_EQ(hits, 1);
        h.wait(2000);
    }
    // The counter starts at 0 and then shows the question number; a screen with two questions uses
    // only the first two entries.
    const std::vector<std::string> shown = {"0", "2", "3"};
    EXPECT_EQ(counter, std::vector<std::string>(shown.begin(), shown.begin() + c.questions));
    EXPECT_EQ(h.root().current_screen(), c.next);
    EXPECT_EQ(fruit_on_stage(h.app.stage.root()), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, FruitScreens,
                         ::testing::Values(FruitScreen{"Vraag6", "Hoeveelnumberclick", 2, "Vraag7"},
                                           FruitScreen{"Woord6", "WoordVerhoudingtotHoeveelnumberclick", 3,
                                                       "Woord7"}));

TEST(FruitRatio, ExitWithDelaysPendingLeavesNoFruitAndNothingFollows) {
    // First only the wrong mark's delay is pending, then the right answer's delay as well. Neither
    // may act after the exit.
    for (bool right_pending : {false, true}) {
        Harness h;
        force(h, 2, 6, 4, 3, 2);  // right tile: snumber2
        h.enter("Woord6");
        h.tap("snumber1");
        if (right_pending) h.tap("snumber2");
        h.tap("exitButtonToets");
        EXPECT_EQ(h.root().current_screen(), "Keuse");
        EXPECT_EQ(fruit_on_stage(h.app.stage.root()), 0);
        EXPECT_FALSE(h.root().holder);
        const auto requests = h.requests().size();
        h.wait(5000);
        EXPECT_EQ(h.root().current_screen(), "Keuse");
        EXPECT_EQ(fruit_on_stage(h.app.stage.root()), 0);
        EXPECT_EQ(h.root().number, 1);
        EXPECT_EQ(h.requests().size(), requests);
    }
}

}  // namespace tapsums::test
