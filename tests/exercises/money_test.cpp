/*
 * Tests the money word problems, in which a story asks either for the change from R20 or for the
 * profit on several items. A question takes a higher price, a lower price and a count, then the
 * story and the tile layout, so the harness is fed in that order before a screen is entered or a
 * question answered. Question text, hint, answer and three tiles follow from those draws. A long
 * run of random questions checks the rules on the prices, and a table of screens checks how many
 * questions are asked before the next screen comes.
 */
#include <variant>

#include "support/harness.h"

namespace tapsums::test {

namespace {

// Low end 1 and span 11 give prices and counts from 1 to 12.
double price(int v) { return draw_for(v, 1, 11); }

std::vector<std::string> tiles(Harness& h) {
    return {h.text("snumber1"), h.text("snumber2"), h.text("snumber3")};
}

}  // namespace

// Story 0 asks for the change, 20 - lower - higher, and story 1 for the profit, count * (higher -
// lower). The wrong tiles depend on the higher price alone: W1 = (higher - 2) * 2 and W2 = (higher
// + 2) * 2. Layout 0 shows answer, W1, W2; layout 1 shows W1, answer, W2; layout 2 shows W2, W1,
// answer. Prices 12 and 1 with count 12, story 1 and layout 1 give 20, 132, 28.
struct MoneyCase {
    int higher, lower, count, story, layout;
    const char* question;
    const char* hint;
    const char* answer;
    std::vector<std::string> tiles;
};

class MoneyQuestion : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyQuestion, WritesStoryHintAnswerAndTiles) {
    const auto c = GetParam();
    Harness h;
    // The count is drawn for a change story too, although the change does not use it; leaving it
    // out would shift the story and layout draws by one.
    h.draws({price(c.higher), price(c.lower), price(c.count), draw_for(c.story, 0, 1), draw_for(c.layout, 0, 2)});
    h.enter("Vraag11");
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(h.root().leidraadstring, c.hint);
    EXPECT_EQ(h.root().santwoord, Answer(std::string(c.answer)));
    EXPECT_EQ(tiles(h), c.tiles);
    // Stops the test here if the list has another size, since the loop below indexes it.
    ASSERT_EQ(h.root().numbers1.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(h.root().numbers1[std::size_t(k)]->name, "snumber" + std::to_string(k + 1));
        EXPECT_TRUE(h.root().numbers1[std::size_t(k)]->has_listener("KoopAftrekSyfernumberclick"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, MoneyQuestion,
    ::testing::Values(
        // change, layout 1: W1 (6-2)*2, W2 (6+2)*2
        MoneyCase{6, 4, 3, 0, 1,
                  "Karabo buys an item for R 4 and he buys another item for R 6 and He pays with a R20. How much "
                  "change does he get?",
                  " What is  20 - 4 - 6=??", "10", {"8", "10", "16"}},
        // profit, layout 0: the answer and W1 are both 8
        MoneyCase{6, 2, 2, 1, 0,
                  "Lindiwe buys an item for R 2 and she sells the same item for R 6. How much profit does she make "
                  "if she sells 2 items?",
                  " What is  2x(6 - 2)=??", "8", {"8", "8", "16"}},
        // change, layout 2; the higher price 2 makes W1 0
        MoneyCase{2, 1, 12, 0, 2,
                  "Karabo buys an item for R 1 and he buys another item for R 2 and He pays with a R20. How much "
                  "change does he get?",
                  " What is  20 - 1 - 2=??", "17", {"8", "0", "17"}},
        // prices that add up to exactly 20 give no change
        MoneyCase{12, 8, 5, 0, 0,
                  "Karabo buys an item for R 8 and he buys another item for R 12 and He pays with a R20. How much "
                  "change does he get?",
                  " What is  20 - 8 - 12=??", "0", {"0", "20", "28"}},
        // the largest profit; prices over R20 are fine in a profit story
        MoneyCase{12, 1, 12, 1, 1,
                  "Lindiwe buys an item for R 1 and she sells the same item for R 12. How much profit does she "
                  "make if she sells 12 items?",
                  " What is  12x(12 - 1)=??", "132", {"20", "132", "28"}}));

TEST(Money, AfrikaansStoriesAndHints) {
    Harness h;
    h.root().taal = 0;
    h.draws({price(6), price(4), price(3), draw_for(0, 0, 1), draw_for(1, 0, 2)});
    h.enter("Woord8");
    EXPECT_EQ(h.text("boodskap"),
              "Karabo koop 'n item vir R 4 en koop 'n nog item vir R 6 en betaal met ' n R20. Hoeveel kleingeld kry hy?");
    EXPECT_EQ(h.root().leidraadstring, " Wat is  20 - 4 - 6=??");
    // The second set has to be queued before answer_right, which brings up the next question.
    h.draws({price(7), price(3), price(5), draw_for(1, 0, 1), draw_for(0, 0, 2)});
    h.answer_right();
    EXPECT_EQ(h.text("boodskap"),
              "Lindiwe koop 'n item vir R 3 en verkoop dieselfde item vir R 7. Hoeveel wins maak sy as sy 5 items verkoop?");
    EXPECT_EQ(h.root().leidraadstring, " Wat is  5x(7 - 3)=??");
}

TEST(Money, PricesAreDrawnAgainUntilTheHigherIsAboveTheLower) {
    Harness h;
    // (5, 5) and (3, 9) are refused with their counts; (9, 3) is kept with its count 4.
    h.draws({price(5), price(5), price(7), price(3), price(9), price(1), price(9), price(3), price(4),
             draw_for(1, 0, 1), draw_for(0, 0, 2)});
    // The counts 7 and 1 are thrown away with their refused prices, so nine draws go by before the
    // story. The kept values give 4 * (9 - 3) = 24, with wrong tiles (9 - 2) * 2 = 14 and (9 + 2)
    // * 2 = 22.
    h.enter("Vraag11");
    EXPECT_EQ(h.root().santwoord, Answer(std::string("24")));
    EXPECT_EQ(tiles(h), (std::vector<std::string>{"24", "14", "22"}));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

// Two prices over the R20 paid would make the change negative: the change story draws its
// three values again, as the first draw does, until they add up to 20 or less.
TEST(Money, ChangeStoryNeverCostsMoreThanTwentyRand) {
    Harness h;
    h.draws({price(11), price(10), price(4), draw_for(0, 0, 1),  // 21: drawn again
             price(9), price(11), price(5),                       // lower above higher: again
             price(12), price(9), price(2),                       // 21: again
             price(8), price(3), price(6),                        // 11: kept
             draw_for(2, 0, 2)});
    // The story is drawn once, after the first three values; a redraw repeats just those three,
    // and the layout comes last. The redraw also keeps the rule that the higher price is above the
    // lower, which refuses 9 and 11. The kept 8 and 3 leave 20 - 3 - 8 = 9.
    h.enter("Vraag11");
    EXPECT_EQ(h.text("boodskap"),
              "Karabo buys an item for R 3 and he buys another item for R 8 and He pays with a R20. How much change "
              "does he get?");
    EXPECT_EQ(h.root().santwoord, Answer(std::string("9")));
    EXPECT_EQ(tiles(h), (std::vector<std::string>{"20", "12", "9"}));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

// Random questions mix both stories. A change question is kept only if its prices add up to at
// most 20, so its answer is 0 or more; a profit is positive because the higher price is strictly
// above the lower.
TEST(Money, ChangeIsNeverNegativeOverManyQuestions) {
    Harness h;
    h.enter("Vraag11");
    Exercise* ex = h.root().exercise("KoopAftrekSyfer");
    ASSERT_NE(ex, nullptr);
    for (int q = 0; q < 2000; ++q) {
        ex->generate();
        // std::get throws if the answer does not hold text. The reference points into the root's
        // own field, so it is read before the next generate() rewrites it.
        const auto& answer = std::get<std::string>(h.root().santwoord);
        EXPECT_GE(std::stoi(answer), 0) << h.text("boodskap");
        EXPECT_GT(h.root().tempnommer1, h.root().tempnommer2);
    }
}

TEST(Money, HelpShowsTheHintInPlaceOfTheQuestion) {
    Harness h;
    h.draws({price(6), price(4), price(3), draw_for(0, 0, 1), draw_for(1, 0, 2)});
    h.enter("Woord8");
    h.tap("snumber1");  // wrong: the hint is still there to ask for
    h.tap("helpmy");
    EXPECT_EQ(h.text("boodskap"), " What is  20 - 4 - 6=??");
    // Asking for help leaves the tile handlers in place, so the question can still be answered.
    EXPECT_TRUE(h.el("snumber2").has_listener("WoordKoopAftrekSyfernumberclick"));
}

// The money and multiplication word-problem screens: each asks its questions, then its
// section goes on.
struct StoryScreen {
    const char* screen;
    int questions;
    const char* next;
};

class StoryScreens : public ::testing::TestWithParam<StoryScreen> {};

// The counter reads "0" during the first question and the question's own number from the second
// on, so "1" is not shown.
TEST_P(StoryScreens, AskTheirQuestionsThenMoveOn) {
    const auto c = GetParam();
    Harness h;
    h.enter(c.screen);
    for (int q = 1; q <= c.questions; ++q) {
        // Catches a screen that moves on too early; the check after the loop catches one that
        // stays too long.
        ASSERT_EQ(h.root().current_screen(), c.screen);
        EXPECT_EQ(h.el("counterText").label_text(), q == 1 ? "0" : std::to_string(q));
        h.answer_right();
    }
    EXPECT_EQ(h.root().current_screen(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Sections, StoryScreens,
                         ::testing::Values(StoryScreen{"Vraag11", 2, "Vraag12"}, StoryScreen{"Woord8", 3, "Woord9"},
                                           StoryScreen{"Vraag12", 2, "Vraag13"}, StoryScreen{"Woord9", 3, "Woord10"}));

}  // namespace tapsums::test
