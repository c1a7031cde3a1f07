#include <gtest/gtest.h>

#include <limits>

#include "stage/drawn.h"
#include "stage/random.h"
#include "stage/scheduler.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace tapsums::test {

namespace {
// The parent owns the new box, and the returned reference is good only while the box lives. Its
// position is relative to the parent.
Element& box(Element& parent, const std::string& name, float x, float y, float w, float h) {
    auto e = std::make_unique<Element>(name, "box");
    e->x = x;
    e->y = y;
    e->w = w;
    e->h = h;
    return parent.add_child(std::move(e));
}
}  // namespace

TEST(Listeners, AddingANameTwiceAddsNothingAndRemovingDetaches) {
    Element e("a", "box");
    int runs = 0;
    e.add_listener("h", [&](Element&) { ++runs; });
    // Adds 100 so that the total tells the outcomes apart: 1 means the first listener was kept,
    // 100 that it was replaced, 101 that both ran.
    e.add_listener("h", [&](Element&) { runs += 100; });
    e.dispatch_tap();
    EXPECT_EQ(runs, 1);
    e.remove_listener("h");
    e.dispatch_tap();
    EXPECT_EQ(runs, 1);
}

TEST(Listeners, AListenerRemovedByAnEarlierOneDoesNotRun) {
    Element e("a", "box");
    int second = 0;
    // Removes a listener while the tap is being dispatched, so dispatch must notice the removal
    // before it reaches the second one.
    e.add_listener("first", [&](Element& t) { t.remove_listener("second"); });
    e.add_listener("second", [&](Element&) { ++second; });
    e.dispatch_tap();
    EXPECT_EQ(second, 0);
}

TEST(HitTest, TopmostWithListenerAndShownTakesTheTap) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    Element& low = box(*placed, "low", 0, 0, 100, 100);
    Element& overlay = box(*placed, "overlay", 0, 0, 100, 100);  // no listener: taps pass
    Element& hidden = box(*placed, "hidden", 0, 0, 100, 100);
    int low_taps = 0, hidden_taps = 0;
    low.add_listener("l", [&](Element&) { ++low_taps; });
    hidden.add_listener("h", [&](Element&) { ++hidden_taps; });
    hidden.alpha = 0;
    (void)overlay;
    s.set_screen(std::move(placed));
    s.tap_at(50, 50);
    EXPECT_EQ(low_taps, 1);
    EXPECT_EQ(hidden_taps, 0);
    s.tap_at(150, 50);
    EXPECT_EQ(low_taps, 1);
}

TEST(HitTest, ASmallTargetAnswersWithinAFingertipOfItsCentre) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    int taps = 0;
    // The centre is (120, 112), and 28 px to each side gives the box 92..148 by 84..140 that the
    // taps below probe from both sides of its edges.
    box(*placed, "shape", 100, 100, 40, 24).add_listener("t", [&](Element&) { ++taps; });
    s.set_screen(std::move(placed));
    s.tap_at(93, 120);   // 7 px left of it: inside the 56 px box (92..148)
    s.tap_at(120, 87);   // above it: inside 84..140
    EXPECT_EQ(taps, 2);
    s.tap_at(91, 120);
    s.tap_at(120, 141);
    EXPECT_EQ(taps, 2);
}

// What a target draws is its own, whatever lies over it; the room it has beyond that (a
// small target's fingertip box, a group's box around its parts) ends at any shown picture
// and any other target.
TEST(HitTest, ATargetsRoomEndsAtPicturesAndOtherTargets) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    Element& dot = box(*placed, "dot", 100, 100, 20, 20);  // room from 82 to 138
    dot.look.fill = Colour{};
    dot.add_listener("t", [](Element&) {});
    Element& near = box(*placed, "near", 44, 100, 40, 20);
    near.look.fill = Colour{};
    near.add_listener("t", [](Element&) {});
    Element& button = box(*placed, "button", 200, 200, 60, 60);  // draws only its face
    box(button, "face", 8, 8, 40, 40).picture.emplace();
    button.add_listener("t", [](Element&) {});
    Element& fruit = box(*placed, "fruit", 250, 250, 40, 40);
    fruit.picture.emplace();
    Element& badge = box(*placed, "badge", 112, 92, 16, 16);  // over the dot's corner
    badge.picture.emplace();
    Element& pear = box(*placed, "pear", 130, 100, 40, 40);
    pear.picture.emplace();
    s.set_screen(std::move(placed));

    const auto at = [&](float x, float y) {
        Element* e = s.hit_test(x, y);
        return e ? e->name : std::string("-");
    };
    EXPECT_EQ(at(115, 101), "dot");   // drawn by the dot, under the badge
    EXPECT_EQ(at(110, 130), "dot");   // its room, over empty stage
    EXPECT_EQ(at(131, 110), "-");     // its room, over the pear
    EXPECT_EQ(at(115, 94), "-");      // its room, over the badge
    EXPECT_EQ(at(83, 110), "near");   // its room, over the other target
    EXPECT_EQ(at(110, 81), "-");      // beyond its room
    EXPECT_EQ(at(220, 220), "button");
    EXPECT_EQ(at(255, 205), "button");  // the group's box beside its face
    EXPECT_EQ(at(255, 255), "-");       // the group's box over the fruit
    pear.alpha = 0;
    EXPECT_EQ(at(131, 110), "dot");  // a hidden picture leaves the room free
}

TEST(HitTest, PressAndReleaseOnDifferentElementsIsNoTap) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    int a = 0, b = 0;
    box(*placed, "a", 0, 0, 100, 100).add_listener("a", [&](Element&) { ++a; });
    box(*placed, "b", 200, 0, 100, 100).add_listener("b", [&](Element&) { ++b; });
    s.set_screen(std::move(placed));
    s.press(50, 50);
    s.release(250, 50);
    EXPECT_EQ(a + b, 0);
}

TEST(HitTest, TopmostElementTakesEveryTapButThoseInsideIt) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    int under = 0, button = 0, later = 0;
    box(*placed, "under", 0, 0, 480, 800).add_listener("u", [&](Element&) { ++under; });
    s.set_screen(std::move(placed));
    auto panel = std::make_unique<Element>("panel", "group");
    // The panel has no listener of its own; its size is what lets it stop the tap at (10, 700),
    // which falls outside its button.
    panel->w = 480;
    panel->h = 800;
    box(*panel, "button", 100, 100, 100, 60).add_listener("b", [&](Element&) { ++button; });
    s.add_topmost(std::move(panel));
    auto& added = s.add_to_root(std::make_unique<Element>("later", "box"));
    added.w = 480;
    added.h = 800;
    added.add_listener("x", [&](Element&) { ++later; });
    EXPECT_EQ(s.root().children().back()->name, "panel");  // added beneath the panel
    s.tap_at(10, 700);
    s.tap_at(150, 130);
    EXPECT_EQ(under + later, 0);
    EXPECT_EQ(button, 1);
}

TEST(HitTest, TopLayerActsOnThePressAndTheGestureGoesNoFurther) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    int under = 0, cover = 0;
    box(*placed, "under", 0, 0, 480, 800).add_listener("u", [&](Element&) { ++under; });
    s.set_screen(std::move(placed));
    // A panel above everything in the root does not reach above the top layer.
    auto panel = std::make_unique<Element>("panel", "group");
    // Shares the counter with the box beneath, so `under` counts whatever in the root gets a tap.
    box(*panel, "button", 0, 0, 480, 800).add_listener("b", [&](Element&) { ++under; });
    s.add_topmost(std::move(panel));
    box(s.top_layer(), "strip", 0, 700, 480, 100);  // no listener: presses pass through it
    Element& top = box(s.top_layer(), "cover", 0, 0, 480, 600);
    top.add_listener("c", [&](Element&) {
        ++cover;
        top.alpha = 0;  // dismissed on the press
    });

    s.press(100, 100);
    EXPECT_EQ(cover, 1);
    s.motion(100, 300);
    s.release(100, 100);  // the cover is gone, but this release belongs to its press
    EXPECT_EQ(under, 0);
    EXPECT_EQ(s.hit_test(100, 100)->name, "button");  // hit testing stays in the root

    // This point is on the strip and below the cover, which ends at y 600. The strip has no
    // listener, so the new gesture reaches the root and runs one listener there.
    s.tap_at(100, 750);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(cover, 1);
}

// A cover that comes up on the top layer between a press and its release takes the
// release: the press on what lay beneath is no tap.
TEST(HitTest, ACoverShownBeforeTheReleaseTakesIt) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    int under = 0;
    box(*placed, "under", 0, 0, 480, 800).add_listener("u", [&](Element&) { ++under; });
    s.set_screen(std::move(placed));
    Element& cover = box(s.top_layer(), "cover", 0, 0, 480, 800);
    cover.add_listener("c", [](Element&) {});
    cover.alpha = 0;
    EXPECT_EQ(s.reach(100, 100).target->name, "under");
    EXPECT_EQ(s.reach(100, 100).cover, nullptr);
    s.press(100, 100);
    cover.alpha = 1;
    EXPECT_EQ(s.reach(100, 100).cover, &cover);
    s.release(100, 100);
    EXPECT_EQ(under, 0);
}

TEST(HitTest, ScrollContentIsOffsetByTheScrollPosition) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    // The pane shows stage y 100..300. The cell sits at 250 in the sheet, so it starts at 100 +
    // 250 = 350 until the pane is scrolled.
    Element& pane = box(*placed, "tx", 0, 100, 400, 200);
    auto sheet = std::make_unique<Element>("sheet", "group");
    sheet->w = 400;
    sheet->h = 600;
    int taps = 0;
    box(*sheet, "cell", 0, 250, 50, 50).add_listener("c", [&](Element&) { ++taps; });
    pane.set_scroll_content(std::move(sheet));
    s.set_screen(std::move(placed));
    s.tap_at(25, 375);  // at scroll 0 the cell lies below the pane's clip (stage y 350..400)
    EXPECT_EQ(taps, 0);
    pane.scroll->scroll_y = 100;  // cell now at stage y 250..300
    s.tap_at(25, 275);
    EXPECT_EQ(taps, 1);
    float x, y;
    pane.scroll->content->child("cell")->stage_origin(x, y);
    EXPECT_EQ(y, 250);
}

// The redraw check's hash leaves out what nothing draws: the input focus, listeners, names,
// the font's name (there is one), line-break flags and dragging.
TEST(DrawnState, WhatIsNotDrawnLeavesItAlone) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    Element& field = placed->add_child(make_text_field("field", TextFormat{}));
    field.text->text = "12";
    Element& pane = box(*placed, "pane", 0, 100, 400, 200);
    pane.set_scroll_content(std::make_unique<Element>("sheet", "group"));
    s.set_screen(std::move(placed));
    const auto before = drawn_state(s);
    s.set_focus(&field);
    field.add_listener("tap", [](Element&) {});
    field.name = "renamed";
    field.type = "SmallNumberText";
    field.text->format.font = "Font2";
    field.text->multiline = true;
    pane.scroll->drag_enabled = false;
    EXPECT_EQ(drawn_state(s), before);
    field.text->text = "13";
    EXPECT_NE(drawn_state(s), before);
}

// The order a frame draws in: each element before its parts and its parts before its
// scroll content (shown only inside the pane); a raised element after the rest of the root
// but beneath the topmost; the top layer last; nothing at alpha 0, nor what it holds.
TEST(DrawingOrder, FollowsTheStagesLayersAndKeepsScrollContentInItsPane) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    Element& tile = box(*placed, "tile", 10, 10, 50, 50);
    box(tile, "frame", 0, 0, 50, 50).raised = true;
    Element& hidden = box(*placed, "hidden", 0, 0, 10, 10);
    hidden.alpha = 0;
    box(hidden, "inside", 0, 0, 5, 5);
    Element& pane = box(*placed, "pane", 0, 100, 100, 100);
    auto sheet = std::make_unique<Element>("sheet", "group");
    box(*sheet, "row", 0, 150, 100, 40);
    pane.set_scroll_content(std::move(sheet));
    pane.scroll->scroll_y = 20;
    s.set_screen(std::move(placed));
    s.add_topmost(std::make_unique<Element>("panel", "group"));
    s.add_to_root(std::make_unique<Element>("question", "text"));
    s.top_layer().add_child(std::make_unique<Element>("ad", "box"));
    std::vector<std::string> names;
    for (const Drawn& d : drawing_order(s)) names.push_back(d.e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"root", "screen", "tile", "pane", "sheet", "row", "question", "frame",
                                               "panel", "top", "ad"}));
    const Drawn row = drawing_order(s)[5];
    EXPECT_EQ(row.box.y0, 230);  // 100 + 150 - 20
    EXPECT_EQ(row.shown.y1, 200);  // the pane's foot
    EXPECT_EQ(drawn_box(*s.screen_layer().find("row")).y0, 230);
}

TEST(Anchor, AChildAnchoredRightKeepsItsPlaceAtTheParentsRightEdge) {
    Stage s;
    auto placed = std::make_unique<Element>("screen", "screen");
    Element& frame = box(*placed, "frame", 20, 100, 96, 64);
    Element& badge = box(frame, "badge", -30, -8, 36, 36);
    // From here x counts from the parent's right edge: 20 + 96 - 30 = 86, and 430 once the frame
    // is 440 wide. The later taps at 104 and 448 are the middle of the badge before and after the
    // widening.
    badge.anchor = Anchor::Right;
    int taps = 0;
    badge.add_listener("b", [&](Element&) { ++taps; });
    s.set_screen(std::move(placed));
    float x, y;
    badge.stage_origin(x, y);
    EXPECT_EQ(x, 20 + 96 - 30);
    EXPECT_EQ(y, 92);
    frame.w = 440;  // the parent widens: the badge moves with its right edge
    badge.stage_origin(x, y);
    EXPECT_EQ(x, 20 + 440 - 30);
    s.tap_at(20 + 96 - 30 + 18, 110);  // where it stood before
    EXPECT_EQ(taps, 0);
    s.tap_at(20 + 440 - 30 + 18, 110);
    EXPECT_EQ(taps, 1);
}

TEST(Screens, ALargeScreenEnteredAndLeftKeepsOrderAndOwnership) {
    Stage s;
    constexpr int kBoxes = 50'000;
    auto placed = std::make_unique<Element>("screen", "screen");
    // Handles rather than pointers, so that the test can later ask whether each box is gone
    // without touching freed memory.
    std::vector<Handle> boxes;
    for (int i = 0; i < kBoxes; ++i) boxes.push_back(box(*placed, "b" + std::to_string(i), 0, 0, 1, 1).handle());
    s.set_screen(std::move(placed));
    const auto& shown = s.screen_layer().children();
    ASSERT_EQ(shown.size(), std::size_t(kBoxes));
    for (int i = 0; i < kBoxes; ++i) {
        // The same addresses in the same order show that the boxes were moved into the layer, not
        // copied; their parent must then be the layer, not the element that carried them in.
        ASSERT_EQ(shown[std::size_t(i)].get(), boxes[std::size_t(i)].get()) << i;
        ASSERT_EQ(shown[std::size_t(i)]->parent(), &s.screen_layer()) << i;
    }
    auto next = std::make_unique<Element>("screen", "screen");
    Handle kept = box(*next, "only", 0, 0, 1, 1).handle();
    s.set_screen(std::move(next));
    for (auto& h : boxes) ASSERT_FALSE(h);
    ASSERT_EQ(s.screen_layer().children().size(), 1u);
    EXPECT_EQ(s.screen_layer().children()[0].get(), kept.get());
}

TEST(Handles, TurnNullWhenTheElementGoes) {
    Stage s;
    Handle h = s.add_to_root(std::make_unique<Element>("q", "text")).handle();
    ASSERT_TRUE(h);
    EXPECT_TRUE(s.remove_from_root(h.get()));
    EXPECT_FALSE(h);
    // The handle is null by now, so this also checks that removing a null element is refused
    // rather than followed.
    EXPECT_FALSE(s.remove_from_root(h.get()));
}

TEST(Scheduler, RunsInTimeOrderAndEntryCancelsScreenDelaysOnly) {
    Scheduler s;
    std::vector<int> order;
    s.after(300, [&] { order.push_back(3); });
    s.after(100, [&] { order.push_back(1); });
    // Has the same due time as the one before it; equal times must run in the order they were
    // added.
    s.after(100, [&] { order.push_back(2); });
    s.advance_to(299);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The clock stands at 299, so this is due at 349. The entry that follows cancels the delay due
    // at 300 but must leave this one.
    s.after_global(50, [&] { order.push_back(9); });
    s.begin_screen_entry();
    s.advance_to(1000);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));
}

TEST(Scheduler, ATimerStartedByATimerRunsWhenDueWithinTheSameAdvance) {
    Scheduler s;
    std::vector<std::int64_t> at;
    s.after(1000, [&] {
        // Inside a callback `now()` gives the time the timer was due, not the target of the
        // advance. The inner delay therefore counts from 1000 and falls at 3000.
        at.push_back(s.now());
        s.after(2000, [&] { at.push_back(s.now()); });
    });
    s.advance_to(10000);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 3000}));
    EXPECT_EQ(s.now(), 10000);
}

TEST(Tween, FollowsTheEasingOnTheClockAndEndsExactly) {
    Scheduler s;
    Element e("d", "text");
    bool ended = false;
    Tween::start(s, e.handle(), TweenProperty::Y, 100, 300, 2000, ease_out_quint, [&] { ended = true; });
    EXPECT_TRUE(s.animating());
    for (std::int64_t t : {250, 500, 1000, 1500, 1999}) {
        s.advance_to(t);
        const double p = double(t) / 2000.0;
        // Halfway, at 1000 ms, p is 0.5 and y is 100 + 200 * (1 - 0.03125) = 293.75. At 1999 y is
        // already within the tolerance of 300, yet the end callback must not have run.
        EXPECT_NEAR(e.y, 100 + 200 * (1 - std::pow(1 - p, 5)), 1e-3) << t;
        EXPECT_FALSE(ended);
    }
    s.advance_to(2000);
    EXPECT_TRUE(ended);
    EXPECT_EQ(e.y, 300);
    EXPECT_FALSE(s.animating());
}

TEST(Tween, LeavingTheScreenStopsTheMovement) {
    Scheduler s;
    auto e = std::make_unique<Element>("d", "text");
    bool ended = false;
    Tween::start(s, e->handle(), TweenProperty::Y, 0, 100, 2000, ease_out_quint, [&] { ended = true; });
    s.advance_to(500);
    s.begin_screen_entry();
    // Destroys the element while the clock is still short of the tween's end at 2000; the advance
    // to 5000 must neither move it nor run the end callback.
    e.reset();
    s.advance_to(5000);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(s.animating());
}

TEST(Random, DrawRoundsHalfUp) {
    ScriptedRandom r;
    // The draws below use these up in order. `draw(a, n)` gives a plus r * n rounded half up, so a
    // + n itself can come out: 0.95 * 10 = 9.5 becomes 10, and 1 + 10 = 11.
    for (double v : {0.0, 0.05, 0.0499999, 0.95, 0.999}) r.push(v);
    EXPECT_EQ(r.draw(1, 10), 1);
    EXPECT_EQ(r.draw(1, 10), 2);   // 0.5 rounds up
    EXPECT_EQ(r.draw(1, 10), 1);
    EXPECT_EQ(r.draw(1, 10), 11);  // 9.5 rounds up
    EXPECT_EQ(r.draw(0, 10), 10);
    // Half rounds upwards, not away from zero, so -0.5 gives 0 and not -1.
    EXPECT_EQ(round_half_up(-0.5), 0);
    EXPECT_EQ(round_half_up(2.4999), 2);
}

TEST(Random, SeededIsRepeatableAndUniformInUnitInterval) {
    SeededRandom a(42), b(42);
    for (int k = 0; k < 1000; ++k) {
        double x = a.next();
        // Exact equality is intended: the same seed must give the same sequence. The range
        // includes 0 but not 1.
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

// A seed is the whole of its text as a number that fits: no text gives the seed of another.
TEST(Random, ASeedIsDigitsThatFitOrNothing) {
    EXPECT_EQ(parse_seed("0"), 0u);
    EXPECT_EQ(parse_seed("007"), 7u);
    EXPECT_EQ(parse_seed("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    for (const char* bad : {"", "-1", "+1", "-0", " 1", "1 ", "1x", "0x10", "1e3", "18446744073709551616", "99999999999999999999"})
        EXPECT_EQ(parse_seed(bad), std::nullopt) << "'" << bad << "'";
    EXPECT_EQ(seed_refusal("-1"), "the seed must be a whole number from 0 to 18446744073709551615, not '-1'");
}

}  // namespace tapsums::test
