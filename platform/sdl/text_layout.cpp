#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <cmath>

#include "stage/word_wrap.h"

namespace tapsums::sdl {

int text_width(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

LineMetrics line_metrics(TTF_Font* font, int em) {
    int cap = em * 7 / 10, desc = em / 4;
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &maxy, &adv) == 0) cap = maxy;
    if (TTF_GlyphMetrics32(font, 'g', &minx, &maxx, &miny, &maxy, &adv) == 0) desc = -miny;
    LineMetrics m;
    m.pitch = std::max(cap + desc + 2, int(std::lround(1.22 * em)));
    m.drop = int(std::lround((m.pitch + cap - desc) / 2.0)) - TTF_FontAscent(font);
    return m;
}

namespace {

// The window scales a text is set for: hinting makes a line a little wider or narrower at
// each, so a line must fit the box at all of them.
constexpr float kScales[] = {1.0f, 1.5f, 2.0f};

TTF_Font* font_at(Fonts& fonts, int size, bool bold, float scale) {
    return fonts.get(std::max(1, int(std::lround(float(size) * scale))), bold);
}

// The widest a piece of text is set at any of the scales, and the largest pitch, in stage
// pixels.
float stage_width(Fonts& fonts, int size, bool bold, std::string_view s) {
    float w = 0;
    for (float k : kScales) w = std::max(w, float(text_width(font_at(fonts, size, bold, k), std::string(s))) / k);
    return w;
}
float stage_pitch(Fonts& fonts, int size, bool bold) {
    float p = 0;
    for (float k : kScales) {
        TTF_Font* f = font_at(fonts, size, bold, k);
        p = std::max(p, float(line_metrics(f, int(std::lround(float(size) * k))).pitch) / k);
    }
    return p;
}

}  // namespace

SetText set_text(Fonts& fonts, const Element& e, float scale) {
    const TextField& t = *e.text;
    const TextFormat& f = t.format;
    const float wrap = t.word_wrap ? std::max(1.0f, e.w) : 0;
    // The breaks and the size are decided once for every scale. Centred or right-aligned
    // lines are balanced; left-aligned ones fill the width as a block does.
    auto breaks_at = [&](int size) {
        const auto measure = [&](std::string_view s) { return stage_width(fonts, size, f.bold, s); };
        return word_wrap(t.text, measure, wrap, f.align != Align::Left);
    };
    SetText out;
    out.size = std::max(1, f.size);
    auto breaks = breaks_at(out.size);
    if (wrap > 0 && !t.auto_size && f.small_size > 0 && f.small_size < out.size &&
        float(breaks.size()) * stage_pitch(fonts, out.size, f.bold) > e.h) {
        out.size = f.small_size;
        breaks = breaks_at(out.size);
    }

    out.px = std::max(1, int(std::lround(float(out.size) * scale)));
    TTF_Font* font = fonts.get(out.px, f.bold);
    const LineMetrics m = line_metrics(font, out.px);
    out.drop = float(m.drop) / scale;
    for (const WrappedLine& w : breaks) {
        SetLine l{w.begin, w.end, 0, 0, text_width(font, t.text.substr(w.begin, w.end - w.begin))};
        out.max_width = std::max(out.max_width, l.width);
        out.lines.push_back(l);
    }

    const float pitch = float(m.pitch) / scale;
    const float block_h = float(out.lines.size()) * pitch;
    float W = e.w, H = e.h;
    if (t.auto_size) {
        // Grows from the left edge (and downwards) to hold the text.
        W = std::max(W, float(out.max_width) / scale);
        H = std::max(H, block_h);
    }
    float top = 0;
    if (f.valign == VAlign::Middle) top = (H - block_h) / 2;
    if (f.valign == VAlign::Bottom) top = H - block_h;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        SetLine& l = out.lines[i];
        const float lw = float(l.width) / scale;
        if (f.align == Align::Center) l.x = (W - lw) / 2;
        if (f.align == Align::Right) l.x = W - lw;
        l.y = top + float(i) * pitch;
    }
    return out;
}

}  // namespace tapsums::sdl
