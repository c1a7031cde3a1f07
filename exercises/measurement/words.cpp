/*
 * Builds number and clock phrases from word tables, picking the language by taal. The number
 * converter splits its input into digits, words the tens and units first, then hundreds and
 * thousands, and joins them. Its intermediate pieces and result stay in root's registers, so each
 * call overwrites the last one's. The time converter shares tempstring1 with it.
 */
#include "exercises/measurement/words.h"

#include <algorithm>

namespace tapsums {

namespace {

struct DigitWords {
    const char* unit_af;
    const char* unit_en;
    const char* teen_af;
    const char* teen_en;
    const char* ten_af;
    const char* ten_en;
    const char* prefix_en;
};

// By digit d: the unit word, the word for 10 + d, the round ten 10 * d and the English
// tens prefix. English spells the round forty "Fourty" but its prefix "Forty-".
constexpr DigitWords kDigits[10] = {
    {"", "", "Tien", "Ten", "", "", ""},
    {"Een", "One", "Elf", "Eleven", "", "", ""},
    {"Twee", "Two", "Twaalf", "Twelve", "Twintig", "Twenty", "Twenty-"},
    {"Drie", "Three", "Dertien", "Thirteen", "Dertig", "Thirty", "Thirty-"},
    {"Vier", "Four", "Veertien", "Fourteen", "Veertig", "Fourty", "Forty-"},
    {"Vyf", "Five", "Vyftien", "Fifteen", "Vyftig", "Fifty", "Fifty-"},
    {"Ses", "Six", "Sestien", "Sixteen", "Sestig", "Sixty", "Sixty-"},
    {"Sewe", "Seven", "Sewentien", "Seventeen", "Sewentig", "Seventy", "Seventy-"},
    {"Agt", "Eight", "Agtien", "Eighteen", "Tagtig", "Eighty", "Eighty-"},
    {"Nege", "Nine", "Negentien", "Nineteen", "Negentig", "Ninety", "Ninety-"},
};

// d must be 0..9; 0 gives an empty word, which lets round tens be joined without a special case.
std::string unit_word(int taal, int d) { return pick(taal, kDigits[d].unit_af, kDigits[d].unit_en); }

// " Twee Honderd" / " Two Thousand"; empty for a zero digit.
std::string place_part(int taal, int d, const char* af, const char* en) {
    if (d == 0) return "";
    return " " + unit_word(taal, d) + " " + pick(taal, af, en);
}

// Thirteen entries, with twelve at both ends, so that h + 1 stays inside the table when h is 11.
const char* kHourAf[13] = {"Twaalf", "Een", "Twee", "Drie", "Vier", "Vyf",  "Ses",
                           "Sewe",   "Agt", "Nege", "Tien", "Elf",  "Twaalf"};
const char* kHourEn[13] = {"Twelve", "One",   "Two", "Three", "Four",   "Five",  "Six",
                           "Seven",  "Eight", "Nine", "Ten",  "Eleven", "Twelve"};

}  // namespace

std::string ConvertNumberToString10000(AppRoot& root, int tempnommer1) {
    const int taal = root.taal;
    // Keeps T within one digit, as the kDigits lookups need; 0 is worded as 1.
    const int n = std::clamp(tempnommer1, 1, 9999);
    const int T = n / 1000;
    // Each digit is what remains after the higher ones are taken off: 4321 gives T = 4, H = 43 -
    // 40 = 3, X = 432 - 400 - 30 = 2 and U = 1.
    const int H = n / 100 - 10 * T;
    const int X = n / 10 - 100 * T - 10 * H;
    const int U = n - 1000 * T - 100 * H - 10 * X;
    root.tempnommer5 = T;
    root.tempnommer4 = H;
    root.tempnommer3 = X;
    root.tempnommer2 = U;

    // The two pieces of the tens-and-units part: the units word and the tens word (the
    // teen word stands in the tens word, the units word is then empty).
    const DigitWords& dx = kDigits[X];
    // Teens are single words picked by the units digit: 13 takes the teen word of entry 3.
    if (X == 1) {
        root.tempstring1 = "";
        root.tempstring2 = pick(taal, kDigits[U].teen_af, kDigits[U].teen_en);
    } else {
        // English takes the hyphenated prefix only when a unit follows, so 41 joins "Forty-" and
        // "One". Afrikaans always takes the round ten, since its unit goes in front.
        root.tempstring1 = unit_word(taal, U);
        root.tempstring2 = X == 0 ? "" : (taal == 0 || U == 0) ? pick(taal, dx.ten_af, dx.ten_en) : dx.prefix_en;
    }
    // Afrikaans says the units first: "Een en Twintig".
    if (taal == 0 && X > 1 && U != 0)
        root.tempstring3 = root.tempstring1 + " en " + root.tempstring2;
    else
        root.tempstring3 = root.tempstring2 + root.tempstring1;

    root.tempstring4 = place_part(taal, H, "Honderd", "Hundred");
    root.tempstring5 = place_part(taal, T, "Duisend", "Thousand");

    // From 100 on, English always puts "and" before this part. Afrikaans adds "en" only if the
    // part has none of its own: 120 gives " Een Honderd en Twintig", but 121 gives " Een Honderd
    // Een en Twintig".
    const std::string& tens_units = root.tempstring3;
    const std::string high = root.tempstring5 + root.tempstring4;
    if (n < 100)
        root.tempstring6 = (taal == 0 ? " " : "") + tens_units;
    else if (X == 0 && U == 0)
        root.tempstring6 = high;
    else if (taal == 0)
        root.tempstring6 = high + (X <= 1 || U == 0 ? " en " : " ") + tens_units;
    else
        root.tempstring6 = high + " and " + tens_units;
    return root.tempstring6;
}

std::string ConvertNumberToTime(AppRoot& root, int tempnommer1, int tempnommer2) {
    const int q = tempnommer1, h = tempnommer2;
    // Must come before the table lookups, which rely on h being 0..11.
    if (q < 0 || q > 3 || h < 0 || h > 11) return root.tempstring1;
    const char* const* W = root.taal == 0 ? kHourAf : kHourEn;
    // A reference, so the assignments below write the register itself.
    std::string& out = root.tempstring1;
    if (root.taal == 0) {
        switch (q) {
            case 0: out = std::string(W[h]) + "uur"; break;
            case 1: out = std::string("Kwart oor ") + W[h]; break;
            // Afrikaans counts the half hour towards the coming hour: q = 2, h = 2 is "Half Drie",
            // where English says "Half Past Two".
            case 2: out = std::string("Half ") + W[h + 1]; break;
            default: out = std::string("Kwart voor ") + W[h + 1]; break;
        }
    } else {
        switch (q) {
            case 0: out = std::string(W[h]) + " O' Clock"; break;
            case 1: out = std::string("Quarter past ") + W[h]; break;
            case 2: out = std::string("Half Past ") + W[h]; break;
            default: out = std::string("Quarter to ") + W[h + 1]; break;
        }
    }
    return out;
}

}  // namespace tapsums
