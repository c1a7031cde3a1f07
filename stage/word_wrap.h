// Word wrap of a text into balanced lines, decided by a width-measuring function alone, so
// that the same text, font size and width give the same lines at every output resolution.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tapsums {

struct WrappedLine {
    std::size_t begin = 0, end = 0;  // byte range of the line in the text, blanks at its ends left off
    bool operator==(const WrappedLine&) const = default;
};

// The width `measure` gives a piece of text, in the units of `width`.
using MeasureText = std::function<float(std::string_view)>;

// Splits `text` at each '\n' (a "\r\n" counts as one), then, when `width` > 0, breaks each
// paragraph between words into as few lines as fit in `width`. Balanced, it takes of those
// breaks the ones that make the widest line narrowest, so that the lines come out even
// rather than a full first line over a short last one, and it breaks after each sentence
// ('.', '?' or '!' ending a word) where that takes no more lines; otherwise each line
// takes words while they fit.
//
// Words are held together where a break would strand one: a word without a letter or a
// digit ("?", "=??") stays with the word before it, and a number, a short word of at
// most three characters and a number ("2172 or 7212", "19 + 19") stay on one line. Words
// so held that are wider than `width` together break as plain words; a word wider than
// `width` stands on a line of its own. The blanks at a line's start or end belong to no
// line. With `width` <= 0 only the paragraphs are split (and their end blanks left off).
std::vector<WrappedLine> word_wrap(std::string_view text, const MeasureText& measure, float width,
                                   bool balanced = true);

}  // namespace tapsums
