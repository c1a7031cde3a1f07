// Every question and hint of every screen, played over many seeds, is set inside its panel
// with room on every side, measured in the ink the real font draws; and no text of a screen
// is drawn outside its own box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "exercises/common/answer_cycle.h"
#include "platform/sdl/text_layout.h"
#include "support/harness.h"

namespace tapsums {
namespace {

using sdl::SurfacePtr;

// The room a question or hint keeps from its panel's frame, on every side.
constexpr float kRoom = 12;

// Edges in stage pixels. Right and bottom lie one past the last inked pixel, so right minus left
// is the ink's width.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Where a text element's ink lies, in stage pixels, as the renderer sets it.
class InkMeter {
public:
    // False for an empty text.
    bool ink(const Element& e, Box& out) {
        // The cached box is relative to the element, and the stage origin is added on each call. A
        // moved element with the same width, height and text therefore reuses its entry and still
        // gets a correct position.
        float ox = 0, oy = 0;
        e.stage_origin(ox, oy);
        char key[64];
        std::snprintf(key, sizeof key, "%g|%g|", e.w, e.h);
        auto [it, fresh] = cache_.try_emplace(key + e.text->text);
        // Rendering at three scales is slow and the same texts return over many seeds, so only a
        // fresh key is measured. A text without ink is cached too, with its flag false.
        if (fresh) it->second = measure(e);
        if (!it->second.first) return false;
        const Box& b = it->second.second;
        out = {ox + b.left, oy + b.top, ox + b.right, oy + b.bottom};
        return true;
    }

private:
    // The ink relative to the element's origin at 100, 150 and 200 % (where the sizes round
    // and hint differently): pixels of at least a quarter's cover.
    std::pair<bool, Box> measure(const Element& e) {
        // Starts inside out, so the first inked pixel sets all four edges through min and max.
        // Until then the box means nothing and the flag must be read first.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        bool any = false;
        // One box gathers the ink of all three scales, so each edge is the furthest that any of
        // them reaches.
        for (const float scale : {1.0f, 1.5f, 2.0f}) {
            const sdl::SetText set = sdl::set_text(fonts_, e, scale);
            // Uses the pixel size that the layout settled on, so the glyphs measured are those of
            // the same setting as the line positions.
            TTF_Font* font = fonts_.get(set.px, e.text->format.bold);
            for (const sdl::SetLine& l : set.lines) {
                const std::string s = e.text->text.substr(l.begin, l.end - l.begin);
                if (s.empty()) continue;
                SurfacePtr img(TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{0, 0, 0, 255}));
                if (!img) continue;
                const auto* pixels = static_cast<const std::uint8_t*>(img->pixels);
                const int w = img->w, h = img->h, pitch = img->pitch;
                for (int y = 0; y < h; ++y) {
                    // The pitch counts bytes and may exceed four times the width, so each row is
                    // found through it. Blended rendering gives 32-bit pixels with alpha in the
                    // top byte, so comparing with 0x40000000 tests for an alpha of at least 64 out
                    // of 255, whatever the colour.
                    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * pitch);
                    int first = -1, last = -1;
                    for (int x = 0; x < w; ++x)
                        if (row[x] >= 0x40000000u) last = x, first = first < 0 ? x : first;
                    if (first < 0) continue;
                    any = true;
                    // Bitmap columns are scaled pixels, so they are divided back into stage
                    // pixels. At scale 2, first 3 and last 9 give ink from 1.5 to 5 right of the
                    // line's x; the +1 takes in the whole of the last pixel.
                    b.left = std::min(b.left, l.x + float(first) / scale);
                    b.right = std::max(b.right, l.x + float(last + 1) / scale);
                    b.top = std::min(b.top, l.y + set.drop + float(y) / scale);
                    b.bottom = std::max(b.bottom, l.y + set.drop + float(y + 1) / scale);
                }
            }
        }
        return {any, b};
    }

    // Must stand before the fonts: members are destroyed in reverse order, so the fonts go while
    // the session still exists.
    sdl::TtfSession ttf_;
    sdl::Fonts fonts_;
    std::map<std::string, std::pair<bool, Box>> cache_;
};

// The tightest room each panel has given one of its texts, with that text.
struct Tightest {
    // Larger than any real room, so the first side measured replaces it.
    float room = 1e9f;
    std::string side, text, where;
};

// Gathers findings over the whole run instead of asserting at once, so that one run reports each
// panel's worst case and all stray texts together.
class TextCheck {
public:
    // Does nothing on a screen without a row in the section table, such as the menu. That matters
    // because answering the last question can leave the exercise screen before the next look.
    void look(test::Harness& h, const std::string& where) {
        AppRoot& r = h.root();
        if (!find_row(r.current_screen())) return;
        const std::string screen = r.current_screen() + " ";
        for (const char* name : {"boodskap", "kboodskap", "langboodskap"})
            if (Element* panel = r.find_placed(name); panel && panel->alpha > 0)
                if (Element* t = panel->child("textnumber")) in_panel(*t, *panel, screen + name, where);
        // The question field is not a child of the panel it is seen in, so it is measured against
        // that panel by name, and only while it is still attached to a parent.
        if (Element* field = r.pagetext.get(); field && field->parent())
            in_panel(*field, r.placed("vraagpaneel"), screen + "pagetext", where);
        in_own_box(h.app.stage.root(), where);
    }

    // The feedback shown over a tapped tile leaves the tile's text uncovered.
    void clear_of_badge(const Element& tile, const Element& overlay, const std::string& where) {
        const Element* badge = overlay.child("badge");
        const Element* text = tile.text ? &tile : tile.child("textnumber");
        Box ink;
        if (!badge || !text || !meter_.ink(*text, ink)) return;
        float bx = 0, by = 0;
        badge->stage_origin(bx, by);
        // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so
        // ink that just touches the badge's edge is not covered.
        if (ink.right > bx && ink.left < bx + badge->w && ink.bottom > by && ink.top < by + badge->h)
            covered << "\n" << where << ": " << tile.name << " \"" << text->text->text << "\"";
    }

    std::map<std::string, Tightest> tightest;
    std::ostringstream outside, covered;

private:
    void in_panel(const Element& t, const Element& panel, const std::string& name, const std::string& where) {
        Box ink;
        // A hidden or inkless text returns before the map is touched. It leaves no entry, which
        // the test later relies on to notice a screen whose question was never seen.
        if (t.alpha <= 0 || !meter_.ink(t, ink)) return;
        float px = 0, py = 0;
        panel.stage_origin(px, py);
        const float edge = panel.look.border ? panel.look.border_width : 0;
        // Room is counted from the inner side of the border. A panel at x 10 with a border of 2
        // and ink starting at 30 has 18 on the left; ink over the frame gives a negative room.
        const std::pair<float, const char*> rooms[] = {{ink.left - (px + edge), "left"},
                                                       {px + panel.w - edge - ink.right, "right"},
                                                       {ink.top - (py + edge), "top"},
                                                       {py + panel.h - edge - ink.bottom, "bottom"}};
        Tightest& worst = tightest[name];
        for (const auto& [room, side] : rooms)
            if (room < worst.room) worst = {room, side, t.text->text, where};
    }

    // A hidden element ends the descent, so its children are not checked either, whatever their
    // own alpha.
    void in_own_box(const Element& e, const std::string& where) {
        if (e.alpha <= 0) return;
        Box ink;
        if (e.text && meter_.ink(e, ink)) {
            float x = 0, y = 0;
            e.stage_origin(x, y);
            // A text that sizes itself has no fixed right or bottom edge to cross, so only its
            // left and top are held.
            const float w = e.text->auto_size ? 1e9f : e.w, hgt = e.text->auto_size ? 1e9f : e.h;
            if (ink.left < x || ink.top < y || ink.right > x + w || ink.bottom > y + hgt)
                outside << "\n" << where << ": " << e.name << " \"" << e.text->text << "\"";
        }
        for (const auto& c : e.children()) in_own_box(*c, where);
    }

    InkMeter meter_;
};

// Taps the question's tiles in turn until one is right, then waits until the next question
// (or step) takes taps, the screen ends, or the pause after a sum is over.
void answer(test::Harness& h, TextCheck& check, const std::string& where) {
    AppRoot& r = h.root();
    const std::string screen = r.current_screen();
    // A copy of the handles, because waiting inside the loop can bring the next question and
    // change the root's list. A handle whose element has gone gives null and is skipped.
    const auto tiles = r.numbers1;
    for (const Handle& t : tiles) {
        Element* tile = t.get();
        if (!tile || !tile->has_listeners() || tile->alpha <= 0) continue;
        float x = 0, y = 0;
        tile->stage_origin(x, y);
        h.app.tap_at(x + tile->w / 2, y + tile->h / 2);
        for (const char* overlay : {"correct", "incorrect"})
            if (r.placed(overlay).alpha > 0) check.clear_of_badge(*tile, r.placed(overlay), where);
        // After a wrong tap the feedback has to run its time before the next tile is tried.
        if (r.placed("correct").alpha <= 0) {
            h.wait(kWrongMs);
            continue;
        }
        h.wait(AnswerCycle::kRightMs);
        check.look(h, where + " answered");
        auto asking = [&] {
            for (const Handle& n : r.numbers1)
                if (Element* e = n.get(); e && e->has_listeners()) return true;
            return false;
        };
        // Waits at most 30 times 500 ms, which is 15 seconds. A changed screen ends the wait as
        // well, since its tiles belong to another question.
        for (int k = 0; k < 30 && r.current_screen() == screen && !asking(); ++k) h.wait(500);
        return;
    }
}

TEST(TextFit, QuestionsAndHintsKeepTheirRoomInTheirPanelsOverManySeeds) {
    TextCheck check;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const ScreenRow& row : screen_rows()) {
            test::Harness h;
            h.app.rnd.reseed(seed);
            h.tap("hoofvolgende");
            h.enter(row.label);
            // The limit of 60 steps ends the loop even if a screen never finishes; normally it
            // ends when the last answer changes the screen.
            for (int step = 0; step < 60 && h.root().current_screen() == row.label; ++step) {
                const std::string where = row.label + " seed " + std::to_string(seed) + " step " + std::to_string(step);
                check.look(h, where);
                if (row.help != HelpKind::None) {
                    h.tap("helpmy");
                    check.look(h, where + " help");
                }
                answer(h, check, where);
            }
        }
    }
    for (const ScreenRow& row : screen_rows()) {
        // The space after the label keeps Vraag1 from matching the entries of Vraag10. The first
        // key not below "Vraag1 " is that screen's first panel, if it has one.
        const auto at = check.tightest.lower_bound(row.label + " ");
        EXPECT_TRUE(at != check.tightest.end() && at->first.starts_with(row.label + " ")) << "no question seen on "
                                                                                         << row.label;
    }
    EXPECT_EQ(check.outside.str(), "") << "texts drawn outside their boxes:";
    EXPECT_EQ(check.covered.str(), "") << "tile texts under the feedback badge:";
    for (const auto& [panel, t] : check.tightest)
        EXPECT_GE(t.room, kRoom) << panel << ": " << t.room << " px " << t.side << " at " << t.where << ": \""
                                 << t.text << "\"";
}

}  // namespace
}  // namespace tapsums
