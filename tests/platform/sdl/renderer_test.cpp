// The stage renderer, read back pixel by pixel from a software-rendered surface.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "platform/fatal.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/text_layout.h"
#include "shell/ad_placeholders.h"
#include "shell/sections.h"
#include "stage/drawn.h"
#include "support/harness.h"

namespace tapsums {
namespace {

using sdl::SurfacePtr;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb pixel(const SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    const std::uint32_t v = row[x];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

Rgb rgb(Colour c) { return {c.r, c.g, c.b}; }
// The art's stage background and marked-character colours.
Rgb background() { return rgb(test::art().look_fill(kStageLook)); }
Rgb marked() { return rgb(test::art().look_fill(kMarkedLook)); }

// A bare stage and ad stand-in to draw.
struct Scene {
    Scheduler sched;
    LocalAds ads{sched, [](const std::string&) {}};
    Stage stage;
    AdPlaceholders placeholders{stage, test::art(), ads};

    Element& add(std::unique_ptr<Element> e) { return stage.screen_layer().add_child(std::move(e)); }
    SurfacePtr render(float scale = 1) { return render_stage_surface(stage, test::art(), scale); }
};

std::unique_ptr<Element> picture(const std::string& kind, float x, float y, float w, float h) {
    auto e = std::make_unique<Element>("pic", "picture");
    e->x = x, e->y = y, e->w = w, e->h = h;
    e->picture.emplace();
    e->picture->kind = kind;
    return e;
}

std::unique_ptr<Element> box(float x, float y, float w, float h, Colour fill) {
    auto e = std::make_unique<Element>("box", "box");
    e->x = x, e->y = y, e->w = w, e->h = h;
    e->look.fill = fill;
    return e;
}

// `next` is drawn in two greens with a white arrow: a flat tint must paint all three the
// tint's colour exactly, which multiplying the art by the colour would not.
TEST(Renderer, TintPaintsEveryOpaquePixelExactlyTheTintColour) {
    Scene s;
    const Colour tint{200, 30, 60, 255};
    auto& p = s.add(picture("next", 100, 100, 120, 120));
    auto untinted = s.render();
    const Rgb arrow = pixel(untinted.get(), 160, 160), ring = pixel(untinted.get(), 160, 108),
              disc = pixel(untinted.get(), 160, 125);
    ASSERT_NE(arrow, ring);  // the art really has several colours
    ASSERT_NE(ring, disc);

    p.picture->tint = tint;
    auto tinted = s.render();
    for (auto [x, y] : {std::pair{160, 160}, {160, 108}, {160, 125}, {120, 160}, {200, 160}})
        EXPECT_EQ(pixel(tinted.get(), x, y), rgb(tint)) << "at " << x << "," << y;
    EXPECT_EQ(pixel(tinted.get(), 90, 90), background());  // outside the picture
    EXPECT_EQ(pixel(tinted.get(), 103, 103), background());  // a transparent corner stays clear
}

TEST(Renderer, AlphaMultipliesDownTheTreeOverATint) {
    Scene s;
    const Colour tint{0, 0, 255, 255};
    auto outer = std::make_unique<Element>("outer", "group");
    outer->alpha = 0.5f;
    auto inner = std::make_unique<Element>("inner", "group");
    inner->alpha = 0.5f;
    auto half = picture("next", 0, 0, 120, 120);
    half->picture->tint = tint;
    auto quarter = picture("next", 200, 0, 120, 120);
    quarter->picture->tint = tint;
    inner->add_child(std::move(quarter));
    outer->add_child(std::move(half));
    outer->add_child(std::move(inner));
    s.add(std::move(outer));
    auto img = s.render();

    auto mix = [&](float a) {
        return Rgb{int(std::lround(background().r * (1 - a))), int(std::lround(background().g * (1 - a))),
                   int(std::lround(background().b * (1 - a) + 255 * a))};
    };
    auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
    };
    EXPECT_PRED2(near, pixel(img.get(), 60, 60), mix(0.5f));
    EXPECT_PRED2(near, pixel(img.get(), 260, 60), mix(0.25f));

    // Alpha 0 hides an element and everything in it.
    s.stage.screen_layer().children().front()->alpha = 0;
    auto hidden = s.render();
    EXPECT_EQ(pixel(hidden.get(), 60, 60), background());
    EXPECT_EQ(pixel(hidden.get(), 260, 60), background());
}

// The answer frames are raised: laid over a dimmed tile that code added above them, they
// still show at full strength, and the topmost element still covers them.
TEST(Renderer, ARaisedOverlayShowsAtFullStrengthOverADimmedTileAndBeneathTheTopmost) {
    Scene s;
    auto& frame = s.add(test::art().build_symbol("CorrectMovieflashcard", "correct"));
    ASSERT_TRUE(frame.raised);
    frame.x = 100, frame.y = 100, frame.w = 80, frame.h = 80;
    auto tile = box(100, 100, 80, 80, {255, 255, 255, 255});
    tile->alpha = 0.3f;
    s.stage.add_to_root(std::move(tile));
    const Rgb edge = rgb(*frame.look.border);
    auto img = s.render();
    EXPECT_EQ(pixel(img.get(), 140, 101), edge);  // top edge
    EXPECT_EQ(pixel(img.get(), 101, 140), edge);  // left edge

    s.stage.add_topmost(box(0, 0, 480, 400, {10, 20, 30, 255}));
    auto covered = s.render();
    EXPECT_EQ(pixel(covered.get(), 140, 101), (Rgb{10, 20, 30}));
}

// One dimmed state, drawn one way: a dimmed element's boxes and pictures fade by its alpha,
// a slot is left out, a solid part keeps its strength, and every text in it, its own or a
// part's, stands at full strength in the dimmed ink.
TEST(Renderer, ADimmedElementFadesButItsTextsTakeTheDimmedInkAndSolidPartsKeepTheirStrength) {
    Scene s;
    const Rgb ink = rgb(test::art().look_fill(kDimmedLook));
    const Colour white{255, 255, 255, 255};
    TextFormat f;
    f.size = 40;
    f.bold = true;
    f.colour = {11, 18, 32, 255};

    auto cell = make_text_field("cell", f);  // a sheet digit, dimmed itself
    cell->x = 20, cell->y = 20, cell->w = 60, cell->h = 60;
    cell->text->text = "8";
    cell->alpha = 0.25f;
    s.add(std::move(cell));

    auto boxed = box(120, 20, 60, 60, white);  // a box whose text is a part of it
    boxed->alpha = 0.5f;
    auto digit = make_text_field("textnumber", f);
    digit->w = 60, digit->h = 60;
    digit->text->text = "8";
    boxed->add_child(std::move(digit));
    s.add(std::move(boxed));

    auto slot = box(220, 20, 60, 60, {200, 20, 20, 255});
    slot->look.hide_dimmed = true;
    slot->alpha = 0.25f;
    s.add(std::move(slot));

    auto choice = std::make_unique<Element>("choice", "group");  // a plate and a mark on it
    choice->x = 320, choice->y = 20, choice->alpha = 0.25f;
    auto plate = box(0, 0, 60, 60, {0, 0, 255, 255});
    plate->solid = true;
    choice->add_child(std::move(plate));
    choice->add_child(box(20, 20, 20, 20, {255, 0, 0, 255}));
    s.add(std::move(choice));

    auto img = s.render();
    auto inked = [&](int x0) {
        int n = 0;
        for (int y = 20; y < 80; ++y)
            for (int x = x0; x < x0 + 60; ++x) n += pixel(img.get(), x, y) == ink;
        return n;
    };
    EXPECT_GT(inked(20), 100);   // the digit's core, exactly the ink
    EXPECT_GT(inked(120), 100);  // also on the faded box
    const Rgb bg = background();
    const auto half = [&](int v, int b) { return int(std::lround(v * 0.5 + b * 0.5)); };
    const Rgb faded = pixel(img.get(), 122, 22);
    EXPECT_NEAR(faded.g, half(255, bg.g), 2);
    EXPECT_NEAR(faded.b, half(255, bg.b), 2);
    EXPECT_EQ(pixel(img.get(), 250, 50), bg);                  // the slot is left out
    EXPECT_EQ(pixel(img.get(), 325, 25), (Rgb{0, 0, 255}));    // the plate keeps its strength
    const Rgb mark = pixel(img.get(), 350, 50);                // the mark fades on it
    EXPECT_NEAR(mark.r, 64, 2);
    EXPECT_NEAR(mark.b, 191, 2);
}

// WCAG contrast of two colours.
double contrast(Rgb a, Rgb b) {
    auto lum = [](Rgb c) {
        auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Every dimmed text shown wholly (dimmed itself or in something dimmed; a sheet's cells
// inside their pane's window), each with its stage box.
void dimmed_texts(const Element& e, float ox, float oy, bool dimmed, SDL_Rect clip,
                  std::vector<std::pair<const Element*, SDL_Rect>>& out) {
    if (e.alpha <= 0) return;
    ox += e.placed_x();
    oy += e.y;
    dimmed = dimmed || e.alpha < 1;
    const SDL_Rect own{int(ox), int(oy), int(e.w), int(e.h)};
    SDL_Rect seen;
    if (dimmed && e.text && !e.text->text.empty() && SDL_IntersectRect(&own, &clip, &seen) && SDL_RectEquals(&seen, &own))
        out.push_back({&e, own});
    for (const auto& k : e.children()) dimmed_texts(*k, ox, oy, dimmed, clip, out);
    const int inset = e.look.border ? int(e.look.border_width) : 0;
    const SDL_Rect inside{own.x + inset, own.y + inset, own.w - 2 * inset, own.h - 2 * inset};
    if (e.scroll && e.scroll->content && SDL_IntersectRect(&inside, &clip, &seen))
        dimmed_texts(*e.scroll->content, ox, oy - e.scroll->scroll_y, dimmed, seen, out);
}

// What a child reads of a finished sum: on every work sheet, at the pause after a sum and
// while a column sum is under way, each dimmed text stands out from what lies under it by
// 3:1 or more, measured from the pixels at 1x and 2x.
TEST(Renderer, EveryDimmedTextOnTheWorkSheetsReadsAtThreeToOne) {
    struct Play {
        const char* screen;
        int steps;
    };
    for (const Play p : {Play{"Vraag15", 13}, Play{"Vraag16", 7}, Play{"Vraag13", 7}, Play{"Vraag14", 7},
                         Play{"Optel2", 4}}) {
        test::Harness h;
        h.tap("hoofvolgende");
        h.enter(p.screen);
        for (int k = 0; k < p.steps; ++k) h.answer_right(2000);
        std::vector<std::pair<const Element*, SDL_Rect>> texts;
        dimmed_texts(h.app.stage.root(), 0, 0, false, {0, 0, 480, 800}, texts);
        EXPECT_GE(texts.size(), 3u) << p.screen;
        for (float scale : {1.0f, 2.0f}) {
            auto img = render_stage_surface(h.app.stage, test::art(), scale);
            for (const auto& [e, r] : texts) {
                std::map<std::tuple<int, int, int>, int> seen;
                std::vector<Rgb> px;
                for (int y = int(r.y * scale); y < int((r.y + r.h) * scale); ++y)
                    for (int x = int(r.x * scale); x < int((r.x + r.w) * scale); ++x) {
                        px.push_back(pixel(img.get(), x, y));
                        ++seen[{px.back().r, px.back().g, px.back().b}];
                    }
                const auto most = std::max_element(seen.begin(), seen.end(),
                                                   [](auto& a, auto& b) { return a.second < b.second; })->first;
                const Rgb ground{std::get<0>(most), std::get<1>(most), std::get<2>(most)};
                double best = 1;
                for (const Rgb& c : px) best = std::max(best, contrast(c, ground));
                EXPECT_GE(best, 3.0) << p.screen << " " << e->name << " \"" << e->text->text << "\" at " << scale << "x";
            }
        }
    }
}

// The chosen shape stays in sight: dimmed, a choice keeps its plate and its dark outline as
// they are at full strength; only the colour of the shape fades.
TEST(Renderer, AChosenShapeKeepsItsPlateAndOutlineAndOnlyItsColourFades) {
    test::Harness h;
    // kinds: circle, triangle, rectangle; colours: red, yellow, green; layout 0
    h.draws({test::draw_for(4, 0, 5), test::draw_for(1, 0, 5), test::draw_for(2, 0, 5), test::draw_for(0, 0, 6),
             test::draw_for(2, 0, 6), test::draw_for(3, 0, 6), test::draw_for(0, 0, 2)});
    h.tap("hoofvolgende");
    h.enter("Vraag7");
    h.tap("pnumber2");  // the yellow triangle, right
    Element& tile = *h.root().pnumber2.get();
    ASSERT_EQ(tile.alpha, 0.25f);
    const Element& shape = *tile.children().back();
    auto a = render_stage_surface(h.app.stage, test::art());
    tile.alpha = 1;
    auto b = render_stage_surface(h.app.stage, test::art());
    float tx, ty, sx, sy;
    tile.stage_origin(tx, ty);
    shape.stage_origin(sx, sy);
    int differ = 0, darkest = 255 * 3, dark_x = 0, dark_y = 0;
    for (int y = int(ty); y < int(ty + tile.h); ++y)
        for (int x = int(tx); x < int(tx + tile.w); ++x) {
            const Rgb pa = pixel(a.get(), x, y), pb = pixel(b.get(), x, y);
            const bool on_shape = x >= sx && x < sx + shape.w && y >= sy && y < sy + shape.h;
            if (!on_shape) {
                EXPECT_EQ(pa, pb) << "the plate at " << x << "," << y;
            }
            differ += pa != pb;
            if (on_shape && pb.r + pb.g + pb.b < darkest) darkest = pb.r + pb.g + pb.b, dark_x = x, dark_y = y;
        }
    EXPECT_GT(differ, 200);  // the yellow fades
    EXPECT_EQ(pixel(a.get(), dark_x, dark_y), pixel(b.get(), dark_x, dark_y));  // the outline does not
    EXPECT_GE(contrast(pixel(a.get(), dark_x, dark_y), pixel(a.get(), int(tx) + 8, int(ty) + 40)), 3.0);
}

// The box around the pixels in `r` that differ from `ground` by more than a trace (or, with
// `same`, that match it).
SDL_Rect ink_box(const SDL_Surface* img, SDL_Rect r, Rgb ground, bool same = false) {
    int x0 = r.x + r.w, y0 = r.y + r.h, x1 = r.x - 1, y1 = r.y - 1;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Rgb c = pixel(img, x, y);
            const bool near =
                std::max({std::abs(c.r - ground.r), std::abs(c.g - ground.g), std::abs(c.b - ground.b)}) <= 24;
            if (near != same) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The long division as a child sees it: the work stands in the middle of its pane, the
// finished division's remainder is set near the size of the quotient's digits, and the
// mark on a digit being brought down is centred on it.
TEST(Renderer, TheDivisionIsCentredItsRemainderReadsAndTheMarkSitsOnTheDigit) {
    test::Harness h;
    h.tap("hoofvolgende");
    h.enter("Vraag16");
    for (int k = 0; k < 3; ++k) h.answer_right(2000);  // D3: the tens digit comes down
    const Rgb white{255, 255, 255};
    Element& tx = h.el("tx");
    float px, py;
    tx.stage_origin(px, py);
    const int inset = int(tx.look.border_width) + 6;  // inside the border; rows clear of its rounded corners
    const SDL_Rect inside{int(px) + inset, int(py) + inset + 12, int(tx.w) - 2 * inset, int(tx.h) - 2 * inset - 24};
    auto moving = render_stage_surface(h.app.stage, test::art());
    Element* digit = nullptr;
    for (auto& c : h.root().level2->children())
        if (c->type == "TweenDigit") digit = c.get();
    ASSERT_NE(digit, nullptr);
    float dx, dy;
    digit->stage_origin(dx, dy);
    const Rgb mark = rgb(*digit->child("mark")->look.fill);
    const SDL_Rect plate = ink_box(moving.get(), {int(dx), int(dy) - 8, int(digit->w), int(digit->h) + 16}, mark, true);
    // the digit, between the mark's rounded corners (one that overran the mark would touch
    // its edge and show no room on that side)
    const SDL_Rect glyph = ink_box(moving.get(), {plate.x + 12, plate.y, plate.w - 24, plate.h}, mark);
    ASSERT_GT(plate.w, 40);
    EXPECT_NEAR(glyph.y - plate.y, plate.y + plate.h - (glyph.y + glyph.h), 2) << "above and below the digit";
    EXPECT_NEAR(glyph.x - plate.x, plate.x + plate.w - (glyph.x + glyph.w), 2) << "left and right of the digit";

    for (int k = 3; k < 7; ++k) h.answer_right(2000);  // the result, in the pause
    auto done = render_stage_surface(h.app.stage, test::art());
    const SDL_Rect work = ink_box(done.get(), inside, white);
    EXPECT_NEAR(work.x + work.w / 2.0, px + tx.w / 2, 2);
    auto seen = [&](const char* name, int trim) {  // trim: the bracket line under the quotient row
        const Element& e = *h.root().level2->child(name);
        float x, y;
        e.stage_origin(x, y);
        return ink_box(done.get(), {int(x), int(y), int(e.w), int(e.h) - trim}, white);
    };
    const SDL_Rect res = seen("res", 10), quotient = seen("L23", 10);
    EXPECT_GE(res.h, quotient.h * 2 / 3) << "the remainder beside digits " << quotient.h << " px high";
    EXPECT_LE(res.x + res.w, int(px + tx.w) - 24) << "the remainder inside the pane";
}

// The network panel over the menu shows one Goodbye, its own: around its card nothing of
// the screen beneath shows through.
TEST(Renderer, TheNetworkPanelHidesTheScreenBeneathItsCard) {
    test::Harness h;
    h.tap("hoofvolgende");
    h.app.set_network(false);
    Element& panel = *h.app.stage.topmost();
    const Rgb shade = rgb(*panel.child("shade")->look.fill);
    const Element& card = *panel.child("card");
    auto img = render_stage_surface(h.app.stage, test::art());
    int beneath = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 480; ++x) {
            const bool on_card = x >= card.x && x < card.x + card.w && y >= card.y && y < card.y + card.h;
            if (!on_card) beneath += pixel(img.get(), x, y) != shade;
        }
    EXPECT_EQ(beneath, 0);
}

// Pixels of exactly the marked text's blue in columns x0..x1 of rows y0..y1.
int blue_pixels(const SDL_Surface* img, int x0, int x1, int y0 = 0, int y1 = 800) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pixel(img, x, y) == marked();
    return n;
}

// The ink columns of a rendered line: the first and last column that is not background.
std::pair<int, int> ink_columns(const SDL_Surface* img, int y0, int y1) {
    int lo = 480, hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 480; ++x)
            if (pixel(img, x, y) != background()) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

// "5467" with the 4 selected, as the place-value question marks its digit.
struct MarkedLine : Scene {
    Element* field;
    MarkedLine() {
        TextFormat f;
        f.size = 40;
        auto e = make_text_field("pagetext", f);
        e->x = 40, e->y = 100, e->w = 400, e->h = 60;
        e->text->text = "5467";
        e->text->selectable = true;
        field = &stage.add_to_root(std::move(e));
        stage.set_focus(field);
    }
};

TEST(Renderer, TheMarkedDigitStandsInBlueWithOrWithoutTheFocus) {
    MarkedLine s;
    auto plain = s.render();  // no selection yet: nothing is blue
    EXPECT_EQ(blue_pixels(plain.get(), 0, 480), 0);
    const auto [lo, hi] = ink_columns(plain.get(), 95, 165);
    ASSERT_GT(hi - lo, 60);
    const int digit = (hi - lo + 1) / 4;  // the digits are equally wide

    s.field->text->sel_begin = 1;
    s.field->text->sel_end = 2;
    auto check = [&](const char* when) {
        auto img = s.render();
        const int in_digit = blue_pixels(img.get(), lo + digit, lo + 2 * digit, 95, 165);
        EXPECT_GT(in_digit, 120) << when << ": the 4 is drawn in blue";
        // a blue digit, not a block behind a white one
        EXPECT_LT(in_digit, digit * 70 / 2) << when;
        EXPECT_EQ(blue_pixels(img.get(), 0, lo + digit - 2), 0) << when << ": the 5 keeps its ink";
        EXPECT_EQ(blue_pixels(img.get(), lo + 2 * digit + 2, 480), 0) << when << ": so do the 6 and the 7";
        EXPECT_EQ(blue_pixels(img.get(), 0, 480, 0, 95) + blue_pixels(img.get(), 0, 480, 165, 800), 0) << when;
    };
    check("focused");
    s.stage.tap_at(240, 600);  // a tap on the background takes the focus away
    ASSERT_EQ(s.stage.focus(), nullptr);
    check("after a tap on the background");

    // The hint takes the question's place and clears the selection: nothing blue is left.
    s.field->text->text = "What is 4 x 100";
    s.field->text->sel_begin = s.field->text->sel_end = 0;
    auto hint = s.render();
    EXPECT_EQ(blue_pixels(hint.get(), 0, 480), 0);
}

// A pane at 100, 200 (200 x 100) over content of three stripes: red, green, blue.
Element& pane(Scene& s) {
    auto p = std::make_unique<Element>("pane", "scroll");
    p->x = 100, p->y = 200, p->w = 200, p->h = 100;
    auto content = std::make_unique<Element>("content", "group");
    content->w = 200, content->h = 300;
    content->add_child(box(0, 0, 200, 100, {255, 0, 0, 255}));
    content->add_child(box(0, 100, 200, 100, {0, 160, 0, 255}));
    content->add_child(box(0, 200, 200, 100, {0, 0, 255, 255}));
    p->set_scroll_content(std::move(content));
    return s.add(std::move(p));
}

TEST(Renderer, ScrollPaneShowsItsContentMovedUpAndClippedToItsRect) {
    Scene s;
    Element& p = pane(s);

    auto top = s.render();
    EXPECT_EQ(pixel(top.get(), 200, 250), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(top.get(), 200, 305), background());  // green would be here, outside the pane
    EXPECT_EQ(pixel(top.get(), 200, 450), background());

    p.scroll->scroll_y = 100;
    auto moved = s.render();
    EXPECT_EQ(pixel(moved.get(), 200, 200), (Rgb{0, 160, 0}));  // first row of the pane
    EXPECT_EQ(pixel(moved.get(), 200, 299), (Rgb{0, 160, 0}));  // last row of the pane
    EXPECT_EQ(pixel(moved.get(), 200, 150), background());        // red, scrolled away above
    EXPECT_EQ(pixel(moved.get(), 200, 300), background());        // blue, clipped below
    EXPECT_EQ(pixel(moved.get(), 99, 250), background());
    EXPECT_EQ(pixel(moved.get(), 300, 250), background());
}

// A white box with a blue border and rounded corners.
const Rgb kBoxEdge{46, 111, 208}, kBoxFill{255, 255, 255};
std::unique_ptr<Element> rounded_box(float x, float y, float w, float h, float border_width) {
    auto b = box(x, y, w, h, {255, 255, 255, 255});
    b->look.border = Colour{46, 111, 208, 255};
    b->look.border_width = border_width;
    b->look.radius = 20;
    return b;
}

TEST(Renderer, RoundedBoxKeepsItsCornersClearAndItsBorder) {
    Scene s;
    s.add(rounded_box(100, 100, 200, 100, 4));
    auto img = s.render();
    EXPECT_EQ(pixel(img.get(), 101, 101), background());           // outside the rounded corner
    EXPECT_EQ(pixel(img.get(), 200, 101), (Rgb{46, 111, 208}));   // top border
    EXPECT_EQ(pixel(img.get(), 200, 150), (Rgb{255, 255, 255}));  // fill
}

// An odd-sized box, drawn at 1 x and at 1.5 x (where its border is not a whole number of
// pixels): every side keeps its border, the corners stay clear, the inside is filled.
TEST(Renderer, RoundedBoxHasAllFourSidesAtEveryScale) {
    const Rgb edge = kBoxEdge, fill = kBoxFill;
    for (float scale : {1.0f, 1.5f}) {
        Scene s;
        s.add(rounded_box(100, 100, 201, 101, 3));
        auto img = s.render(scale);
        auto at = [&](float x, float y) { return pixel(img.get(), int(x * scale), int(y * scale)); };
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        EXPECT_EQ(at(101, 150.5f), edge);    // left
        EXPECT_EQ(at(299.5f, 150.5f), edge);  // right
        EXPECT_EQ(at(200.5f, 101), edge);    // top
        EXPECT_EQ(at(200.5f, 199.5f), edge);  // bottom
        EXPECT_EQ(at(200.5f, 150.5f), fill);
        EXPECT_EQ(at(105, 150.5f), fill);  // just inside the left border
        EXPECT_EQ(at(295.5f, 150.5f), fill);
        for (auto [x, y] : {std::pair{100.5f, 100.5f}, {300.5f, 100.5f}, {100.5f, 200.5f}, {300.5f, 200.5f}})
            EXPECT_EQ(at(x, y), background()) << "corner " << x << "," << y;
    }
}

TEST(Renderer, ScaledOutputRasterisesAtTheOutputResolution) {
    Scene s;
    TextFormat f;
    f.size = 30;
    f.colour = {0, 0, 0, 255};
    auto t = make_text_field("t", f);
    t->x = 10, t->y = 10, t->w = 200, t->h = 40;
    t->text->text = "l";  // one upright stroke
    s.add(std::move(t));
    // The stroke's solid black core is about twice as wide at scale 2: it was rendered at
    // 60 px, not stretched from 30 px (which would leave it blurred or blocky).
    auto count_dark = [](const SDL_Surface* img, int y) {
        int n = 0;
        for (int x = 0; x < img->w; ++x) n += pixel(img, x, y).r < 60;
        return n;
    };
    auto one = s.render(1), two = s.render(2);
    const int at1 = count_dark(one.get(), 32), at2 = count_dark(two.get(), 64);
    EXPECT_GE(at1, 1);
    EXPECT_GE(at2, 2 * at1 - 1);
    EXPECT_LE(at2, 2 * at1 + 2);
}

// An output beyond the largest scale shows the stage at that scale, centred in the letterbox;
// one within it is fitted as SDL fits it.
// Made before its renderer, the renderer prepares the first frame's texts, pictures and boxes
// (on the art thread, while the display opens); attached, it draws exactly the frame drawn
// directly, taking what it prepared at 1 x and dropping it at another scale.
TEST(Renderer, APreparedFirstFrameIsTheFrameDrawnDirectly) {
    Scene s;
    s.stage.set_screen(test::art().build_screen(kTitleScreen));
    Look ring;
    ring.fill = Colour{255, 255, 255, 255};
    ring.border = Colour{40, 90, 200, 255};
    ring.border_width = 3;
    ring.radius = 18;
    s.add(box(20, 20, 120, 60, Colour{0, 0, 0, 0})).look = ring;
    auto& tinted = s.add(picture("next", 300, 20, 80, 80));
    tinted.picture->tint = Colour{200, 30, 60, 255};
    std::size_t made_at_1x = 0;  // the textures a direct frame at 1 x makes
    for (const float scale : {1.0f, 2.0f}) {
        auto draw_on = [&](sdl::StageRenderer* prepared) {
            SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, int(480 * scale), int(800 * scale), 32, SDL_PIXELFORMAT_ARGB8888));
            sdl::RendererPtr r(SDL_CreateSoftwareRenderer(out.get()));
            sdl::fit_stage(r.get());
            if (prepared) {
                prepared->attach(r.get());
                prepared->draw(s.stage);
            } else {
                sdl::StageRenderer direct(r.get(), test::art());
                direct.draw(s.stage);
                if (scale == 1) made_at_1x = direct.cached_textures();
            }
            return out;
        };
        const SurfacePtr direct = draw_on(nullptr);
        sdl::StageRenderer early(test::art());
        early.draw(s.stage);
        EXPECT_EQ(early.prepared_rasters(), made_at_1x);
        EXPECT_GE(made_at_1x, 3u);  // the box, the tinted picture, the title's texts and pictures
        EXPECT_EQ(early.cached_textures(), 0u);
        const SurfacePtr later = draw_on(&early);
        EXPECT_EQ(early.prepared_rasters(), 0u) << "at " << scale << " x";
        ASSERT_EQ(direct->pitch, later->pitch);
        const std::size_t bytes = std::size_t(direct->pitch) * std::size_t(direct->h);
        EXPECT_EQ(std::memcmp(direct->pixels, later->pixels, bytes), 0) << "at " << scale << " x";
    }
}

TEST(Renderer, AnOutputBeyondTheLargestScaleLetterboxesTheStageAtThatScale) {
    struct Case {
        int w, h;
        float max_scale, scale;
        SDL_Rect stage;  // where the stage's pixels lie
    };
    for (const Case& c : {Case{960, 1600, 1.0f, 1.0f, {240, 400, 480, 800}}, Case{960, 1600, 3.0f, 2.0f, {0, 0, 960, 1600}},
                          Case{1500, 1000, 1.0f, 1.0f, {510, 100, 480, 800}}}) {
        SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl::RendererPtr r(SDL_CreateSoftwareRenderer(out.get()));
        ASSERT_TRUE(out && r);
        sdl::fit_stage(r.get(), c.max_scale);
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r.get(), &sx, &sy);
        EXPECT_EQ(sx, c.scale);
        EXPECT_EQ(sy, c.scale);
        Scene s;
        sdl::StageRenderer(r.get(), test::art()).draw(s.stage);
        const Rgb bars = rgb(test::art().look_fill(kLetterboxLook));
        const SDL_Rect& st = c.stage;
        EXPECT_EQ(pixel(out.get(), st.x, st.y), background()) << c.w << "x" << c.h;
        EXPECT_EQ(pixel(out.get(), st.x + st.w - 1, st.y + st.h - 1), background());
        if (st.x > 0) { EXPECT_EQ(pixel(out.get(), st.x - 1, st.y), bars); }
        if (st.y > 0) { EXPECT_EQ(pixel(out.get(), st.x, st.y - 1), bars); }
        if (st.x + st.w < c.w) { EXPECT_EQ(pixel(out.get(), st.x + st.w, st.y + st.h - 1), bars); }
        if (st.y + st.h < c.h) { EXPECT_EQ(pixel(out.get(), st.x + st.w - 1, st.y + st.h), bars); }
    }
}

// The columns and rows where a text field's ink (dark pixels) lies.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    std::vector<bool> rows;
};
Ink ink(const SDL_Surface* img, int x0, int y0, int x1, int y1) {
    Ink k;
    k.rows.assign(std::size_t(img->h), false);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixel(img, x, y).r < 100) {
                k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
                k.rows[std::size_t(y)] = true;
            }
    return k;
}
int bands(const Ink& k) {
    int n = 0;
    for (std::size_t y = 1; y < k.rows.size(); ++y) n += k.rows[y] && !k.rows[y - 1];
    return n;
}

std::unique_ptr<Element> text_field(const std::string& text, float x, float y, float w, float h, Align a,
                                    VAlign v) {
    TextFormat f;
    f.size = 30;
    f.colour = {0, 0, 0, 255};
    f.align = a;
    f.valign = v;
    auto t = make_text_field("t", f);
    t->x = x, t->y = y, t->w = w, t->h = h;
    t->text->text = text;
    return t;
}

TEST(Renderer, TextSitsWhereItsAlignmentsPutIt) {
    const int fx = 40, fy = 100, fw = 400, fh = 200;
    struct Case {
        Align a;
        VAlign v;
    } cases[] = {{Align::Left, VAlign::Top},     {Align::Center, VAlign::Middle}, {Align::Right, VAlign::Bottom},
                 {Align::Right, VAlign::Top},    {Align::Left, VAlign::Bottom}};
    for (const auto& c : cases) {
        Scene s;
        s.add(text_field("Hgg", fx, fy, fw, fh, c.a, c.v));  // capital and descender
        auto img = s.render();
        const Ink k = ink(img.get(), 0, 0, 480, 800);
        ASSERT_GE(k.right, 0);
        const int slack_l = k.left - fx, slack_r = fx + fw - 1 - k.right;
        const int slack_t = k.top - fy, slack_b = fy + fh - 1 - k.bottom;
        SCOPED_TRACE(testing::Message() << "align " << int(c.a) << " valign " << int(c.v));
        if (c.a == Align::Left) {
            EXPECT_LE(slack_l, 4);
        }
        if (c.a == Align::Right) {
            EXPECT_LE(slack_r, 4);
        }
        if (c.a == Align::Center) {
            EXPECT_LE(std::abs(slack_l - slack_r), 2);
        }
        if (c.v == VAlign::Top) {
            EXPECT_LE(slack_t, 12);
        }
        if (c.v == VAlign::Bottom) {
            EXPECT_LE(slack_b, 12);
        }
        if (c.v == VAlign::Middle) {
            EXPECT_LE(std::abs(slack_t - slack_b), 3);
        }
        EXPECT_GE(std::min({slack_l, slack_r, slack_t, slack_b}), 0) << "ink outside the field";
    }
}

TEST(Renderer, LineBreaksWordWrapAndAutoSize) {
    auto lines_of = [](std::unique_ptr<Element> t) {
        Scene s;
        s.add(std::move(t));
        auto img = s.render();
        return ink(img.get(), 0, 0, 480, 800);
    };
    // One line; an explicit break makes two.
    EXPECT_EQ(bands(lines_of(text_field("HH HH", 20, 100, 200, 200, Align::Left, VAlign::Top))), 1);
    EXPECT_EQ(bands(lines_of(text_field("HH\nHH", 20, 100, 200, 200, Align::Left, VAlign::Top))), 2);

    // Word wrap breaks between words to stay inside the field's width.
    auto wrapped = text_field("HHHH HHHH HHHH", 20, 100, 150, 300, Align::Left, VAlign::Top);
    wrapped->text->word_wrap = true;
    const Ink w = lines_of(std::move(wrapped));
    EXPECT_EQ(bands(w), 3);
    EXPECT_LE(w.right, 20 + 150);

    // Without auto-size, centred text wider than the field overflows on both sides; with
    // it, the field grows to the right from its left edge.
    auto fixed = text_field("HHHHHHHHHH", 200, 100, 40, 50, Align::Center, VAlign::Top);
    EXPECT_LT(lines_of(std::move(fixed)).left, 200);
    auto grown = text_field("HHHHHHHHHH", 200, 100, 40, 50, Align::Center, VAlign::Top);
    grown->text->auto_size = true;
    const Ink g = lines_of(std::move(grown));
    EXPECT_GE(g.left, 200);
    EXPECT_LE(g.left, 204);
    EXPECT_GT(g.right, 300);
}

// A wrapped text breaks in the same places at every window size: each line ends at the same
// stage x, whatever the widths, at 100 % and at 200 % (give or take the few pixels by which
// hinting sets a line wider or narrower at one size: far less than a word).
TEST(Renderer, WrappedLinesBreakAlikeAtEverySize) {
    // The rightmost ink column of each line, in stage pixels.
    auto line_ends = [](float width, float scale) {
        Scene s;
        auto t = text_field("Tom buys a pencil for R3.45 and pays with R5. How much change does he get back?", 20,
                            100, width, 400, Align::Left, VAlign::Top);
        t->text->format.size = 23;
        t->text->word_wrap = true;
        s.add(std::move(t));
        auto img = s.render(scale);
        const int W = img->w, H = img->h;
        std::vector<int> ends;
        bool in_line = false;
        for (int y = 0; y < H; ++y) {
            int right = -1;
            for (int x = 0; x < W; ++x)
                if (pixel(img.get(), x, y).r < 100) right = x;
            if (right >= 0 && !in_line) ends.push_back(right);
            if (right >= 0) ends.back() = std::max(ends.back(), right);
            in_line = right >= 0;
        }
        for (int& e : ends) e = int(std::lround(e / scale));
        return ends;
    };
    for (float width = 180; width <= 420; width += 17) {
        const auto one = line_ends(width, 1), two = line_ends(width, 2);
        ASSERT_EQ(one.size(), two.size()) << "width " << width;
        for (std::size_t i = 0; i < one.size(); ++i)
            EXPECT_NEAR(one[i], two[i], 6) << "width " << width << ", line " << i;
    }
}

// A wrapped text that needs more lines than its box holds at its size is set at its small
// size; one that fits, grows with auto-size or has no small size keeps its own.
TEST(Renderer, AWrappedTextTooTallForItsBoxTakesItsSmallSize) {
    sdl::TtfSession ttf;
    sdl::Fonts fonts;
    struct Case {
        const char* text;
        float h;
        int small;
        bool auto_size;
        int want;
        std::size_t lines;
    } cases[] = {
        {"What is the Time on the watch?", 72, 24, false, 24, 1},  // two lines of 37 in 72
        {"What is the Time on the watch?", 80, 24, false, 30, 2},  // two lines fit 80
        {"What is the Time?", 72, 24, false, 30, 1},
        {"What is the Time on the watch?", 72, 0, false, 30, 2},
        {"What is the Time on the watch?", 72, 24, true, 30, 2},
    };
    for (const auto& c : cases) {
        auto t = text_field(c.text, 0, 0, 408, c.h, Align::Center, VAlign::Middle);
        t->text->word_wrap = true;
        t->text->auto_size = c.auto_size;
        t->text->format.small_size = c.small;
        const sdl::SetText set = sdl::set_text(fonts, *t, 1);
        EXPECT_EQ(set.size, c.want) << c.text << " in " << c.h;
        EXPECT_EQ(set.lines.size(), c.lines) << c.text << " in " << c.h;
    }
    // Drawn: the capitals of the small size.
    auto cap_height = [](int small) {
        Scene s;
        auto t = text_field("HHHH HHHH HHHH HHHH HHHH", 20, 100, 420, 50, Align::Left, VAlign::Top);
        t->text->word_wrap = true;
        t->text->format.small_size = small;
        s.add(std::move(t));
        auto img = s.render();
        const Ink k = ink(img.get(), 0, 0, 480, 800);
        return bands(k) == 1 ? k.bottom - k.top + 1 : -1;
    };
    EXPECT_EQ(cap_height(0), -1);  // two lines at 30
    EXPECT_NEAR(cap_height(20), 14, 1);
}

// Centred text centres its ink: blanks at the start or end of a line take no room.
TEST(Renderer, BlanksAroundCentredTextDoNotMoveIt) {
    auto ink_of = [](const char* text) {
        Scene s;
        s.add(text_field(text, 40, 100, 400, 80, Align::Center, VAlign::Middle));
        auto img = s.render();
        return ink(img.get(), 0, 0, 480, 800);
    };
    const Ink plain = ink_of("Two Hundred");
    for (const char* padded : {" Two Hundred", "Two Hundred  ", "  Two Hundred "}) {
        const Ink k = ink_of(padded);
        EXPECT_EQ(k.left, plain.left) << '"' << padded << '"';
        EXPECT_EQ(k.right, plain.right) << '"' << padded << '"';
    }
}

// One change of what a frame shows: `make` sets the scene up and gives the element that
// `change` then changes.
struct DrawnChange {
    const char* field;  // a name drawn_fields gives, or (in brackets) a change of the tree
    std::function<Element&(Scene&)> make;
    std::function<void(Element&, Scene&)> change;
};

std::unique_ptr<Element> text_field(const std::string& text, float x, float y, float w, float h, Align a, VAlign v);

Element& pane(Scene& s);
Element& red_box(Scene& s) { return s.add(box(100, 100, 80, 80, {200, 20, 20, 255})); }
Element& framed_box(Scene& s) {
    Element& b = s.add(box(100, 100, 120, 80, {255, 255, 255, 255}));
    b.look.border = Colour{46, 111, 208, 255};
    b.look.border_width = 3;
    return b;
}
Element& text(Scene& s) { return s.add(text_field("1234", 40, 100, 400, 200, Align::Left, VAlign::Top)); }
Element& long_text(Scene& s, float w, float h) {
    return s.add(text_field("HHHH HHHH HHHH HHHH HHHH", 200, 100, w, h, Align::Center, VAlign::Top));
}
Element& selected_text(Scene& s) {
    Element& t = text(s);
    t.text->selectable = true;
    t.text->sel_end = 1;
    return t;
}
// Two overlapping boxes: the first, red, beneath the blue one.
Element& under_blue(Scene& s) {
    Element& red = red_box(s);
    s.add(box(140, 140, 80, 80, {20, 20, 200, 255}));
    return red;
}
// A box inside a dimmed group.
Element& in_dimmed(Scene& s) {
    auto g = std::make_unique<Element>("group", "group");
    g->x = 100, g->y = 100, g->w = 200, g->alpha = 0.5f;
    g->add_child(box(0, 0, 40, 40, {200, 20, 20, 255}));
    return *s.add(std::move(g)).children().front();
}

const DrawnChange kDrawnChanges[] = {
    {"x", red_box, [](Element& e, Scene&) { e.x += 20; }},
    {"anchor", in_dimmed, [](Element& e, Scene&) { e.anchor = Anchor::Right; }},
    {"y", red_box, [](Element& e, Scene&) { e.y += 20; }},
    {"w", red_box, [](Element& e, Scene&) { e.w += 20; }},
    {"h", red_box, [](Element& e, Scene&) { e.h += 20; }},
    {"rotation", red_box, [](Element& e, Scene&) { e.rotation = 30; }},
    {"alpha", red_box, [](Element& e, Scene&) { e.alpha = 0.5f; }},
    {"raised", under_blue, [](Element& e, Scene&) { e.raised = true; }},
    {"solid", in_dimmed, [](Element& e, Scene&) { e.solid = true; }},
    {"fill", red_box, [](Element& e, Scene&) { e.look.fill = Colour{20, 200, 20, 255}; }},
    {"border", framed_box, [](Element& e, Scene&) { e.look.border = Colour{200, 20, 20, 255}; }},
    {"border_width", framed_box, [](Element& e, Scene&) { e.look.border_width = 8; }},
    {"radius", framed_box, [](Element& e, Scene&) { e.look.radius = 20; }},
    {"hide_dimmed", in_dimmed, [](Element& e, Scene&) { e.look.hide_dimmed = true; }},
    {"text", text, [](Element& e, Scene&) { e.text->text = "1235"; }},
    {"font_size", text, [](Element& e, Scene&) { e.text->format.size = 40; }},
    {"small_font_size", [](Scene& s) -> Element& {
         Element& t = long_text(s, 220, 50);
         t.text->word_wrap = true;
         return t;
     }, [](Element& e, Scene&) { e.text->format.small_size = 20; }},
    {"align", text, [](Element& e, Scene&) { e.text->format.align = Align::Center; }},
    {"valign", text, [](Element& e, Scene&) { e.text->format.valign = VAlign::Bottom; }},
    {"bold", text, [](Element& e, Scene&) { e.text->format.bold = true; }},
    {"color", text, [](Element& e, Scene&) { e.text->format.colour = Colour{200, 20, 20, 255}; }},
    {"selectable", [](Scene& s) -> Element& {
         Element& t = selected_text(s);
         t.text->selectable = false;
         return t;
     }, [](Element& e, Scene&) { e.text->selectable = true; }},
    {"sel_begin", selected_text, [](Element& e, Scene&) { e.text->sel_begin = 1, e.text->sel_end = 2; }},
    {"sel_end", selected_text, [](Element& e, Scene&) { e.text->sel_end = 2; }},
    {"auto_size", [](Scene& s) -> Element& { return long_text(s, 40, 50); },
     [](Element& e, Scene&) { e.text->auto_size = true; }},
    {"word_wrap", [](Scene& s) -> Element& { return long_text(s, 220, 300); },
     [](Element& e, Scene&) { e.text->word_wrap = true; }},
    {"picture", [](Scene& s) -> Element& { return s.add(picture("next", 100, 100, 120, 120)); },
     [](Element& e, Scene&) { e.picture->kind = "back"; }},
    {"tint", [](Scene& s) -> Element& { return s.add(picture("next", 100, 100, 120, 120)); },
     [](Element& e, Scene&) { e.picture->tint = Colour{200, 30, 60, 255}; }},
    {"pic_x", [](Scene& s) -> Element& { return s.add(picture("next", 100, 100, 120, 120)); },
     [](Element& e, Scene&) { e.picture->ox = 10; }},
    {"pic_y", [](Scene& s) -> Element& { return s.add(picture("next", 100, 100, 120, 120)); },
     [](Element& e, Scene&) { e.picture->oy = 10; }},
    {"scroll_y", pane, [](Element& e, Scene&) { e.scroll->scroll_y = 100; }},
    // the tree
    {"(a child)", red_box, [](Element& e, Scene&) { e.add_child(box(10, 10, 20, 20, {20, 20, 200, 255})); }},
    {"(the order)", under_blue, [](Element& e, Scene& s) {
         s.stage.screen_layer().add_child(s.stage.screen_layer().remove_child(&e));
     }},
    {"(the topmost)", [](Scene& s) -> Element& {
         Element& red = red_box(s);
         red.raised = true;  // above all but the topmost
         s.stage.add_to_root(box(140, 140, 80, 80, {20, 20, 200, 255}));
         return red;
     }, [](Element&, Scene& s) {
         auto blue = s.stage.root().remove_child(s.stage.root().children().back().get());
         s.stage.add_topmost(std::move(blue));
     }},
    {"(the scroll content)", pane, [](Element& e, Scene&) {
         auto other = std::make_unique<Element>("content", "group");
         other->w = 200, other->h = 300;
         other->add_child(box(0, 0, 200, 100, {0, 0, 255, 255}));
         e.set_scroll_content(std::move(other));
     }},
    {"(the top layer)", red_box, [](Element&, Scene& s) { s.stage.top_layer().child("adbanner")->alpha = 1; }},
};

bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (!(pixel(a, x, y) == pixel(b, x, y))) return false;
    return true;
}

// Every field drawn_fields names, and every change of the tree, changes both the pixels
// and the redraw check's hash; and the list holds a row for each field it names.
TEST(Renderer, EachDrawnFieldChangesThePixelsAndTheHash) {
    std::set<std::string> named, rows;
    for (auto& make : {text, red_box, pane}) {
        Scene s;
        Element& e = make(s);
        e.picture.emplace();
        drawn_fields(e, [&](const char* name, const auto&) { named.insert(name); });
    }
    for (const DrawnChange& c : kDrawnChanges) {
        if (c.field[0] != '(') rows.insert(c.field);
        Scene s;
        Element& e = c.make(s);
        const auto hash = drawn_state(s.stage);
        auto before = s.render();
        c.change(e, s);
        EXPECT_NE(drawn_state(s.stage), hash) << c.field;
        auto after = s.render();
        EXPECT_FALSE(same_pixels(before.get(), after.get())) << c.field;
    }
    EXPECT_EQ(rows, named);
}

TEST(Renderer, BannerAndFullscreenPlaceholdersFollowTheAdState) {
    Scene s;
    s.ads.start("app");
    s.ads.set_child_directed(true);
    auto none = s.render();
    s.ads.show_banner_bottom_centre();
    auto banner = s.render();
    const auto b = test::art().build_symbol(AdPlaceholders::kBanner, "b");
    const int left = int(b->x), top = int(b->y), mid = int(b->x + b->w / 2), row = int(b->y + b->h / 2);
    EXPECT_EQ(pixel(none.get(), mid, top + 2), background());
    EXPECT_NE(pixel(banner.get(), mid, top + 2), background());     // inside the banner
    EXPECT_EQ(pixel(banner.get(), left - 10, row), background());   // left of it
    EXPECT_EQ(pixel(banner.get(), mid, top - 5), background());     // above it

    s.ads.load_fullscreen("unit", true);
    s.sched.advance_by(LocalAds::kLoadMs);
    ASSERT_EQ(s.ads.fullscreen(), LocalAds::Fullscreen::Shown);
    auto full = s.render();
    const Colour cover = *test::art().build_symbol(AdPlaceholders::kFullscreen, "f")->look.fill;
    EXPECT_EQ(pixel(full.get(), 5, 5), rgb(cover));  // covers the whole stage
    EXPECT_EQ(pixel(full.get(), mid, row), rgb(cover));  // the banner included
}

TEST(Renderer, AMissingFontNamesItsPackage) {
    try {
        sdl::Fonts fonts("/nonexistent/andika");
        ADD_FAILURE() << "fonts found in a folder that does not exist";
    } catch (const sdl::FontError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-sil-andika"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/nonexistent/andika/Andika-Regular.ttf"), std::string::npos) << e.what();
    }
}

// A font file that is there but does not open: what the machine lacks, one line, exit 1.
TEST(Renderer, AFontThatCannotBeOpenedEndsWithOneLineAndExitOne) {
    const test::TempDir tmp;
    const std::filesystem::path& dir = tmp.path();
    for (const char* face : {"Andika-Regular.ttf", "Andika-Bold.ttf"}) std::ofstream(dir / face) << "not a font";
    sdl::TtfSession ttf;
    testing::internal::CaptureStderr();
    const int code = run_reporting("tapsums", [&] {
        sdl::Fonts fonts(dir);
        return ExitCode::Ok;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("tapsums: font " + (dir / "Andika-Regular.ttf").string() + " cannot be opened", 0), 0u) << err;
    EXPECT_NE(err.find("install the Debian package fonts-sil-andika"), std::string::npos) << err;
}

// Shots of a run share one renderer: each shows the stage as it stands at that shot.
TEST(Snapshot, WritesAPngOfTheStageAtEachShot) {
    Scene s;
    Element& cover = s.add(box(0, 0, 480, 800, {10, 20, 30, 255}));
    const test::TempDir tmp;
    StageSnapshots shots(test::art(), 0.5f);
    auto shot = [&](const char* name) {
        const auto path = tmp / name;
        shots.save_png(s.stage, path.string());
        SurfacePtr back(IMG_Load(path.c_str()));
        EXPECT_TRUE(back) << SDL_GetError();
        EXPECT_EQ(back->w, 240);
        EXPECT_EQ(back->h, 400);
        return SurfacePtr(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    };
    EXPECT_EQ(pixel(shot("one.png").get(), 120, 200), (Rgb{10, 20, 30}));
    s.stage.screen_layer().remove_child(&cover);
    EXPECT_EQ(pixel(shot("two.png").get(), 120, 200), background());
    EXPECT_THROW(shots.save_png(s.stage, "/nonexistent-dir/x.png"), Fatal);
}

}  // namespace
}  // namespace tapsums
