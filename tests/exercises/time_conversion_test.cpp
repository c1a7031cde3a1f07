/*
 * Checks an exercise that converts between minutes and hours in words, with one right and one
 * wrong tile. Three draws decide a question: the direction, the case c and a coin for the tile
 * order, and they must be queued in that order before the screen is entered. Worked examples pin
 * the exact texts in both languages, a sweep over all combinations checks that exactly one tile is
 * right, and the remaining tests cover the listeners and the judging of taps.
 */
#include "relations_play.h"

namespace tapsums::test::relations {

namespace {

// c covers 1 to 6, because the last argument of draw_for is the span above the lowest value.
void force(Harness& h, int direction, int c, int coin) {
    h.draws({draw_for(direction, 0, 1), draw_for(c, 1, 5), draw_for(coin, 0, 1)});
}

struct TimeCase {
    int taal;
    // Direction 0 gives minutes and asks for hours in words; direction 1 gives the words and asks
    // for minutes. The cases 1 to 6 stand for 60, 120, 30, 45, 15 and 90 minutes.
    int direction, c, coin;
    const char* question;
    const char* text1;
    const char* text2;
    // Words for direction 0 and a number for direction 1, so the comparison also checks which kind
    // of value the variant holds.
    Answer answer;
    const char* right_tile;
    const char* in_question;  // tempstring4
};

class TimeQuestion : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeQuestion, QuestionTilesAndAnswer) {
    const auto& t = GetParam();
    Harness h;
    h.root().taal = t.taal;
    force(h, t.direction, t.c, t.coin);
    h.enter("Vraag21");
    EXPECT_EQ(h.text("boodskap"), t.question);
    EXPECT_EQ(h.text("tnumber1"), t.text1);
    EXPECT_EQ(h.text("tnumber2"), t.text2);
    EXPECT_EQ(h.root().santwoord, t.answer);
    EXPECT_EQ(right_tile(h), t.right_tile);
    EXPECT_EQ(h.root().tempstring4, t.in_question);
    EXPECT_EQ(tile_names(h), (std::vector<std::string>{"tnumber1", "tnumber2"}));
    EXPECT_EQ(h.root().tempnommer3, t.direction);
    EXPECT_EQ(h.root().tempnommer1, t.c);
    EXPECT_EQ(h.root().tempnommer2, t.coin);
}

Answer text(const char* s) { return Answer(std::string(s)); }

// Blanks at the end of an expected text are part of it, since texts are compared exactly: the
// wrong tile beside 90 reads "120 ", while the right tile of case 2 reads "120".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TimeQuestion,
    ::testing::Values(
        TimeCase{1, 0, 1, 1, "What is 60 Minutes in Hours? ", "Half Hour", "One Hour", text("One Hour"), "tnumber2",
                 "60"},
        TimeCase{1, 0, 1, 0, "What is 60 Minutes in Hours? ", "One Hour", "Three Quarter Hour", text("One Hour"),
                 "tnumber1", "60"},
        TimeCase{1, 0, 6, 1, "What is 90 Minutes in Hours? ", "Two Hours ", "One and a half hour",
                 text("One and a half hour"), "tnumber2", "90"},
        TimeCase{1, 0, 5, 0, "What is 15 Minutes in Hours? ", "Quarter Hour", "Half hour", text("Quarter Hour"),
                 "tnumber1", "15"},
        TimeCase{1, 1, 6, 1, "How much is One and a half hour in Minutes?", "90", "120 ", Answer(90.0), "tnumber1",
                 "One and a half hour"},
        TimeCase{1, 1, 2, 0, "How much is Two Hours in Minutes?", "90", "120", Answer(120.0), "tnumber2",
                 "Two Hours"},
        TimeCase{1, 1, 4, 0, "How much is a Three Quarter hour in Minutes?", "30", "45", Answer(45.0), "tnumber2",
                 "a Three Quarter hour"},
        TimeCase{0, 0, 3, 1, "Wat is 30 Minute in ure ", "DrieKwart uur", "Half uur", text("Half uur"), "tnumber2",
                 "30"},
        TimeCase{0, 0, 2, 0, "Wat is 120 Minute in ure ", "Twee uur", "Een en 'n Halwe uur", text("Twee uur"),
                 "tnumber1", "120"},
        TimeCase{0, 1, 5, 1, "Hoeveel is 'n Kwart uur in Minute? ", "15", "45", Answer(15.0), "tnumber1",
                 "'n Kwart uur"}));

// In either language every direction, case and coin gives two different tiles, exactly
// one of which matches the right answer, on the tile the coin and direction say.
TEST(TimeQuestion, AllCombinationsHaveExactlyOneRightTile) {
    for (int taal : {0, 1})
        for (int direction : {0, 1})
            for (int c = 1; c <= 6; ++c)
                for (int coin : {0, 1}) {
                    // Each of the 48 combinations gets a fresh harness, so no register or queued
                    // draw carries over from the one before.
                    Harness h;
                    h.root().taal = taal;
                    force(h, direction, c, coin);
                    h.enter("Verhouding6");
                    SCOPED_TRACE(testing::Message() << taal << " " << direction << " " << c << " " << coin);
                    EXPECT_NE(h.text("tnumber1"), h.text("tnumber2"));
                    // The coin works the opposite way in the two directions: with direction 0 a
                    // coin of 0 puts the right tile first, with direction 1 a coin of 1 does.
                    const bool right_first = (direction == 0) == (coin == 0);
                    EXPECT_EQ(right_tile(h), right_first ? "tnumber1" : "tnumber2");
                    EXPECT_EQ(std::holds_alternative<double>(h.root().santwoord), direction == 1);
                }
}

TEST(TimeQuestion, HandlersPerScreen) {
    for (auto [screen, handler] : {std::pair{"Vraag21", "ConvertTydnumberclick"},
                                   std::pair{"Verhouding6", "VerhoudingConvertTydnumberclick"}}) {
        Harness h;
        h.enter(screen);
        // Comparing the whole list, not just looking for the name, also catches a handler that was
        // added twice or one belonging to the other screen.
        for (const char* t : {"tnumber1", "tnumber2"})
            EXPECT_EQ(h.el(t).listener_names(), std::vector<std::string>{handler}) << screen << " " << t;
    }
}

// The number of minutes is matched by value: the tile's digits are right, "120 " is not.
TEST(TimeQuestion, MinutesAnswerIsMatchedByValue) {
    Harness h;
    // Two questions are queued at once: 90 minutes first, then 60 minutes in hours, which is drawn
    // only after the right answer.
    force(h, 1, 6, 1);
    force(h, 0, 1, 1);
    h.enter("Vraag21");
    h.tap("tnumber2");  // "120 "
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.wait(1000);
    h.tap("tnumber1");  // "90"
    EXPECT_EQ(h.el("correct").alpha, 1);
    h.wait(2000);
    EXPECT_EQ(h.root().number, 2);
    EXPECT_EQ(h.text("boodskap"), "What is 60 Minutes in Hours? ");
    EXPECT_EQ(h.root().santwoord, text("One Hour"));
}

}  // namespace

}  // namespace tapsums::test::relations
