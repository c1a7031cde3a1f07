#include <algorithm>
#include <functional>
#include <sstream>

#include "shell/ad_placeholders.h"
#include "stage/stage.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

// A finger aimed at anything tappable must stay this far above the banner.
constexpr float kBannerClearance = 48;

float banner_top() { return art().build_symbol(AdPlaceholders::kBanner, "adbanner")->y; }

// Every element under `e` that would take a tap now, with the box a finger can hit it in
// (a small target answers within kMinTarget around its centre, as hit testing does).
void tappable(const Element& e, std::ostringstream& late, float limit) {
    if (e.alpha <= 0) return;
    if (e.has_listeners()) {
        float sx = 0, sy = 0;
        e.stage_origin(sx, sy);
        const float bottom = sy + e.h + std::max(0.0f, kMinTarget - e.h) / 2;
        if (bottom > limit) late << " " << e.name << " (to y " << bottom << ")";
    }
    for (auto& c : e.children()) tappable(*c, late, limit);
    if (e.scroll && e.scroll->content) tappable(*e.scroll->content, late, limit);
}

}  // namespace

TEST(BannerClearance, NothingTappableComesWithin48PxOfTheBanner) {
    for (const auto& row : screen_rows()) {
        if (row.banner != Banner::Shown) continue;
        Harness h;
        h.tap("hoofvolgende");
        h.enter(row.label);
        ASSERT_EQ(h.requests().back(), "banner show") << row.label;
        const Element* banner = h.app.stage.top_layer().child("adbanner");
        ASSERT_TRUE(banner && banner->alpha > 0) << row.label;
        std::ostringstream late;
        tappable(h.app.stage.root(), late, banner->y - kBannerClearance);
        EXPECT_EQ(late.str(), "") << row.label << ": tappable too near the banner:" << late.str();
    }
}

// The check itself: a tile whose finger box reaches into the clearance is reported.
TEST(BannerClearance, ATileReachingIntoTheClearanceIsReported) {
    const float limit = banner_top() - kBannerClearance;
    Element screen("s", "screen");
    auto& low = screen.add_child(std::make_unique<Element>("low", "box"));
    low.y = limit - 42;
    low.h = 44;  // answers 6 px below its box, down to limit + 8
    low.add_listener("tap", [](Element&) {});
    auto& high = screen.add_child(std::make_unique<Element>("high", "box"));
    high.y = limit - 102;
    high.h = 100;
    high.add_listener("tap", [](Element&) {});
    auto& hidden = screen.add_child(std::make_unique<Element>("hidden", "box"));
    hidden.y = limit + 18;
    hidden.h = 60;
    hidden.alpha = 0;
    hidden.add_listener("tap", [](Element&) {});
    std::ostringstream late;
    tappable(screen, late, limit);
    std::ostringstream want;
    want << " low (to y " << limit + 8 << ")";
    EXPECT_EQ(late.str(), want.str());
}

// The top bar: every button a thumb can reach there (back, help) has a target box of at
// least 60 x 60 that lies wholly on the stage (a picture of the screen that reaches into it
// keeps its own points), and what is drawn of it stands 6 px or more below the top edge;
// the counter takes no tap.
TEST(TopBar, ButtonsAreThumbSizedAndSetInFromTheTopEdge) {
    constexpr float kBarBottom = 70, kThumb = 60, kInset = 6;
    for (const auto& row : screen_rows()) {
        Harness h;
        h.tap("hoofvolgende");
        h.enter(row.label);
        int buttons = 0;
        std::function<void(const Element&)> walk = [&](const Element& e) {
            if (e.alpha <= 0) return;
            float sx = 0, sy = 0;
            e.stage_origin(sx, sy);
            if (e.has_listeners() && sy < kBarBottom) {
                ++buttons;
                const float gx = std::max(0.0f, kMinTarget - e.w) / 2, gy = std::max(0.0f, kMinTarget - e.h) / 2;
                EXPECT_GE(e.w + 2 * gx, kThumb) << row.label << " " << e.name;
                EXPECT_GE(e.h + 2 * gy, kThumb) << row.label << " " << e.name;
                EXPECT_GE(sy - gy, 0) << row.label << " " << e.name;
                EXPECT_GE(sx - gx, 0) << row.label << " " << e.name;
                EXPECT_LE(sx + e.w + gx, kStageWidth) << row.label << " " << e.name;
                for (const auto& face : e.children()) {
                    float fx = 0, fy = 0;
                    face->stage_origin(fx, fy);
                    EXPECT_GE(fy, kInset) << row.label << " " << e.name << "." << face->name;
                }
            }
            for (const auto& c : e.children()) walk(*c);
        };
        walk(h.app.stage.root());
        EXPECT_GE(buttons, 1) << row.label;  // the back button at least
        EXPECT_FALSE(h.root().placed("LCounter").has_listeners()) << row.label;
    }
}

}  // namespace tapsums::test

namespace tapsums::test {

// One type scale: a question is set at the sentence size or the short-prompt size, which
// steps down to the sentence size when it takes more than its line (the place-value field
// keeps its own format); a question panel is one of three heights, the tallest for the
// four-line questions and five-line hints of the money and daily-totals screens; and the
// answer tiles of a screen are all one size, taken from a small family.
TEST(TypeScale, QuestionsUseTwoSizesThreePanelHeightsAndTilesOneSizeFromTheFamily) {
    const std::vector<std::pair<float, float>> family = {{128, 88}, {200, 88}, {400, 96}, {400, 72},
                                                         {80, 80},  {128, 76}};
    for (const auto& row : screen_rows()) {
        Harness h;
        h.tap("hoofvolgende");
        h.enter(row.label);
        AppRoot& r = h.root();
        for (const char* name : {"boodskap", "kboodskap", "langboodskap"}) {
            Element* q = r.stage().root().find(name);
            if (!q || !q->child("textnumber")) continue;
            const TextFormat& f = q->child("textnumber")->text->format;
            EXPECT_TRUE(f.size == 24 || (f.size == 30 && f.small_size == 24))
                << row.label << " " << name << ": " << f.size << " / " << f.small_size;
            EXPECT_TRUE(q->h == 96 || q->h == 144 || q->h == 176) << row.label << " " << name << ": panel " << q->h;
        }
        ASSERT_FALSE(r.numbers1.empty()) << row.label;
        const Element& first = *r.numbers1.front().get();
        for (const auto& t : r.numbers1)
            EXPECT_TRUE(t.get()->w == first.w && t.get()->h == first.h) << row.label << " " << t.get()->name;
        EXPECT_NE(std::find(family.begin(), family.end(), std::pair{first.w, first.h}), family.end())
            << row.label << ": tiles " << first.w << " x " << first.h;
    }
}

}  // namespace tapsums::test
