#include "stage/word_wrap.h"

namespace tapsums {

std::vector<WrappedLine> word_wrap(std::string_view text, const MeasureText& measure, float width) {
    std::vector<WrappedLine> out;
    auto add = [&](std::size_t b, std::size_t e) {
        while (e > b && text[e - 1] == ' ') --e;
        out.push_back({b, e});
    };
    for (std::size_t para = 0;;) {
        std::size_t nl = text.find('\n', para);
        if (nl == std::string_view::npos) nl = text.size();
        std::size_t end = nl;
        if (end > para && text[end - 1] == '\r') --end;
        if (width <= 0) {
            add(para, end);
        } else {
            std::size_t line_b = para;
            std::size_t fit_end = para;  // end of the last word that fits on this line
            for (std::size_t pos = para;;) {
                std::size_t word_end = text.find(' ', pos);
                if (word_end == std::string_view::npos || word_end > end) word_end = end;
                if (word_end == pos) {
                    // a blank beside a blank (or at the end) is no word: it never breaks a line
                } else if (fit_end == line_b || measure(text.substr(line_b, word_end - line_b)) <= width) {
                    fit_end = word_end;
                } else {
                    // the word opens the next line
                    add(line_b, fit_end);
                    line_b = fit_end;
                    while (line_b < end && text[line_b] == ' ') ++line_b;
                    fit_end = pos = line_b;
                    continue;  // the word again, now first on its line
                }
                if (word_end == end) break;
                pos = word_end + 1;
            }
            add(line_b, fit_end == line_b ? end : fit_end);
        }
        if (nl == text.size()) break;
        para = nl + 1;
    }
    return out;
}

}  // namespace tapsums
