// Greedy word wrap of a text into lines, decided by a width-measuring function alone, so
// that the same text, font size and width give the same lines at every output resolution.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tapsums {

struct WrappedLine {
    std::size_t begin = 0, end = 0;  // byte range of the line in the text, blanks at its end left off
    bool operator==(const WrappedLine&) const = default;
};

// The width `measure` gives a piece of text, in the units of `width`.
using MeasureText = std::function<float(std::string_view)>;

// Splits `text` at each '\n' (a "\r\n" counts as one), then, when `width` > 0, breaks each
// paragraph between words so that each line takes words while it measures no more than
// `width`. A word wider than `width` stands on a line of its own; the blanks at a break
// belong to no line. With `width` <= 0 only the paragraphs are split.
std::vector<WrappedLine> word_wrap(std::string_view text, const MeasureText& measure, float width);

}  // namespace tapsums
