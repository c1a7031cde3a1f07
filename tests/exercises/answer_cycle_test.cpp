/*
 * Drives AnswerCycle through a probe exercise whose tiles and answer come from a config that the
 * test owns. Entering a screen builds a probe, its generate() publishes the answer and the tiles
 * on the root and attaches the cycle, and the cycle calls generate() again for a further question.
 * Tests then tap tiles, move time on with wait(), and read the overlays, the counter and the
 * question numbers. A right answer holds for 2000 ms and a wrong one for 1000 ms, so many waits
 * stop one millisecond short to pin the boundary. Config changes must come before enter(), because
 * the first question is generated there.
 */
#include <functional>

#include "exercises/common/answer_cycle.h"
#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

// A question whose tiles and answer the test writes: every screen runs it, with the
// variant the test chooses.
struct ProbeConfig {
    CycleVariant variant = CycleVariant::Plain;
    std::vector<std::string> texts = {"12", "15", "18"};
    // With the default texts this makes snumber2 the right tile and the other two wrong.
    Answer santwoord = std::string("15");
    // The answer for the variants that judge by number or by tile position; it stays empty in
    // tests whose variant reads santwoord.
    std::optional<double> antwoord1;
    bool in_holder = false;  // tiles made inside a new `holder`, as the shape screens do
    // Kept here and not in the probe, so the count runs on when the next screen builds a new
    // probe.
    int generated = 0;
};

// Holds references to the root and the config, so both must outlive it. Member order matters too:
// cycle_ is declared last and its callback reaches root_ and cfg_ through this, so they are bound
// before the cycle exists.
class Probe : public Exercise {
public:
    // The handler name is the row's instance plus "numberclick", which is why the listener tests
    // expect "WoordVeelvoudvannumberclick" on Woord3 and "Veelvoudvannumberclick" on Vraag3.
    Probe(AppRoot& r, const ScreenRow& row, ProbeConfig& c)
        : root_(r), cfg_(c), cycle_(r, c.variant, row.instance + "numberclick", [this] { generate(); }) {}

    void generate() override {
        ++cfg_.generated;
        root_.santwoord = cfg_.santwoord;
        root_.antwoord1 = cfg_.antwoord1;
        // Without this the list would keep the previous question's handles, and positions in it
        // would no longer match the new tiles.
        root_.numbers1.clear();
        if (cfg_.in_holder) {
            auto holder = std::make_unique<Element>("holder", "holder");
            // An offset other than zero keeps a tile's own x and y different from its place on the
            // stage, so an overlay put at the tile's local position would fail expect_covers.
            holder->x = 25;
            holder->y = 15;
            for (std::size_t k = 0; k < cfg_.texts.size(); ++k) {
                auto tile = std::make_unique<Element>("shape" + std::to_string(k), "picture");
                tile->x = 100 * float(k);
                tile->y = 300;
                tile->w = tile->h = 80;
                holder->add_child(std::move(tile));
            }
            // The unique_ptr is given away here, so the tiles are listed afterwards through the
            // stored handle and no longer through the local holder.
            root_.holder = root_.add_to_root(std::move(holder)).handle();
            for (auto& c : root_.holder->children()) root_.numbers1.push_back(c->handle());
        } else {
            for (std::size_t k = 0; k < cfg_.texts.size(); ++k) {
                // Names count from 1 while texts count from 0: texts[1] lands on snumber2.
                Element& t = root_.placed("snumber" + std::to_string(k + 1));
                t.set_label_text(cfg_.texts[k]);
                root_.numbers1.push_back(t.handle());
            }
        }
        // Must stay last: the answer and the full tile list have to be in place before the cycle
        // is attached to them.
        cycle_.attach();
    }

private:
    AppRoot& root_;
    ProbeConfig& cfg_;
    AnswerCycle cycle_;
};

// cfg is declared before h on purpose. The factory's lambda captures this and hands cfg to the
// probes by reference, so the config is built before the harness and destroyed after it.
struct ProbeHarness {
    explicit ProbeHarness(CycleVariant v = CycleVariant::Plain) : cfg(config(v)), h(factory()) {}
    // Static because it runs in the initializer list, before any member of the harness exists.
    static ProbeConfig config(CycleVariant v) {
        ProbeConfig c;
        c.variant = v;
        return c;
    }
    ExerciseFactory factory() {
        return [this](const ScreenRow& row, AppRoot& r) { return std::make_unique<Probe>(r, row, cfg); };
    }
    Element& correct() { return h.el("correct"); }
    Element& incorrect() { return h.el("incorrect"); }
    std::string counter() { return h.el("LCounter").child("counterText")->label_text(); }
    int entries(const std::string& label) {
        int n = 0;
        // The whole trace line must match, so "enter Vraag4" is not counted for a longer label
        // that starts the same way.
        for (auto& l : h.app.platform.trace_lines) n += l == "enter " + label;
        return n;
    }

    ProbeConfig cfg;
    Harness h;
};

// Compares stage origins and not x and y, since the overlay and the tile may have different
// parents. A tile inside the holder could not be checked by its own coordinates.
void expect_covers(Element& overlay, Element& tile) {
    float ox, oy, tx, ty;
    overlay.stage_origin(ox, oy);
    tile.stage_origin(tx, ty);
    EXPECT_EQ(overlay.alpha, 1);
    EXPECT_EQ(ox, tx);
    EXPECT_EQ(oy, ty);
    EXPECT_EQ(overlay.w, tile.w);
    EXPECT_EQ(overlay.h, tile.h);
}

// Hiding means transparent and moved back to 0,0. Size is left out because the overlay keeps the
// size of the last tile it covered.
void expect_hidden(Element& overlay) {
    EXPECT_EQ(overlay.alpha, 0);
    EXPECT_EQ(overlay.x, 0);
    EXPECT_EQ(overlay.y, 0);
}

}  // namespace

// ---- counting and finishing ----------------------------------------------------------

TEST(AnswerCycle, TwoQuestionsCountZeroThenTwoAndFinishOnce) {
    // The counter starts at "0" during question 1 and then shows the question number, so it jumps
    // from 0 to 2. The answered count and the new question come when the delay ends, not at the
    // tap.
    ProbeHarness p;
    p.h.enter("Vraag3");
    EXPECT_EQ(p.counter(), "0");
    p.h.tap("snumber2");
    EXPECT_EQ(p.h.root().answered, 0);
    p.h.wait(1999);
    EXPECT_EQ(p.counter(), "0");
    EXPECT_EQ(p.h.root().number, 1);
    EXPECT_EQ(p.cfg.generated, 1);
    p.h.wait(1);
    EXPECT_EQ(p.counter(), "2");
    EXPECT_EQ(p.h.root().number, 2);
    EXPECT_EQ(p.h.root().answered, 1);
    EXPECT_EQ(p.cfg.generated, 2);
    expect_hidden(p.correct());
    EXPECT_EQ(p.correct().w, p.h.el("snumber2").w);  // its size stays

    p.h.tap("snumber2");
    p.h.wait(1999);
    EXPECT_EQ(p.h.root().current_screen(), "Vraag3");
    EXPECT_EQ(p.counter(), "2");
    p.h.wait(1);
    EXPECT_EQ(p.h.root().current_screen(), "Vraag4");
    EXPECT_EQ(p.entries("Vraag4"), 1);
    EXPECT_EQ(p.cfg.generated, 3);  // Vraag3's two questions, then Vraag4's first
    // Long enough for a second finish to show itself: had the screen ended twice, Vraag5 would
    // have been entered as well.
    p.h.wait(10000);
    EXPECT_EQ(p.entries("Vraag5"), 0);
}

TEST(AnswerCycle, ThreeQuestionsCountZeroTwoThree) {
    ProbeHarness p;
    p.h.enter("Woord3");
    std::vector<std::string> shown = {p.counter()};
    for (int q = 0; q < 2; ++q) {
        p.h.tap("snumber2");
        p.h.wait(2000);
        shown.push_back(p.counter());
        // At this point the next question is already open: after the first pass number is 2 and
        // answered is 1, after the second 3 and 2.
        EXPECT_EQ(p.h.root().answered, p.h.root().number - 1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "2", "3"}));
    p.h.tap("snumber2");
    p.h.wait(2000);
    EXPECT_EQ(p.h.root().current_screen(), "Woord4");
}

TEST(AnswerCycle, TapsDuringTheRightDelayChangeNothing) {
    ProbeHarness p;
    p.h.enter("Woord3");
    p.h.tap("snumber2");
    // The taps fall 400, 800 and 1200 ms after the right one, all inside its delay. The 800 ms
    // waited after the loop completes the 2000.
    for (const char* t : {"snumber1", "snumber2", "snumber3"}) {
        EXPECT_TRUE(p.h.el(t).listener_names().empty()) << t;
        p.h.wait(400);
        p.h.tap(t);
    }
    expect_hidden(p.incorrect());
    expect_covers(p.correct(), p.h.el("snumber2"));
    p.h.wait(800);
    EXPECT_EQ(p.h.root().number, 2);
    EXPECT_EQ(p.h.root().answered, 1);
    EXPECT_EQ(p.cfg.generated, 2);
    // Catches a late second advance. If the repeated tap on snumber2 at 800 ms had started a delay
    // of its own, it would end at 2800 ms and move on to question 3.
    p.h.wait(5000);
    EXPECT_EQ(p.h.root().number, 2);
    EXPECT_EQ(p.cfg.generated, 2);
    // the next question answers again
    EXPECT_EQ(p.h.el("snumber1").listener_names(), std::vector<std::string>{"WoordVeelvoudvannumberclick"});
}

// ---- wrong taps ------------------------------------------------------------------------

TEST(AnswerCycle, AWrongTapShowsTheIncorrectOverlayForOneSecondAndKeepsTheQuestion) {
    ProbeHarness p;
    p.h.enter("Vraag3");
    // Repeating the tap shows that a wrong answer leaves the tile's handler in place and uses up
    // nothing.
    for (int tries = 0; tries < 3; ++tries) {
        p.h.tap("snumber3");
        expect_covers(p.incorrect(), p.h.el("snumber3"));
        p.h.wait(999);
        EXPECT_EQ(p.incorrect().alpha, 1);
        p.h.wait(1);
        expect_hidden(p.incorrect());
    }
    EXPECT_EQ(p.h.root().number, 1);
    EXPECT_EQ(p.h.root().answered, 0);
    EXPECT_EQ(p.counter(), "0");
    EXPECT_EQ(p.cfg.generated, 1);
    EXPECT_TRUE(p.h.el("snumber3").has_listener("Veelvoudvannumberclick"));
}

TEST(AnswerCycle, EachWrongTapHasItsOwnDelay) {
    ProbeHarness p;
    p.h.enter("Vraag3");
    p.h.tap("snumber1");
    p.h.wait(600);
    p.h.tap("snumber3");
    expect_covers(p.incorrect(), p.h.el("snumber3"));
    p.h.wait(400);  // the first tap's delay ends and hides the overlay
    expect_hidden(p.incorrect());
    // Time is now 1599 ms. The second tap came at 600, so its delay is still pending although the
    // overlay is already hidden; it ends at 1600 and hides it again without effect.
    p.h.wait(599);
    EXPECT_EQ(p.h.app.sched.pending_screen_delays(), 1u);
    p.h.wait(1);
    expect_hidden(p.incorrect());
    EXPECT_EQ(p.h.app.sched.pending_screen_delays(), 0u);
}

// The wrong tap is at 0 and the right one at 300 ms. The right tap does not cancel the first
// delay, so incorrect goes at 1000 and correct at 2300, which is 300 + 700 + 1299 + 1.
TEST(AnswerCycle, ARightTapWhileIncorrectShowsLeavesBothUntilTheWrongDelayEnds) {
    ProbeHarness p;
    p.h.enter("Vraag3");
    p.h.tap("snumber1");
    p.h.wait(300);
    p.h.tap("snumber2");
    expect_covers(p.incorrect(), p.h.el("snumber1"));
    expect_covers(p.correct(), p.h.el("snumber2"));
    p.h.wait(700);
    expect_hidden(p.incorrect());
    expect_covers(p.correct(), p.h.el("snumber2"));
    p.h.wait(1299);
    EXPECT_EQ(p.correct().alpha, 1);
    p.h.wait(1);
    expect_hidden(p.correct());
    EXPECT_EQ(p.counter(), "2");
}

// ---- matching --------------------------------------------------------------------------

TEST(AnswerCycle, ByTextTheSameRightTextIsRightOnEitherTileAndCoversTheTappedOne) {
    for (const char* tapped : {"snumber2", "snumber3"}) {
        ProbeHarness p;
        p.cfg.texts = {"12", "15", "15"};
        p.h.enter("Vraag3");
        p.h.tap(tapped);
        expect_covers(p.correct(), p.h.el(tapped));
        expect_hidden(p.incorrect());
        p.h.wait(2000);
        EXPECT_EQ(p.h.root().number, 2) << tapped;
    }
}

// In the plain variant a wrong tap is located by its text: tapping snumber3, which reads "12",
// finds snumber1 first and covers that one.
TEST(AnswerCycle, ByTextTheSameWrongTextCoversTheFirstOfThemWhicheverWasTapped) {
    for (const char* tapped : {"snumber1", "snumber3"}) {
        ProbeHarness p;
        p.cfg.texts = {"12", "15", "12"};
        p.h.enter("Vraag3");
        p.h.tap(tapped);
        expect_covers(p.incorrect(), p.h.el("snumber1"));
    }
}

TEST(AnswerCycle, ByTileTheTappedTileItselfIsJudged) {
    // clock tiles: two tiles with the right text are both right; two with the same wrong
    // text are each covered where tapped
    for (const char* tapped : {"snumber1", "snumber3"}) {
        ProbeHarness p(CycleVariant::ClockTile);
        p.cfg.texts = {"12", "15", "12"};
        p.h.enter("Vraag3");
        p.h.tap(tapped);
        expect_covers(p.incorrect(), p.h.el(tapped));
    }
    ProbeHarness p(CycleVariant::ClockTile);
    p.cfg.texts = {"15", "12", "15"};
    p.h.enter("Vraag3");
    p.h.tap("snumber3");
    expect_covers(p.correct(), p.h.el("snumber3"));
}

TEST(AnswerCycle, ATileOutsideTheQuestionsTilesIsIgnored) {
    ProbeHarness p(CycleVariant::ClockTile);
    p.h.enter("Vraag3");
    // a handler left on a tile that the question does not list
    p.h.root().numbers1.pop_back();
    // The tile still has its handler but is missing from numbers1, so the tap is neither right nor
    // wrong: no overlay appears and no delay starts.
    p.h.tap("snumber3");
    EXPECT_EQ(p.incorrect().alpha, 0);
    EXPECT_EQ(p.correct().alpha, 0);
    EXPECT_EQ(p.h.app.sched.pending_screen_delays(), 0u);
}

// ---- answer tests ----------------------------------------------------------------------

struct EqualsCase {
    Answer answer;
    const char* tile;
    bool equal;
};

class SantwoordEquals : public ::testing::TestWithParam<EqualsCase> {};

// A numeric answer accepts spaces around the tile text and another spelling of the same value, but
// the whole text must be a number, so "60 min" fails. A text answer must match exactly, including
// spaces and case. A default Answer does not match even an empty tile.
TEST_P(SantwoordEquals, TextIsIdenticalNumberIsByValue) {
    const auto c = GetParam();
    EXPECT_EQ(answer_equals(c.answer, c.tile), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SantwoordEquals,
    ::testing::Values(EqualsCase{60.0, "60", true}, EqualsCase{60.0, " 60 ", true}, EqualsCase{60.0, "60.0", true},
                      EqualsCase{60.0, "061", false}, EqualsCase{60.0, "sixty", false}, EqualsCase{60.0, "", false},
                      EqualsCase{60.0, "60 min", false}, EqualsCase{-15.0, "-15", true}, EqualsCase{0.5, "0.5", true},
                      EqualsCase{std::string("60"), "60", true}, EqualsCase{std::string("60"), " 60", false},
                      EqualsCase{std::string("60"), "60.0", false}, EqualsCase{std::string("1 m"), "1 M", false},
                      EqualsCase{std::string("1 m"), "1 m", true}, EqualsCase{Answer{}, "", false}));

// Covers the awkward ends: negative zero loses its sign, 10000 gets no exponent, and 0.1 * 3 needs
// 17 digits because the product is not the double nearest to 0.3.
TEST(AnswerCycle, ShortestDecimalForm) {
    const std::pair<double, const char*> cases[] = {{2010, "2010"}, {10000, "10000"}, {0, "0"},       {-0.0, "0"},
                                                    {-15, "-15"},   {0.5, "0.5"},     {10.001, "10.001"}, {0.1 * 3, "0.30000000000000004"}};
    for (auto [v, s] : cases) EXPECT_EQ(shortest_decimal(v), s) << v;
}

TEST(AnswerCycle, SantwoordAsNumberThroughTheCycle) {
    ProbeHarness p;
    // The texts contain one another, so comparing by prefix would accept a wrong tile.
    p.cfg.texts = {"6", "60", "600"};
    p.cfg.santwoord = 60.0;
    p.h.enter("Vraag3");
    p.h.tap("snumber1");
    EXPECT_EQ(p.incorrect().alpha, 1);
    p.h.tap("snumber2");
    expect_covers(p.correct(), p.h.el("snumber2"));
}

// The text "2010.0" has the right value but is not the form "2010", so it is wrong here, unlike in
// the comparison by value. The text "2000" equals santwoord and would be accepted if that field
// were read.
TEST(AnswerCycle, NumberAnswerComparesTheShortestDecimalFormWithTheText) {
    ProbeHarness p(CycleVariant::NumberAnswer);
    p.cfg.texts = {"2010.0", "2010", "2000"};
    p.cfg.antwoord1 = 2010;
    p.cfg.santwoord = std::string("2000");  // not what this variant reads
    p.h.enter("Vraag3");
    for (const char* wrong : {"snumber1", "snumber3"}) {
        p.h.tap(wrong);
        expect_covers(p.incorrect(), p.h.el(wrong));
        EXPECT_EQ(p.correct().alpha, 0);
    }
    p.h.tap("snumber2");
    expect_covers(p.correct(), p.h.el("snumber2"));
}

// ---- shape tiles: by tile, position answer, dimming, holder clean-up --------------------

TEST(AnswerCycle, ShapeTilesDimOnEveryTapAndGoWithTheHolder) {
    ProbeHarness p(CycleVariant::ShapeTile);
    p.cfg.in_holder = true;
    p.cfg.antwoord1 = 2;  // the third tile
    p.h.enter("Vraag7");
    Handle first_holder = p.h.root().holder;
    // These references point into the first holder and end with it, so they must not be used once
    // the right delay has removed it.
    Element& wrong = *p.h.root().numbers1[0].get();
    Element& right = *p.h.root().numbers1[2].get();
    p.h.tap("shape0");
    EXPECT_EQ(wrong.alpha, 0.25f);
    expect_covers(p.incorrect(), wrong);  // the overlay lies beneath the holder, at the tile
    p.h.wait(500);
    p.h.tap("shape2");
    EXPECT_EQ(right.alpha, 0.25f);
    expect_covers(p.correct(), right);
    p.h.wait(500);  // the wrong delay gives its own tile back
    EXPECT_EQ(wrong.alpha, 1);
    EXPECT_EQ(right.alpha, 0.25f);
    // The right tap came at 500 ms, so its delay ends at 2500; this wait stops at 2499, with the
    // holder still there.
    p.h.wait(1499);
    EXPECT_EQ(right.alpha, 0.25f);
    EXPECT_TRUE(first_holder);
    p.h.wait(1);
    EXPECT_FALSE(first_holder);  // removed with its tiles; the next question made its own
    EXPECT_TRUE(p.h.root().holder);
    EXPECT_EQ(p.cfg.generated, 2);
    // The last question has no successor to replace its holder, so this handle shows that
    // finishing the screen removes it too.
    Handle second_holder = p.h.root().holder;
    p.h.tap("shape2");
    p.h.wait(2000);
    EXPECT_EQ(p.h.root().current_screen(), "Vraag8");
    EXPECT_FALSE(second_holder);
}

TEST(AnswerCycle, ShapeTilesTwoQuickWrongTapsEachGetTheirTileBack) {
    ProbeHarness p(CycleVariant::ShapeTile);
    p.cfg.in_holder = true;
    p.cfg.antwoord1 = 2;
    p.h.enter("Vraag7");
    Element& a = *p.h.root().numbers1[0].get();
    Element& b = *p.h.root().numbers1[1].get();
    p.h.tap("shape0");
    p.h.wait(300);
    p.h.tap("shape1");
    // At 1000 ms the first delay restores its own tile and hides the shared overlay, even though
    // that had moved to the second tile. The second tile stays dim until 1300.
    p.h.wait(700);
    EXPECT_EQ(a.alpha, 1);
    EXPECT_EQ(b.alpha, 0.25f);
    expect_hidden(p.incorrect());
    p.h.wait(300);
    EXPECT_EQ(b.alpha, 1);
}

// ---- leaving the screen --------------------------------------------------------------

TEST(AnswerCycle, PendingDelaysDoNothingAfterTheExit) {
    ProbeHarness p;
    p.h.tap("hoofvolgende");
    p.h.enter("Vraag3");
    p.h.tap("snumber1");
    p.h.tap("snumber2");
    p.h.tap("exitButtonToets");
    // Taken after the exit tap, so any increase seen later would have to come from the delays left
    // behind.
    const auto requests = p.h.requests();
    // Outlasts both the wrong delay of 1000 ms and the right one of 2000 ms.
    p.h.wait(5000);
    EXPECT_EQ(p.h.root().current_screen(), "Keuse");
    EXPECT_EQ(p.h.root().number, 1);
    EXPECT_EQ(p.h.root().answered, 0);
    EXPECT_EQ(p.cfg.generated, 1);
    EXPECT_EQ(p.h.requests(), requests);
}

}  // namespace tapsums::test
