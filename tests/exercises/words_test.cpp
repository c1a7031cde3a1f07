/*
 * Checks two routines that put numbers and clock times into Afrikaans or English words, depending
 * on the root's taal. Both use registers of the root as working space: the number routine splits
 * its input into digits and builds the text piece by piece, and the time routine leaves its result
 * in tempstring1. Tables fix the wording, a sweep proves that the number texts are unique and
 * evenly spaced, and further tests fix which registers change and which survive, since callers
 * share them.
 */
#include <set>

#include "exercises/measurement/words.h"
#include "support/harness.h"

namespace tapsums::test {

struct WordsCase {
    int n;
    const char* af;
    const char* en;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of WordsCase. It
// makes a failing case show its number instead of raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.n; }

class NumberWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(NumberWords, BothLanguages) {
    const auto c = GetParam();
    // Both languages run on the same root, so the English result also shows that nothing of the
    // Afrikaans call before it leaks in.
    Harness h;
    h.root().taal = 0;
    EXPECT_EQ(ConvertNumberToString10000(h.root(), c.n), c.af) << c.n;
    h.root().taal = 1;
    EXPECT_EQ(ConvertNumberToString10000(h.root(), c.n), c.en) << c.n;
}

// Input is clamped to 1 to 9999, so 0 gives the words for 1. After hundreds or thousands, English
// puts "and" before any last two digits other than 00. Afrikaans adds "en" only if those digits
// make a single word: 120 is " Een Honderd en Twintig", but 123 is " Een Honderd Drie en Twintig",
// whose "en" already joins units and tens.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberWords,
    ::testing::Values(
        // clamping
        WordsCase{0, " Een", "One"}, WordsCase{-7, " Een", "One"}, WordsCase{10000, " Nege Duisend Nege Honderd Nege en Negentig",
                                                                           " Nine Thousand Nine Hundred and Ninety-Nine"},
        WordsCase{123456, " Nege Duisend Nege Honderd Nege en Negentig", " Nine Thousand Nine Hundred and Ninety-Nine"},
        // units
        WordsCase{1, " Een", "One"}, WordsCase{2, " Twee", "Two"}, WordsCase{3, " Drie", "Three"},
        WordsCase{4, " Vier", "Four"}, WordsCase{5, " Vyf", "Five"}, WordsCase{6, " Ses", "Six"},
        WordsCase{7, " Sewe", "Seven"}, WordsCase{8, " Agt", "Eight"}, WordsCase{9, " Nege", "Nine"},
        // ten and the teens
        WordsCase{10, " Tien", "Ten"}, WordsCase{11, " Elf", "Eleven"}, WordsCase{12, " Twaalf", "Twelve"},
        WordsCase{13, " Dertien", "Thirteen"}, WordsCase{14, " Veertien", "Fourteen"},
        WordsCase{15, " Vyftien", "Fifteen"}, WordsCase{16, " Sestien", "Sixteen"},
        WordsCase{17, " Sewentien", "Seventeen"}, WordsCase{18, " Agtien", "Eighteen"},
        WordsCase{19, " Negentien", "Nineteen"},
        // round tens
        WordsCase{20, " Twintig", "Twenty"}, WordsCase{30, " Dertig", "Thirty"}, WordsCase{40, " Veertig", "Fourty"},
        WordsCase{50, " Vyftig", "Fifty"}, WordsCase{60, " Sestig", "Sixty"}, WordsCase{70, " Sewentig", "Seventy"},
        WordsCase{80, " Tagtig", "Eighty"}, WordsCase{90, " Negentig", "Ninety"},
        // tens with units: every tens prefix
        WordsCase{21, " Een en Twintig", "Twenty-One"}, WordsCase{32, " Twee en Dertig", "Thirty-Two"},
        WordsCase{41, " Een en Veertig", "Forty-One"}, WordsCase{54, " Vier en Vyftig", "Fifty-Four"},
        WordsCase{65, " Vyf en Sestig", "Sixty-Five"}, WordsCase{76, " Ses en Sewentig", "Seventy-Six"},
        WordsCase{87, " Sewe en Tagtig", "Eighty-Seven"}, WordsCase{98, " Agt en Negentig", "Ninety-Eight"},
        // hundreds and the joining words
        WordsCase{100, " Een Honderd", " One Hundred"}, WordsCase{105, " Een Honderd en Vyf", " One Hundred and Five"},
        WordsCase{110, " Een Honderd en Tien", " One Hundred and Ten"},
        WordsCase{117, " Een Honderd en Sewentien", " One Hundred and Seventeen"},
        WordsCase{120, " Een Honderd en Twintig", " One Hundred and Twenty"},
        WordsCase{123, " Een Honderd Drie en Twintig", " One Hundred and Twenty-Three"},
        WordsCase{900, " Nege Honderd", " Nine Hundred"},
        // thousands
        WordsCase{1000, " Een Duisend", " One Thousand"}, WordsCase{1005, " Een Duisend en Vyf", " One Thousand and Five"},
        WordsCase{1100, " Een Duisend Een Honderd", " One Thousand One Hundred"},
        WordsCase{1062, " Een Duisend Twee en Sestig", " One Thousand and Sixty-Two"},
        WordsCase{2040, " Twee Duisend en Veertig", " Two Thousand and Fourty"},
        WordsCase{3745, " Drie Duisend Sewe Honderd Vyf en Veertig", " Three Thousand Seven Hundred and Forty-Five"},
        WordsCase{4312, " Vier Duisend Drie Honderd en Twaalf", " Four Thousand Three Hundred and Twelve"},
        WordsCase{8800, " Agt Duisend Agt Honderd", " Eight Thousand Eight Hundred"},
        WordsCase{9999, " Nege Duisend Nege Honderd Nege en Negentig",
                  " Nine Thousand Nine Hundred and Ninety-Nine"}));

TEST(NumberWords, EveryNumberHasWordsOfItsOwnWithSingleBlanks) {
    Harness h;
    for (int taal : {0, 1}) {
        h.root().taal = taal;
        // The set starts empty for each language, so a text has to be unique within its own
        // language only.
        std::set<std::string> seen;
        for (int n = 1; n <= 9999; ++n) {
            const std::string w = ConvertNumberToString10000(h.root(), n);
            ASSERT_TRUE(seen.insert(w).second) << taal << " " << n << " repeats '" << w << "'";
            ASSERT_EQ(w.find("  "), std::string::npos) << w;
            ASSERT_NE(w.back(), ' ') << w;
            // Afrikaans texts start with a blank throughout, English ones only from 100 on, where
            // a hundreds or thousands part with its own leading blank comes first.
            ASSERT_EQ(w.front() == ' ', taal == 0 || n >= 100) << w;
        }
    }
}

// Anything a caller keeps in tempnommer2 to tempnommer5 or in tempstring1 to tempstring6 is lost
// in this call. For 3745 the number registers hold the digits from tempnommer5 = 3 down to
// tempnommer2 = 5, and the strings hold the parts, with the finished text in tempstring6.
// tempnommer1 and tempnommer6 keep their values.
TEST(NumberWords, OverwritesItsRegistersAndLeavesTheOthers) {
    Harness h;
    AppRoot& r = h.root();
    r.tempnommer1 = 77;
    r.tempnommer6 = 66;
    ConvertNumberToString10000(r, 3745);
    EXPECT_EQ(r.tempnommer5, 3);
    EXPECT_EQ(r.tempnommer4, 7);
    EXPECT_EQ(r.tempnommer3, 4);
    EXPECT_EQ(r.tempnommer2, 5);
    EXPECT_EQ(r.tempstring1, "Five");
    EXPECT_EQ(r.tempstring2, "Forty-");
    EXPECT_EQ(r.tempstring3, "Forty-Five");
    EXPECT_EQ(r.tempstring4, " Seven Hundred");
    EXPECT_EQ(r.tempstring5, " Three Thousand");
    EXPECT_EQ(r.tempstring6, " Three Thousand Seven Hundred and Forty-Five");

    // A number with zero digits leaves nothing of the last call behind.
    ConvertNumberToString10000(r, 1000);
    EXPECT_EQ(r.tempnommer4, 0);
    EXPECT_EQ(r.tempnommer3, 0);
    EXPECT_EQ(r.tempnommer2, 0);
    for (auto* s : {&r.tempstring1, &r.tempstring2, &r.tempstring3, &r.tempstring4}) EXPECT_EQ(*s, "");
    EXPECT_EQ(r.tempstring5, " One Thousand");
    EXPECT_EQ(r.tempstring6, " One Thousand");
    EXPECT_EQ(r.tempnommer1, 77);
    EXPECT_EQ(r.tempnommer6, 66);
}

struct TimeCase {
    // q counts quarters past the hour, from 0 to 3, and h is the hour from 0 to 11, where 0 is
    // spoken as twelve.
    int q, h;
    const char* af;
    const char* en;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.q << "," << c.h; }

class TimeWords : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeWords, BothLanguages) {
    const auto c = GetParam();
    Harness h;
    h.root().taal = 0;
    // The result is returned and also left in tempstring1, and both are checked because callers
    // can read either.
    EXPECT_EQ(ConvertNumberToTime(h.root(), c.q, c.h), c.af);
    EXPECT_EQ(h.root().tempstring1, c.af);
    h.root().taal = 1;
    EXPECT_EQ(ConvertNumberToTime(h.root(), c.q, c.h), c.en);
    EXPECT_EQ(h.root().tempstring1, c.en);
}

// Where the coming hour is named, the hour after 11 is twelve: q = 3, h = 11 gives "Quarter to
// Twelve". Half past differs by language, so q = 2, h = 5 is "Half Ses" but "Half Past Five".
INSTANTIATE_TEST_SUITE_P(
    Table, TimeWords,
    ::testing::Values(
        // every hour word, on the hour
        TimeCase{0, 0, "Twaalfuur", "Twelve O' Clock"}, TimeCase{0, 1, "Eenuur", "One O' Clock"},
        TimeCase{0, 2, "Tweeuur", "Two O' Clock"}, TimeCase{0, 3, "Drieuur", "Three O' Clock"},
        TimeCase{0, 4, "Vieruur", "Four O' Clock"}, TimeCase{0, 5, "Vyfuur", "Five O' Clock"},
        TimeCase{0, 6, "Sesuur", "Six O' Clock"}, TimeCase{0, 7, "Seweuur", "Seven O' Clock"},
        TimeCase{0, 8, "Agtuur", "Eight O' Clock"}, TimeCase{0, 9, "Negeuur", "Nine O' Clock"},
        TimeCase{0, 10, "Tienuur", "Ten O' Clock"}, TimeCase{0, 11, "Elfuur", "Eleven O' Clock"},
        // quarter past names the past hour
        TimeCase{1, 0, "Kwart oor Twaalf", "Quarter past Twelve"}, TimeCase{1, 1, "Kwart oor Een", "Quarter past One"},
        TimeCase{1, 11, "Kwart oor Elf", "Quarter past Eleven"},
        // half past: Afrikaans names the coming hour, English the past one
        TimeCase{2, 0, "Half Een", "Half Past Twelve"}, TimeCase{2, 5, "Half Ses", "Half Past Five"},
        TimeCase{2, 11, "Half Twaalf", "Half Past Eleven"},
        // quarter to names the coming hour
        TimeCase{3, 0, "Kwart voor Een", "Quarter to One"}, TimeCase{3, 9, "Kwart voor Tien", "Quarter to Ten"},
        TimeCase{3, 11, "Kwart voor Twaalf", "Quarter to Twelve"}));

// The routine reports no error for a pair it does not know; it hands back whatever tempstring1
// held. A caller must therefore keep q within 0 to 3 and h within 0 to 11, or it shows an older
// text. Hour 12 is already outside, as twelve o'clock is h = 0.
TEST(TimeWords, PairOutsideTheTableReturnsTheRegisterUnchanged) {
    Harness h;
    for (int taal : {0, 1}) {
        AppRoot& r = h.root();
        r.taal = taal;
        // A valid call first fills the register with a known text, so that the bad pairs after it
        // have something to leave unchanged.
        const std::string six = ConvertNumberToTime(r, 3, 5);
        EXPECT_EQ(six, taal == 0 ? "Kwart voor Ses" : "Quarter to Six");
        for (auto [q, hr] : {std::pair{4, 5}, {3, 12}, {-1, 0}, {0, -1}}) {
            EXPECT_EQ(ConvertNumberToTime(r, q, hr), six) << q << "," << hr;
            EXPECT_EQ(r.tempstring1, six);
        }
        // The text returned need not be a time at all: any string stored here by other code comes
        // back as it is.
        r.tempstring1 = "left by another routine";
        EXPECT_EQ(ConvertNumberToTime(r, 0, 12), "left by another routine");
    }
}

// Unlike the number routine, this one leaves tempnommer1, tempnommer2 and tempstring2 as they
// were, so a caller can hold values there across the call.
TEST(TimeWords, TouchesNoOtherRegister) {
    Harness h;
    AppRoot& r = h.root();
    r.tempnommer1 = 7;
    r.tempnommer2 = 8;
    r.tempstring2 = "kept";
    ConvertNumberToTime(r, 2, 3);
    EXPECT_EQ(r.tempnommer1, 7);
    EXPECT_EQ(r.tempnommer2, 8);
    EXPECT_EQ(r.tempstring2, "kept");
}

}  // namespace tapsums::test
