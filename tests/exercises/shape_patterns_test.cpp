/*
 * Plays the shape series questions of screens Vraag7 and Woord7 through the harness and checks the
 * row, the choices, the answer delays and what is left on the stage afterwards. Most tests script
 * the random draws before entering the screen, because entering uses them up, then tap and move
 * time on by exact amounts. The row repeats its three kinds in order and stops after seven shapes,
 * so the second kind comes next: pnumber2 is the right answer in every layout, and the answer
 * tests rest on that. The last test checks the pictures' own sizes instead.
 */
#include <array>

#include "support/harness.h"

namespace tapsums::test {

namespace {

// The position in each table is the number drawn, so reordering either one changes what every
// scripted question expects.
const char* const kShapes[] = {"Square", "Triangle", "Rectangle1", "Heart", "Circle", "Diamond"};
const std::uint32_t kColours[] = {0xFF0000, 0xFF9900, 0xFFFF00, 0x00FF00, 0x0000FF, 0x990000, 0x3300FF};

// Scripts one question: the three kinds, the three colours, the layout.
void force(Harness& h, std::array<int, 3> k, std::array<int, 3> c, int layout) {
    // The order must be that in which the screen draws. The three kinds must differ, or the screen
    // draws kinds again and takes the colour draws for them; colours may repeat.
    h.draws({draw_for(k[0], 0, 5), draw_for(k[1], 0, 5), draw_for(k[2], 0, 5), draw_for(c[0], 0, 6),
             draw_for(c[1], 0, 6), draw_for(c[2], 0, 6), draw_for(layout, 0, 2)});
}

// Counts the element itself and everything below it. A ShapeChoice tile adds nothing, only the
// shape inside it, so a whole question counts 7 + 3 = 10.
int shapes_on_stage(const Element& e) {
    int n = 0;
    for (const char* k : kShapes) n += e.type == k;
    for (auto& c : e.children()) n += shapes_on_stage(*c);
    return n;
}

// The fallback is one more than the largest 24-bit colour, so an untinted picture never matches an
// entry of kColours.
std::uint32_t tint_of(const Element& e) { return e.picture && e.picture->tint ? e.picture->tint->rgb24() : 0x1000000; }

}  // namespace

// Kinds and colours are indices into the tables above. choice_x follows the order of the kinds,
// not left to right: {250, 150, 400} puts the second kind leftmost.
struct ShapeCase {
    std::array<int, 3> kinds, colours;
    int layout;
    std::array<float, 3> choice_x;
};

class ShapeQuestion : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeQuestion, ForcedDrawsGiveTheRowAndTheChoices) {
    const auto c = GetParam();
    Harness h;
    force(h, c.kinds, c.colours, c.layout);
    h.enter("Vraag7");
    AppRoot& r = h.root();
    // Nothing left over means that setting the question took exactly the seven scripted draws.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    EXPECT_EQ(h.text("boodskap"),
              "Please study the series above and choose the following symbol below which will fit ");
    EXPECT_EQ(r.vraagsin, h.text("boodskap"));
    EXPECT_EQ(r.antwoord1, 1.0);

    Element* holder = r.holder.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(h.app.stage.on_root(holder));
    // With the holder at the origin, a tile's own x and y are also its stage coordinates, which
    // the tap positions further down rely on.
    EXPECT_EQ(holder->x, 0);
    EXPECT_EQ(holder->y, 0);
    // Fatal on failure, since the loop and the handles below index up to child 9.
    ASSERT_EQ(holder->children().size(), 10u);
    // Shapes stand 45 apart with a wider step of 75 after every third, so the row reads as two
    // full groups and the start of a third.
    const float row_x[] = {40, 85, 130, 205, 250, 295, 370};
    for (std::size_t t = 0; t < 10; ++t) {
        SCOPED_TRACE(t);
        const Element& p = *holder->children()[t];
        // A choice is a tile (a plate) carrying its shape; the tile answers and is at least 72 px.
        const bool choice = t >= 7;
        if (choice) {
            EXPECT_EQ(p.type, "ShapeChoice");
            EXPECT_GE(p.w, 72);
            EXPECT_GE(p.h, 72);
            ASSERT_EQ(p.children().size(), 2u);
        }
        const Element& shape = choice ? *p.children().back() : p;
        // Row child 6 gives 6 % 3 = 0, the first kind again; choice child 8 gives 8 - 7 = 1, the
        // second kind.
        const std::size_t of = choice ? t - 7 : t % 3;
        const char* kind = kShapes[c.kinds[of]];
        EXPECT_EQ(shape.type, kind);
        ASSERT_TRUE(shape.picture);
        EXPECT_EQ(shape.picture->kind, kind);
        EXPECT_EQ(tint_of(shape), kColours[c.colours[of]]);
        EXPECT_EQ(shape.w, 40);
        EXPECT_EQ(shape.h, art().build_symbol(kind, "drawn")->h);  // only the width is set
        float sx = 0, sy = 0;
        // A choice's shape has coordinates relative to its tile, so both sorts are compared by
        // their place on the stage.
        shape.stage_origin(sx, sy);
        EXPECT_EQ(sx, choice ? c.choice_x[of] : row_x[t]);
        EXPECT_EQ(sy, choice ? 315 : 65);
        if (choice) {  // the shape stands in the middle of its tile
            // Equal margins on both sides, written doubled so that no half pixel has to be
            // rounded.
            EXPECT_EQ(shape.x * 2 + shape.w, p.w);
            EXPECT_EQ(shape.y * 2 + shape.h, p.h);
        }
        EXPECT_EQ(p.has_listeners(), choice);
        if (choice) {
            EXPECT_FALSE(shape.has_listeners());
        }
    }
    std::vector<Handle> choices = {holder->children()[7]->handle(), holder->children()[8]->handle(),
                                   holder->children()[9]->handle()};
    EXPECT_EQ(r.numbers1, choices);
    EXPECT_EQ((std::vector<Handle>{r.pnumber1, r.pnumber2, r.pnumber3}), choices);
    for (auto& p : choices) EXPECT_TRUE(p->has_listener("SimboolPatronenumberclick"));
}

// Between them the cases use all three layouts, with the right answer at x 250, 150 and 400.
INSTANTIATE_TEST_SUITE_P(Layouts, ShapeQuestion,
                         ::testing::Values(ShapeCase{{0, 1, 2}, {0, 1, 2}, 0, {100, 250, 400}},
                                           ShapeCase{{5, 3, 4}, {3, 4, 5}, 1, {250, 150, 400}},
                                           // shared colours: the choices differ by shape alone
                                           ShapeCase{{2, 5, 0}, {6, 6, 6}, 2, {100, 400, 250}},
                                           ShapeCase{{4, 0, 3}, {2, 2, 0}, 1, {250, 150, 400}}));

TEST(ShapePatterns, KindsAreDrawnAgainUntilAllThreeDiffer) {
    Harness h;
    // One repeated pair discards all three kinds, not just the repeated one: twelve kind draws are
    // used before the colours and the layout are drawn once.
    h.draws({draw_for(1, 0, 5), draw_for(1, 0, 5), draw_for(2, 0, 5),    // two alike
             draw_for(1, 0, 5), draw_for(2, 0, 5), draw_for(2, 0, 5),    // two alike
             draw_for(3, 0, 5), draw_for(4, 0, 5), draw_for(3, 0, 5),    // first and last alike
             draw_for(0, 0, 5), draw_for(3, 0, 5), draw_for(5, 0, 5),    // square, heart, diamond
             draw_for(1, 0, 6), draw_for(0, 0, 6), draw_for(6, 0, 6), draw_for(0, 0, 2)});
    h.enter("Woord7");
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
    const auto& kids = h.root().holder->children();
    // Good for children 7 to 9 only; a row child is itself the shape and has no tile around it.
    auto shape = [&](std::size_t k) -> const Element& { return *kids[k]->children().back(); };
    EXPECT_EQ(shape(7).type, "Square");
    EXPECT_EQ(shape(8).type, "Heart");
    EXPECT_EQ(shape(9).type, "Diamond");
    EXPECT_EQ(tint_of(shape(7)), 0xFF9900u);
    EXPECT_EQ(tint_of(shape(8)), 0xFF0000u);
    EXPECT_EQ(tint_of(shape(9)), 0x3300FFu);
    EXPECT_TRUE(kids[8]->has_listener("WoordSimboolPatronenumberclick"));
}

// The parameter is the layout; the kinds and colours stay the same.
class ShapeAnswers : public ::testing::TestWithParam<int> {};

TEST_P(ShapeAnswers, WrongChoiceIsDimmedForASecondRightOneUntilTheHolderGoes) {
    Harness h;
    force(h, {1, 4, 2}, {4, 2, 5}, GetParam());
    h.enter("Vraag7");
    AppRoot& r = h.root();
    // Kept apart from r.holder, which moves on to the next question's holder, so that the end of
    // this one can be seen.
    Handle first = r.holder;
    Element& incorrect = h.el("incorrect");
    Element& correct = h.el("correct");

    for (const char* wrong : {"pnumber1", "pnumber3"}) {
        Element& p = h.el(wrong);
        h.tap(wrong);
        EXPECT_EQ(p.alpha, 0.25f);
        EXPECT_EQ(incorrect.alpha, 1);
        EXPECT_EQ((std::array{incorrect.x, incorrect.y, incorrect.w, incorrect.h}), (std::array{p.x, p.y, p.w, p.h}));
        // 999 and then 1 pin the end of the delay to exactly 1000 ms; the right answer's 2000 ms
        // is pinned the same way below.
        h.wait(999);
        EXPECT_EQ(p.alpha, 0.25f);
        h.wait(1);
        EXPECT_EQ(p.alpha, 1);
        EXPECT_EQ(incorrect.alpha, 0);
        EXPECT_EQ(incorrect.x, 0);
    }
    // Two wrong answers have not moved the question on.
    EXPECT_EQ(r.number, 1);

    // Refers into the first holder, so it must not be read once that holder is gone.
    Element& right = *r.pnumber2.get();
    h.tap("pnumber2");
    EXPECT_EQ(right.alpha, 0.25f);
    EXPECT_EQ(correct.alpha, 1);
    EXPECT_EQ((std::array{correct.x, correct.y, correct.w, correct.h}), (std::array{right.x, right.y, right.w, right.h}));
    // the overlay lies beneath the holder, so it shows through the dimmed picture
    EXPECT_TRUE(h.app.stage.on_root(first.get()));
    EXPECT_FALSE(h.app.stage.on_root(&correct));
    h.tap("pnumber1");  // silent now
    EXPECT_EQ(incorrect.alpha, 0);
    h.wait(1999);
    EXPECT_EQ(right.alpha, 0.25f);
    EXPECT_TRUE(first);
    h.wait(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(correct.alpha, 0);
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(h.el("LCounter").child("counterText")->label_text(), "2");
    // Ten is the next question alone; had the old shapes stayed there would be twenty.
    EXPECT_EQ(shapes_on_stage(h.app.stage.root()), 10);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, ShapeAnswers, ::testing::Values(0, 1, 2));

TEST(ShapePatterns, TheTileAroundAChoiceAnswersAsTheShapeDoes) {
    Harness h;
    force(h, {2, 0, 1}, {2, 4, 0}, 0);
    h.enter("Vraag7");
    Element& wrong = *h.root().pnumber1.get();
    // Both taps land 6 px inside a tile's corner. A tile is at least 72 wide and its shape 40, so
    // the margin beside the shape is at least (72 - 40) / 2 = 16 px.
    Element& right = *h.root().pnumber2.get();
    // a corner of the tile, well outside the 40 px shape
    h.app.tap_at(wrong.x + 6, wrong.y + 6);
    EXPECT_EQ(wrong.alpha, 0.25f);
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    h.wait(1000);
    h.app.tap_at(right.x + right.w - 6, right.y + right.h - 6);
    EXPECT_EQ(h.el("correct").alpha, 1);
    EXPECT_EQ((std::array{h.el("correct").w, h.el("correct").h}), (std::array{right.w, right.h}));
}

// Taps at 0 and 500 ms end at 1000 and 1500 ms. Both share the one overlay: the second tap moves
// it to p3, and the end of the first tap's second hides it while p3 is still dimmed.
TEST(ShapePatterns, EachWrongTapHasItsOwnSecond) {
    Harness h;
    force(h, {0, 1, 2}, {0, 1, 2}, 0);
    h.enter("Vraag7");
    Element& p1 = *h.root().pnumber1.get();
    Element& p3 = *h.root().pnumber3.get();
    h.tap("pnumber1");
    h.wait(500);
    h.tap("pnumber3");
    EXPECT_EQ(h.el("incorrect").x, p3.x);
    h.wait(500);
    EXPECT_EQ(p1.alpha, 1);
    EXPECT_EQ(p3.alpha, 0.25f);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    h.wait(500);
    EXPECT_EQ(p3.alpha, 1);
}

TEST(ShapePatterns, TapOnTheRowDoesNothing) {
    Harness h;
    force(h, {3, 4, 5}, {1, 3, 6}, 0);
    h.enter("Vraag7");
    const auto& kids = h.root().holder->children();
    for (std::size_t t = 0; t < 7; ++t) {
        // The middle of the shape, which is 40 wide.
        h.app.tap_at(kids[t]->x + 20, kids[t]->y + kids[t]->h / 2);
        EXPECT_EQ(kids[t]->alpha, 1);
    }
    EXPECT_EQ(h.el("correct").alpha, 0);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    EXPECT_EQ(h.root().current_screen(), "Vraag7");
}

struct ShapeScreen {
    const char* label;
    const char* handler;
    // The number of right answers after which the screen gives way to next.
    int questions;
    const char* next;
};

class ShapeScreens : public ::testing::TestWithParam<ShapeScreen> {};

TEST_P(ShapeScreens, LastAnswerLeavesNoShapeOnTheNextScreen) {
    const auto c = GetParam();
    Harness h;
    // No draws are scripted here, since pnumber2 is right whatever is drawn.
    h.enter(c.label);
    EXPECT_EQ(h.requests().back(), "banner remove");
    for (int q = 0; q < c.questions; ++q) {
        // Looked up afresh each time round, because every question brings new tiles.
        EXPECT_TRUE(h.root().pnumber2->has_listener(c.handler));
        h.tap("pnumber2");
        h.wait(2000);
    }
    EXPECT_EQ(h.root().current_screen(), c.next);
    EXPECT_EQ(shapes_on_stage(h.app.stage.root()), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, ShapeScreens,
                         ::testing::Values(ShapeScreen{"Vraag7", "SimboolPatronenumberclick", 2, "Vraag8"},
                                           ShapeScreen{"Woord7", "WoordSimboolPatronenumberclick", 3, "Woord8"}));

TEST(ShapePatterns, ExitWithDelaysPendingLeavesNoShapeAndNothingFollows) {
    // First with only the wrong answer's delay running, then with the right answer's running as
    // well.
    for (bool right_pending : {false, true}) {
        Harness h;
        force(h, {0, 2, 4}, {0, 3, 4}, 1);
        h.enter("Woord7");
        h.tap("pnumber3");
        if (right_pending) h.tap("pnumber2");
        h.tap("exitButtonToets");
        EXPECT_EQ(h.root().current_screen(), "Keuse");
        EXPECT_FALSE(h.root().holder);
        EXPECT_EQ(shapes_on_stage(h.app.stage.root()), 0);
        // Taken after the exit, so that requests made by leaving are not counted as late ones.
        const auto requests = h.requests().size();
        // Longer than both the 1000 and the 2000 ms delay, so either would have fired by now had
        // it survived the exit.
        h.wait(5000);
        EXPECT_EQ(h.root().current_screen(), "Keuse");
        EXPECT_EQ(shapes_on_stage(h.app.stage.root()), 0);
        // The right answer that was cut short did not count.
        EXPECT_EQ(h.root().number, 1);
        EXPECT_EQ(h.requests().size(), requests);
    }
}

// A picture's element is as large as the picture is drawn, so that the overlay sized to
// it frames the drawing.
TEST(PictureArt, TypesHaveTheSizesTheirPicturesAreDrawnAt) {
    for (const char* kind : {"McApple", "McBanana", "McOrange", "McPear", "McStrawberry", "McWatermelon", "Square",
                             "Triangle", "Rectangle1", "Heart", "Circle", "Diamond"}) {
        SCOPED_TRACE(kind);
        const PictureFile& picture = art().pictures().at(kind);
        // Built without the exercise's width of 40, so the size is the symbol's own.
        auto e = art().build_symbol(kind, kind);
        ASSERT_TRUE(e->picture);
        EXPECT_EQ(e->picture->kind, kind);
        EXPECT_EQ(e->w, picture.w);
        EXPECT_EQ(e->h, picture.h);
    }
}

}  // namespace tapsums::test
