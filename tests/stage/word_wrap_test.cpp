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

std::vector<std::string> lines(std::string_view text, float width, bool balanced = true) {
    std::vector<std::string> out;
    for (const auto& l : word_wrap(text, ten_a_char, width, balanced))
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using Lines = std::vector<std::string>;

struct Case {
    const char* text;
    float width;
    Lines want;
};
void expect_wraps(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(lines(c.text, c.width), c.want) << '"' << c.text << "\" at " << c.width;
}

TEST(WordWrap, BreaksExactlyWhereTheNextWordWouldPassTheWidth) {
    expect_wraps({
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // "aaa bbb" is exactly 70: it fits
        {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {"aaaaaaaaaa bb", 50, {"aaaaaaaaaa", "bb"}},  // a word wider than the field stands alone
        {"bb aaaaaaaaaa bb", 50, {"bb", "aaaaaaaaaa", "bb"}},
        {" aaa bbb", 40, {"aaa", "bbb"}},           // a leading blank shows nothing either
        {"aaa  bbb  ccc", 80, {"aaa  bbb", "ccc"}},  // doubled blanks: the break takes them all
        {"aaa bbb   ", 30, {"aaa", "bbb"}},          // blanks at the end show nothing
        {"\u00D7\u00D7\u00D7 \u00D7\u00D7", 50, {"\u00D7\u00D7\u00D7", "\u00D7\u00D7"}},
        {"", 50, {""}},
    });
}

// The fewest lines, and of those breaks the ones whose widest line is narrowest, sentence
// by sentence where that takes no more lines.
TEST(WordWrap, BalancesTheLinesOfAParagraph) {
    expect_wraps({
        {"aaaa bbbb cccc dddd eeee", 200, {"aaaa bbbb cccc", "dddd eeee"}},  // not 190 over 40
        {"aa bb cc dd ee ff gg hh ii", 110, {"aa bb cc", "dd ee ff", "gg hh ii"}},  // not 110, 110, 20
        {"aa bb. cc dd ee ff", 110, {"aa bb.", "cc dd ee ff"}},  // a sentence to itself: still two lines
        {"aa bb cc. dd ee ff gg", 110, {"aa bb cc.", "dd ee ff gg"}},  // not the even 80 over 100
        {"aa. bb. cc dd ee ff", 110, {"aa. bb. cc", "dd ee ff"}},  // three sentences would take three lines
        {"aaaaaaaaaa b c", 100, {"aaaaaaaaaa", "b c"}},  // as even as the words allow
    });
    // Unbalanced, each line takes words while they fit.
    EXPECT_EQ(lines("aa bb cc dd ee ff gg hh ii", 110, false), (Lines{"aa bb cc dd", "ee ff gg hh", "ii"}));
}

TEST(WordWrap, KeepsMarksWithTheirWordAndComparedNumbersTogether) {
    expect_wraps({
        {"aaa bbb ?", 70, {"aaa", "bbb ?"}},            // not "aaa bbb" over a lone "?"
        {"aa is bb =??", 80, {"aa is", "bb =??"}},
        {"aa bb 1111 or 2222", 120, {"aa bb", "1111 or 2222"}},  // the two numbers compared
        {"aa 12 + 34 = ??", 120, {"aa", "12 + 34 = ??"}},
        {"1111 or 2222", 80, {"1111 or", "2222"}},      // held words wider than the line break as words
        {"aa bb or cc", 80, {"aa bb", "or cc"}},          // a short word between words holds nothing
        {"aa bb 11 sweets 22", 120, {"aa bb 11", "sweets 22"}},  // a longer one between numbers neither
        {"? aaa", 40, {"?", "aaa"}},                      // a mark that opens the text stays there
    });
}

TEST(WordWrap, ParagraphsBreakAtNewlinesWithOrWithoutAWidth) {
    EXPECT_EQ(lines("aaa bbb\nccc", 0), (Lines{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines("aaa bbb\r\nccc\n\nd", 0), (Lines{"aaa bbb", "ccc", "", "d"}));
    EXPECT_EQ(lines(" aaa bbb \n  ", 0), (Lines{"aaa bbb", ""}));
    EXPECT_EQ(lines("aaa bbb ccc\nddd eee", 70), (Lines{"aaa bbb", "ccc", "ddd eee"}));
}

TEST(WordWrap, LinesAreByteRangesOfTheText) {
    const std::string t = "one two three";
    EXPECT_EQ(word_wrap(t, ten_a_char, 70), (std::vector<WrappedLine>{{0, 7}, {8, 13}}));
}

}  // namespace
}  // namespace tapsums
