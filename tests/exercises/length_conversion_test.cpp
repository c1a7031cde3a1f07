/*
 * Checks the questions that convert a length between millimetres, centimetres and metres, on the
 * screens Vraag20 and Verhouding5. Forced draws fix the length and the units before the screen is
 * entered, and the question, the two tiles and the stored answer are compared with worked values.
 * Other tests cover the handler names, the Afrikaans text, wrong taps and, over a hundred seeds,
 * the rules that hold for whatever is drawn.
 */
#include "relations_play.h"

namespace tapsums::test::relations {

namespace {

// These are the drawn unit numbers themselves, 0 to 2, and are compared directly with tempnommer3
// and tempnommer4.
constexpr int mm = 0, cm = 1, m = 2;

// Forced draws: L, the (target, provisional source) pairs until they differ, then the
// source draws until one differs from the target.
struct ConvertCase {
    // L is the length in millimetres, whatever units are asked. For L = 987 from m to mm the
    // question shows 987 / 1000 = 0.987 m and the right tile 987 mm.
    const char* screen;
    long long L;
    std::vector<int> pairs;
    std::vector<int> sources;
    const char* question;
    const char* text1;
    const char* text2;
    const char* right_tile;
};

class ConvertQuestion : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertQuestion, QuestionTilesAndAnswer) {
    const auto& c = GetParam();
    Harness h;
    h.draws({draw_for(c.L, 1, 10000)});
    for (int u : c.pairs) h.draws({draw_for(u, 0, 2)});
    for (int u : c.sources) h.draws({draw_for(u, 0, 2)});
    h.enter(c.screen);
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(h.root().leidraadstring, c.question);
    EXPECT_EQ(h.text("tnumber1"), c.text1);
    EXPECT_EQ(h.text("tnumber2"), c.text2);
    EXPECT_EQ(h.root().santwoord, Answer(h.text(c.right_tile)));
    EXPECT_EQ(right_tile(h), c.right_tile);
    EXPECT_EQ(tile_names(h), (std::vector<std::string>{"tnumber1", "tnumber2"}));
    EXPECT_EQ(h.root().tempnommer1, double(c.L));
    // The last pair is the one that differed, and its first entry is the target: {cm, cm, m, m,
    // cm, m} has six entries, so index 4 gives cm. Its second entry is dropped, and the source
    // comes from the last of the separate source draws.
    EXPECT_EQ(h.root().tempnommer3, c.pairs[c.pairs.size() - 2]);
    EXPECT_EQ(h.root().tempnommer4, c.sources.back());
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConvertQuestion,
    ::testing::Values(
        ConvertCase{"Vraag20", 1, {cm, mm}, {mm}, "What is 1 mm in cm", "0.001 cm", "0.1 cm", "tnumber2"},
        ConvertCase{"Vraag20", 10001, {cm, m}, {m}, "What is 10.001 m in cm", "10001 cm", "1000.1 cm", "tnumber2"},
        ConvertCase{"Verhouding5", 10000, {m, mm}, {cm}, "What is 1000 cm in m", "1000 m", "10 m", "tnumber2"},
        ConvertCase{"Verhouding5", 987, {mm, cm}, {m}, "What is 0.987 m in mm", "987 mm", "98.7 mm", "tnumber1"},
        ConvertCase{"Vraag20", 987, {mm, m}, {cm}, "What is 98.7 cm in mm", "987 mm", "9.87 mm", "tnumber1"},
        ConvertCase{"Vraag20", 5, {m, cm}, {mm}, "What is 5 mm in m", "0.05 m", "0.005 m", "tnumber2"},
        // equal pairs are drawn again; the provisional source is always replaced, and a
        // source equal to the target is drawn again
        ConvertCase{"Verhouding5", 4321, {cm, cm, m, m, cm, m}, {cm, cm, mm}, "What is 4321 mm in cm",
                    "4.321 cm", "432.1 cm", "tnumber2"}));

TEST(ConvertQuestion, HandlersPerScreen) {
    for (auto [screen, handler] : {std::pair{"Vraag20", "ConvertLangernumberclick"},
                                   std::pair{"Verhouding5", "VerhoudingConvertLangernumberclick"}}) {
        Harness h;
        h.enter(screen);
        for (const char* t : {"tnumber1", "tnumber2"})
            EXPECT_EQ(h.el(t).listener_names(), std::vector<std::string>{handler}) << screen << " " << t;
    }
}

TEST(ConvertQuestion, AfrikaansQuestionWhenTaalIsZero) {
    Harness h;
    // Set before the screen is entered, because the question text is built on entry.
    h.root().taal = 0;
    h.draws({draw_for(987, 1, 10000), draw_for(mm, 0, 2), draw_for(cm, 0, 2), draw_for(m, 0, 2)});
    h.enter("Vraag20");
    EXPECT_EQ(h.text("boodskap"), "Wat is 0.987 m in mm");
    EXPECT_EQ(h.text("tnumber1"), "987 mm");
}

TEST(ConvertQuestion, WrongTapsLeaveTheQuestionUntilTheRightOne) {
    Harness h;
    // 1 mm in cm: the right value 0.1 cm is on tnumber2, so tnumber1 is the wrong tile for all
    // three rounds.
    h.draws({draw_for(1, 1, 10000), draw_for(cm, 0, 2), draw_for(mm, 0, 2), draw_for(mm, 0, 2)});
    h.enter("Vraag20");
    for (int k = 0; k < 3; ++k) {
        h.tap("tnumber1");
        // Lets the wrong mark's time run out, so that each round starts with a fresh tap.
        h.wait(1000);
    }
    EXPECT_EQ(h.root().number, 1);
    EXPECT_EQ(h.text("tnumber2"), "0.1 cm");
    h.tap("tnumber2");
    h.wait(2000);
    EXPECT_EQ(h.root().number, 2);
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "2");
}

// Whatever the draws: the units differ, the tiles differ and exactly the target-unit value
// of L is right, on tnumber1 exactly when the target is millimetres.
TEST(ConvertQuestion, EverySeedGivesOneRightTileInTheTargetUnit) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Harness h;
        h.app.rnd.reseed(seed);
        h.enter("Verhouding5");
        const auto& r = h.root();
        ASSERT_NE(r.tempnommer3, r.tempnommer4) << seed;
        ASSERT_GE(r.tempnommer1, 1);
        // The largest length is 10001, not 10000, because the draw reaches 10000 above its lowest
        // value 1.
        ASSERT_LE(r.tempnommer1, 10001);
        ASSERT_NE(h.text("tnumber1"), h.text("tnumber2")) << seed;
        ASSERT_EQ(right_tile(h), r.tempnommer3 == mm ? "tnumber1" : "tnumber2") << seed;
    }
}

}  // namespace

}  // namespace tapsums::test::relations
