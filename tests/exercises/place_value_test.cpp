/*
 * Checks the question that asks what one digit of a four-digit number is worth: its text, blue
 * mark, hint, tiles, text field and random draws. Most tests queue scripted draws, enter a screen
 * so that a question is built from them, then read the result from the root and the live field.
 * Draws must be queued before the step that builds the question, which is either entering the
 * screen or the end of a right answer's delay. The middle tests run the tap and delay cycle, and
 * the last samples unscripted questions against exact chances.
 */
#include <algorithm>
#include <array>

#include "exercises/number_sense_support.h"

namespace tapsums::test {

namespace {

// Draws for base digit t, the four swap indices, the place p and the layout L.
void force_place_value(Harness& h, long long t, std::array<long long, 4> swaps, long long p, long long layout) {
    // The queue must match the order in which the question draws. The base digit can come out as 1
    // to 7, but a 1 is drawn again, so a lone t here has to be 2 to 7.
    force(h, {{t, 1, 6}});
    for (long long j : swaps) force(h, {{j, 0, 3}});
    force(h, {{p, 0, 2}, {layout, 0, 2}});
}

// Looks the field up afresh on each call, because every question replaces it; a reference kept
// across questions would dangle.
TextField& field(Harness& h) {
    Element* e = h.root().pagetext.get();
    if (!e || !e->text) throw std::runtime_error("no question field");
    return *e->text;
}

// The mark runs from sel_begin up to but not including sel_end, so an empty mark gives an empty
// string. A sel_begin beyond the text makes substr throw, which also fails the test.
std::string selected(Harness& h) {
    TextField& t = field(h);
    return t.text.substr(std::size_t(t.sel_begin), std::size_t(t.sel_end - t.sel_begin));
}

}  // namespace

TEST(PlaceValue, WorkedExampleFiveFourSixSevenWithTheHundredsAsked) {
    Harness h;
    // Base digit 5 gives the list 5, 4, 6, 7, and swapping each position with itself keeps that
    // order. Place 1 asks for the hundreds, and layout 1 puts the right value on the middle tile.
    force_place_value(h, 5, {0, 1, 2, 3}, 1, 1);
    h.enter("Vraag1");
    EXPECT_EQ(h.root().nommers, (std::vector<double>{5, 4, 6, 7}));
    EXPECT_EQ(field(h).text, "What is the value of the digit in blue in the number 5467");
    EXPECT_EQ(h.root().vraagsin, field(h).text);
    EXPECT_EQ(field(h).sel_begin, 54);
    EXPECT_EQ(field(h).sel_end, 55);
    EXPECT_EQ(selected(h), "4");
    EXPECT_EQ(h.root().leidraadstring, "What is 4 x 100");
    EXPECT_EQ(h.root().santwoord, Answer(std::string("400")));
    EXPECT_EQ(tile_texts(h), (std::vector<std::string>{"40", "400", "4000"}));
    EXPECT_EQ(h.root().numbers1[0]->name, "tnumber1");
    EXPECT_EQ(h.root().numbers1[2]->name, "tnumber3");
    for (auto& t : h.root().numbers1) EXPECT_EQ(t->listener_names(), std::vector<std::string>{"Waardevan1000numberclick"});
    // The question used exactly the seven scripted draws: one base digit, four swaps, the place
    // and the layout.
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

// Place p counts from the left: 0 is thousands, 1 hundreds, 2 tens; the units are not asked.
// `right` is an index into numbers1 and equals the layout in every row.
struct PlaceCase {
    long long p, layout;
    const char* digit;
    const char* hint;
    std::vector<std::string> tiles;
    std::size_t right;
};

class PlaceValueByPlaceAndLayout : public ::testing::TestWithParam<PlaceCase> {};

// Digits 5, 4, 6, 7: the right value is the largest for the thousands, the middle one for
// the hundreds and the smallest for the tens; the layout puts it on its tile.
TEST_P(PlaceValueByPlaceAndLayout, TilesHintAndSelection) {
    const auto c = GetParam();
    Harness h;
    force_place_value(h, 5, {0, 1, 2, 3}, c.p, c.layout);
    h.enter("Woord1");
    EXPECT_EQ(selected(h), c.digit);
    // The English text before the number is 53 characters long, so the marked digit sits at 53 +
    // p.
    EXPECT_EQ(field(h).sel_begin, 53 + c.p);
    EXPECT_EQ(h.root().leidraadstring, c.hint);
    EXPECT_EQ(tile_texts(h), c.tiles);
    EXPECT_EQ(right_position(h), int(c.right));
    EXPECT_EQ(h.root().numbers1[0]->listener_names(), std::vector<std::string>{"WoordWaardevan1000numberclick"});
}

// Eight of the nine pairs of place and layout; the ninth, hundreds with layout 1, is the worked
// example above.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceValueByPlaceAndLayout,
    ::testing::Values(PlaceCase{0, 0, "5", "What is 5 x 1000", {"5000", "500", "50"}, 0},
                      PlaceCase{0, 1, "5", "What is 5 x 1000", {"50", "5000", "500"}, 1},
                      PlaceCase{0, 2, "5", "What is 5 x 1000", {"500", "50", "5000"}, 2},
                      PlaceCase{1, 0, "4", "What is 4 x 100", {"400", "4000", "40"}, 0},
                      PlaceCase{1, 2, "4", "What is 4 x 100", {"4000", "40", "400"}, 2},
                      PlaceCase{2, 0, "6", "What is 6 x 10", {"60", "6000", "600"}, 0},
                      PlaceCase{2, 1, "6", "What is 6 x 10", {"600", "60", "6000"}, 1},
                      PlaceCase{2, 2, "6", "What is 6 x 10", {"6000", "600", "60"}, 2}));

// A base digit of 1 would put t - 1 = 0 into the list. Were a 1 accepted, the later draws would
// shift and some would be left over, which the last check catches.
TEST(PlaceValue, BaseDigitOneIsRedrawnAndTheSwapsRunInOrder) {
    Harness h;
    // t = 1 twice (redrawn), then t = 2: the list 2, 1, 3, 4; the swaps (0,3), (1,0), (2,2),
    // (3,1) give 4 1 3 2, 1 4 3 2, 1 4 3 2, 1 2 3 4
    force(h, {{1, 1, 6}, {1, 1, 6}});
    force_place_value(h, 2, {3, 0, 2, 1}, 0, 0);
    h.enter("Vraag1");
    EXPECT_EQ(field(h).text, "What is the value of the digit in blue in the number 1234");
    EXPECT_EQ(h.root().santwoord, Answer(std::string("1000")));
    EXPECT_EQ(h.app.rnd.remaining(), 0u);
}

TEST(PlaceValue, AfrikaansQuestionHintAndSelection) {
    Harness h;
    // The language has to be set before the screen is entered, as the question is worded then. The
    // Afrikaans lead-in is 54 characters, so the tens digit is at 54 + 2 = 56.
    h.root().taal = 0;
    force_place_value(h, 7, {0, 1, 2, 3}, 2, 0);
    h.enter("Vraag1");
    EXPECT_EQ(field(h).text, "Wat is die waarde van die nommer in blou in die syfer 7689");
    EXPECT_EQ(field(h).sel_begin, 56);
    EXPECT_EQ(field(h).sel_end, 57);
    EXPECT_EQ(selected(h), "8");
    EXPECT_EQ(h.root().leidraadstring, "Wat is 8 x 10");
}

TEST(PlaceValue, TheFieldIsMadeAsTheQuestionNeedsAndHasTheFocus) {
    Harness h;
    h.enter("Vraag1");
    Element& f = *h.root().pagetext.get();
    EXPECT_TRUE(h.root().stage().on_root(&f));
    EXPECT_EQ(h.root().stage().root().children().back().get(), &f);  // above everything shown
    EXPECT_EQ(h.root().stage().focus(), &f);
    EXPECT_TRUE(f.text->selectable);
    EXPECT_TRUE(f.text->word_wrap && f.text->multiline && f.text->auto_size);
    EXPECT_EQ(f.text->format.font, "Font1");
    EXPECT_EQ(f.text->format.size, 20);
    EXPECT_EQ(f.text->format.align, Align::Left);
    EXPECT_EQ(f.x, 50);
    EXPECT_EQ(f.w, 400);
    // it lies in the question panel, clear of the top bar, with the same room on every side
    Element& panel = h.el("vraagpaneel");
    EXPECT_GE(f.y, 72);
    const float left = f.x - panel.x, right = panel.x + panel.w - (f.x + f.w);
    const float top = f.y - panel.y, bottom = panel.y + panel.h - (f.y + f.h);
    // Only the left margin is held to a minimum; the equalities below carry it to the other three
    // sides.
    EXPECT_GE(left, 12 + panel.look.border_width);
    EXPECT_EQ(right, left);
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, left);
}

// ---- through the answer cycle ----------------------------------------------------------

TEST(PlaceValue, AWrongTapTakesTheFocusAndItsDelayGivesItBack) {
    Harness h;
    h.enter("Vraag1");
    Element* f = h.root().pagetext.get();
    const std::string mark = selected(h);
    h.tap(wrong_tile(h));
    EXPECT_EQ(h.root().stage().focus(), nullptr);
    // 999 ms and then 1 ms pin the return of the focus to exactly 1000 ms after the tap.
    h.wait(999);
    EXPECT_EQ(h.root().stage().focus(), nullptr);
    h.wait(1);
    EXPECT_EQ(h.root().stage().focus(), f);
    EXPECT_EQ(selected(h), mark);
}

TEST(PlaceValue, EachQuestionHasItsOwnFieldAndNoneIsLeftAfterTheLast) {
    Harness h;
    h.enter("Vraag1");
    // A second handle to the first field: it turns false when that element is gone, even though
    // pagetext by then refers to the next one.
    Handle first = h.root().pagetext;
    h.tap(right_tile(h));
    h.wait(1999);
    EXPECT_TRUE(first);
    h.wait(1);
    EXPECT_FALSE(first);
    Handle second = h.root().pagetext;
    ASSERT_TRUE(second);
    EXPECT_EQ(h.root().stage().focus(), second.get());
    // Counting by name finds a stale field that pagetext no longer refers to.
    int fields = 0;
    for (auto& c : h.root().stage().root().children()) fields += c->name == "pagetext";
    EXPECT_EQ(fields, 1);
    h.tap(right_tile(h));
    h.wait(2000);
    EXPECT_EQ(h.root().current_screen(), "Vraag2");
    EXPECT_FALSE(second);
    EXPECT_EQ(h.app.find("pagetext"), nullptr);
}

TEST(PlaceValue, TheExitLeavesNoFieldEvenDuringTheRightDelay) {
    for (bool answered : {false, true}) {
        Harness h;
        h.tap("hoofvolgende");
        h.tap("woordsomme");
        if (answered) h.tap(right_tile(h));
        h.tap("exitButtonToets");
        // Longer than the 2000 ms right delay, so a timer that survived the exit would have fired
        // by now.
        h.wait(3000);
        EXPECT_EQ(h.root().current_screen(), "Keuse");
        EXPECT_EQ(h.app.find("pagetext"), nullptr) << answered;
    }
}

TEST(PlaceValue, TheHintReplacesTheQuestionAndItsMarkUntilTheNextQuestion) {
    Harness h;
    force_place_value(h, 5, {0, 1, 2, 3}, 0, 0);
    h.enter("Vraag1");
    h.tap("helpmy");
    EXPECT_EQ(field(h).text, "What is 5 x 1000");
    // the mark belonged to the question: it never points past the hint's end
    EXPECT_LE(field(h).sel_end, int(field(h).text.size()));
    // The question's mark began at 53, while this hint has only 16 characters.
    EXPECT_EQ(field(h).sel_begin, field(h).sel_end);
    // wrong taps and their refocus keep the hint
    h.tap("tnumber2");
    h.wait(1000);
    EXPECT_EQ(field(h).text, "What is 5 x 1000");
    EXPECT_EQ(field(h).sel_begin, field(h).sel_end);
    h.tap("tnumber1");
    // Queued while the right delay still runs, because the next question is drawn when it ends.
    force_place_value(h, 5, {0, 1, 2, 3}, 2, 0);
    h.wait(2000);
    EXPECT_EQ(field(h).text, "What is the value of the digit in blue in the number 5467");
    EXPECT_EQ(selected(h), "6");
}

// ---- distributions -----------------------------------------------------------------------

TEST(PlaceValue, DrawsFollowTheirChances) {
    Harness h;
    h.enter("Vraag1");
    // A fixed seed gives the same sample on each run, so the chi-square checks cannot fail by
    // chance now and then.
    h.app.rnd.reseed(20260101);
    // The shuffle's exact chances: every sequence of four swap indices, each index drawn
    // with 1/6, 1/3, 1/3, 1/6.
    const double swap_chance[] = {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6};
    std::map<long long, double> order_chances;
    auto order_key = [](const std::array<int, 4>& a) { return a[0] * 1000 + a[1] * 100 + a[2] * 10 + a[3]; };
    // Each s packs four swap indices, two bits apiece. For s = 228 they are 0, 1, 2, 3: the order
    // stays as it was, with chance 1/6 * 1/3 * 1/3 * 1/6 = 1/324.
    for (int s = 0; s < 256; ++s) {
        std::array<int, 4> order = {0, 1, 2, 3};  // positions in the list t, t-1, t+1, t+2
        double chance = 1;
        for (int i = 0; i < 4; ++i) {
            const int j = (s >> (2 * i)) & 3;
            std::swap(order[std::size_t(i)], order[std::size_t(j)]);
            chance *= swap_chance[j];
        }
        // Several sequences end in the same order, so their chances add up.
        order_chances[order_key(order)] += chance;
    }
    std::map<long long, long long> base, order, place, layout;
    const int n = 40000;
    for (int k = 0; k < n; ++k) {
        h.root().exercise("Waardevan1000")->generate();
        const auto& d = h.root().nommers;
        // The smallest digit is t - 1 whatever the shuffle did, so the base digit can be recovered
        // from the result.
        const double t = *std::min_element(d.begin(), d.end()) + 1;
        ++base[(long long)t];
        const double start[] = {t, t - 1, t + 1, t + 2};
        std::array<int, 4> o{};
        for (std::size_t i = 0; i < 4; ++i) o[i] = int(std::find(start, start + 4, d[i]) - start);
        ++order[order_key(o)];
        ++place[field(h).sel_begin - 53];
        // If no tile were right this would count -1, a value without a chance, and the layout
        // check would fail.
        ++layout[right_position(h)];
        // Must follow the reads above, since field() throws once the handle is empty.
        h.root().remove_from_root(h.root().pagetext);
    }
    // A single draw gives 1 or 7 with chance 1/12 and the others with 1/6. Redrawing the 1 divides
    // by 11/12, which makes 2/11 for 2 to 6 and 1/11 for 7.
    EXPECT_TRUE(matches_chances(base, {{2, 2. / 11}, {3, 2. / 11}, {4, 2. / 11}, {5, 2. / 11}, {6, 2. / 11}, {7, 1. / 11}}));
    EXPECT_TRUE(matches_chances(order, order_chances));
    EXPECT_TRUE(matches_chances(place, {{0, 0.25}, {1, 0.5}, {2, 0.25}}));
    EXPECT_TRUE(matches_chances(layout, {{0, 0.25}, {1, 0.5}, {2, 0.25}}));
}

}  // namespace tapsums::test
