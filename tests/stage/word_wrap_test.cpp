// The word wrap, with a measure of 10 units a character (a multi-byte character counts once).
#include "stage/word_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace tapsums {
namespace {

float ten_a_char(std::string_view s) {
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 10 : 0;
    return n;
}

std::vector<std::string> lines(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const auto& l : word_wrap(text, ten_a_char, width)) out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using Lines = std::vector<std::string>;

TEST(WordWrap, BreaksExactlyWhereTheNextWordWouldPassTheWidth) {
    struct Case {
        const char* text;
        float width;
        Lines want;
    } cases[] = {
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // "aaa bbb" is exactly 70: it fits
        {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {"aaaaaaaaaa bb", 50, {"aaaaaaaaaa", "bb"}},  // a word wider than the field stands alone
        {"bb aaaaaaaaaa bb", 50, {"bb", "aaaaaaaaaa", "bb"}},
        {" aaa bbb", 40, {" aaa", "bbb"}},          // a leading blank stays with its line
        {"aaa  bbb  ccc", 80, {"aaa  bbb", "ccc"}},  // doubled blanks: the break takes them all
        {"aaa bbb   ", 30, {"aaa", "bbb"}},          // blanks at the end show nothing
        {"\u00D7\u00D7\u00D7 \u00D7\u00D7", 50, {"\u00D7\u00D7\u00D7", "\u00D7\u00D7"}},
        {"", 50, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(c.text, c.width), c.want) << '"' << c.text << "\" at " << c.width;
}

TEST(WordWrap, ParagraphsBreakAtNewlinesWithOrWithoutAWidth) {
    EXPECT_EQ(lines("aaa bbb\nccc", 0), (Lines{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines("aaa bbb\r\nccc\n\nd", 0), (Lines{"aaa bbb", "ccc", "", "d"}));
    EXPECT_EQ(lines("aaa bbb ccc\nddd eee", 70), (Lines{"aaa bbb", "ccc", "ddd eee"}));
}

TEST(WordWrap, LinesAreByteRangesOfTheText) {
    const std::string t = "one two three";
    EXPECT_EQ(word_wrap(t, ten_a_char, 70), (std::vector<WrappedLine>{{0, 7}, {8, 13}}));
}

}  // namespace
}  // namespace tapsums
