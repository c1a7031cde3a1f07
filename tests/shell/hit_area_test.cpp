#include <algorithm>
#include <cmath>
#include <sstream>

#include "stage/stage.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box meet(Box a, Box b) { return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}; }

bool holds(const Element* e, const Element* outer) {
    for (; e; e = e->parent())
        if (e == outer) return true;
    return false;
}

struct Shown {
    const Element* e;
    Box box;
};

// What is shown now that takes a tap (with its box), and every shown picture (with the box
// it covers, turned pictures by their turned corners, clipped to a scroll pane).
struct Survey {
    std::vector<Shown> targets, pictures;

    void walk(const Element& e, float ox, float oy, Box clip) {
        if (e.alpha <= 0) return;
        ox += e.placed_x();
        oy += e.y;
        if (e.has_listeners()) targets.push_back({&e, meet({ox, oy, ox + e.w, oy + e.h}, clip)});
        if (e.picture) {
            const float a = e.rotation * float(M_PI) / 180, c = std::cos(a), s = std::sin(a);
            Box b{1e9f, 1e9f, -1e9f, -1e9f};
            for (float cx : {e.picture->ox, e.picture->ox + e.w})
                for (float cy : {e.picture->oy, e.picture->oy + e.h}) {
                    const float x = ox + cx * c - cy * s, y = oy + cx * s + cy * c;
                    b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
                }
            pictures.push_back({&e, meet(b, clip)});
        }
        for (const auto& k : e.children()) walk(*k, ox, oy, clip);
        if (e.scroll && e.scroll->content)
            walk(*e.scroll->content, ox, oy - e.scroll->scroll_y, meet(clip, {ox, oy, ox + e.w, oy + e.h}));
    }
};

// Every tap target shown takes the tap at its centre, and no point of a picture that is not
// its own, nor of another target's box, takes its tap. Faults go to `out`.
void check_hit_areas(Stage& stage, const std::string& where, std::ostringstream& out) {
    if (out.tellp() > 2000) return;  // enough to go on
    Survey s;
    Element& scope = stage.topmost() && stage.topmost()->alpha > 0 ? *stage.topmost() : stage.root();
    float ox, oy;
    scope.stage_origin(ox, oy);
    s.walk(scope, ox - scope.placed_x(), oy - scope.y, {0, 0, kStageWidth, kStageHeight});
    for (const Shown& t : s.targets) {
        const Element& e = *t.e;
        const float cx = (t.box.x0 + t.box.x1) / 2, cy = (t.box.y0 + t.box.y1) / 2;
        const Element* at_centre = stage.hit_test(cx, cy);
        if (!at_centre || !(holds(at_centre, &e) || holds(&e, at_centre)))
            out << where << ": " << e.name << " does not take a tap at its centre\n";
        const float gx = std::max(0.0f, kMinTarget - e.w) / 2, gy = std::max(0.0f, kMinTarget - e.h) / 2;
        const Box reach{t.box.x0 - gx, t.box.y0 - gy, t.box.x1 + gx, t.box.y1 + gy};
        auto refuse = [&](const Shown& other, const char* what) {
            const Box both = meet(reach, other.box);
            if (both.empty()) return;
            for (float y = std::floor(both.y0) + 0.5f; y < both.y1; ++y)
                for (float x = std::floor(both.x0) + 0.5f; x < both.x1; ++x)
                    if (x >= both.x0 && y >= both.y0 && stage.hit_test(x, y) == &e) {
                        out << where << ": " << e.name << " takes a tap at " << x << "," << y << " on " << what << " "
                            << other.e->name << "\n";
                        return;
                    }
        };
        for (const Shown& p : s.pictures)
            if (!holds(p.e, &e) && !holds(&e, p.e)) refuse(p, "the picture");
        for (const Shown& u : s.targets)
            if (u.e != &e && !holds(u.e, &e) && !holds(&e, u.e)) refuse(u, "the target");
    }
}

// Taps the answering tiles in turn until one is right (a wrong one only flashes).
void tap_tiles(Harness& h) {
    const auto tiles = h.root().numbers1;
    for (const auto& t : tiles)
        if (t && t->has_listeners()) h.tap(t->name);
}

}  // namespace

// A target answers beyond what it draws only over empty stage: on every screen, at every
// question over many seeds, with the network panel up or not.
TEST(HitAreas, NoTargetReachesOverAPictureOrAnotherTarget) {
    constexpr int kSeeds = 12, kMoves = 6;
    std::ostringstream out;
    {
        Harness h;
        check_hit_areas(h.app.stage, "Hoof", out);
        h.tap("hoofvolgende");
        check_hit_areas(h.app.stage, "Keuse", out);
        h.app.set_network(false);
        check_hit_areas(h.app.stage, "Keuse with the network panel", out);
    }
    for (const auto& row : screen_rows())
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Harness h;
            h.app.rnd.reseed(std::uint64_t(seed));
            h.tap("hoofvolgende");
            h.enter(row.label);
            for (int move = 0; move < kMoves && h.root().current_screen() == row.label; ++move) {
                std::ostringstream where;
                where << row.label << " seed " << seed << " move " << move;
                check_hit_areas(h.app.stage, where.str(), out);
                tap_tiles(h);
                check_hit_areas(h.app.stage, where.str() + " (tapped)", out);
                h.wait(2000);
            }
        }
    EXPECT_EQ(out.str(), "");
}

// The first fruit of the ratio screens stands where the back button has room: a finger on
// it stays on the screen, and the back button still answers all it draws.
TEST(HitAreas, TouchingTheFirstFruitStaysOnTheScreen) {
    for (const char* label : {"Vraag6", "Woord6"}) {
        Harness h;
        h.tap("hoofvolgende");
        h.enter(label);
        h.app.tap_at(58, 58);
        EXPECT_EQ(h.root().current_screen(), label);
        h.app.tap_at(56, 48);  // the arrow's plate, beside the fruit
        EXPECT_EQ(h.root().current_screen(), "Keuse") << label;
    }
}

// The driver refuses a tap by the stage's own answer to where a press at the element's
// centre goes, so what it accepts is what a finger's tap there reaches.
TEST(HitAreas, TheDriversRefusalIsWhereThePressGoes) {
    Harness h;
    h.tap("hoofvolgende");
    EXPECT_EQ(h.app.tap_refusal("keuseToets"), "");

    h.app.platform.ads.load_fullscreen("unit", true);  // the full-screen placeholder over the menu
    h.wait(LocalAds::kLoadMs);
    ASSERT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::Shown);
    EXPECT_EQ(h.app.tap_refusal("keuseToets"), "'keuseToets' is behind 'adfullscreen'");
    h.tap("keuseToets");  // the finger's tap there dismisses the placeholder and goes no further
    EXPECT_EQ(h.app.platform.ads.fullscreen(), LocalAds::Fullscreen::None);
    EXPECT_EQ(h.root().current_screen(), "Keuse");

    h.app.set_network(false);
    EXPECT_EQ(h.app.tap_refusal("keuseToets"), "'keuseToets' is behind 'Networkbutton'");
    EXPECT_EQ(h.app.tap_refusal("exitbutton"), "");
}

}  // namespace tapsums::test
