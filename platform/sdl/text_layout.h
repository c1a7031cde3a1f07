// How a text field is set: at which size, where its lines break and where each line sits.
// The size and the breaks are decided once, in stage pixels, for every window size: a line
// is as wide as the widest it is set at 100, 150 and 200 % (hinting sets it a little wider
// or narrower at each), so a text breaks alike at every window size and fits its box at
// each of those; the lines are then measured in the output font.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "stage/element.h"

namespace tapsums::sdl {

// The width of `s` in the pixels of `font`.
int text_width(TTF_Font* font, const std::string& s);

// Lines are set at 1.22 em (Andika's own line skip leaves room for stacked accents, about
// 1.6 em), with capitals and descenders centred in each line's box: the pitch from line
// to line and the drop from a line's top to the top of its rendered surface (may be < 0),
// in the pixels of `font`, opened at `em` pixels.
struct LineMetrics {
    int pitch = 0, drop = 0;
};
LineMetrics line_metrics(TTF_Font* font, int em);

struct SetLine {
    std::size_t begin = 0, end = 0;  // byte range in the text
    float x = 0, y = 0;               // the line's left and the top of its box, stage pixels in the field
    int width = 0;                    // output pixels
};
struct SetText {
    int size = 0;      // stage pixels: the format's size, or its small size where the text needs it
    int px = 0;        // output pixels
    float drop = 0;    // stage pixels
    int max_width = 0; // output pixels
    std::vector<SetLine> lines;
};

// The text of `e` (which has one) as drawn at `scale` output pixels to a stage pixel.
SetText set_text(Fonts& fonts, const Element& e, float scale);

}  // namespace tapsums::sdl
