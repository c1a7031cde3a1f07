#include "exercises/measurement/words.h"

#include <algorithm>

namespace tapsums {

namespace {

struct DigitWords {
    Bilingual unit;       // the digit's word
    Bilingual teen;       // the word for 10 + the digit
    Bilingual ten;        // the round ten, 10 times the digit
    const char* tens_en;  // English tens before a units word
};

// By digit d. English spells the round forty "Fourty" but the tens before a units word
// "Forty-".
const DigitWords kDigits[10] = {
    {{"", ""}, {"Tien", "Ten"}, {"", ""}, ""},
    {{"Een", "One"}, {"Elf", "Eleven"}, {"", ""}, ""},
    {{"Twee", "Two"}, {"Twaalf", "Twelve"}, {"Twintig", "Twenty"}, "Twenty-"},
    {{"Drie", "Three"}, {"Dertien", "Thirteen"}, {"Dertig", "Thirty"}, "Thirty-"},
    {{"Vier", "Four"}, {"Veertien", "Fourteen"}, {"Veertig", "Fourty"}, "Forty-"},
    {{"Vyf", "Five"}, {"Vyftien", "Fifteen"}, {"Vyftig", "Fifty"}, "Fifty-"},
    {{"Ses", "Six"}, {"Sestien", "Sixteen"}, {"Sestig", "Sixty"}, "Sixty-"},
    {{"Sewe", "Seven"}, {"Sewentien", "Seventeen"}, {"Sewentig", "Seventy"}, "Seventy-"},
    {{"Agt", "Eight"}, {"Agtien", "Eighteen"}, {"Tagtig", "Eighty"}, "Eighty-"},
    {{"Nege", "Nine"}, {"Negentien", "Nineteen"}, {"Negentig", "Ninety"}, "Ninety-"},
};

// " Twee Honderd" / " Two Thousand"; empty for a zero digit.
Bilingual place_part(int d, const Bilingual& place) {
    if (d == 0) return {};
    return " " + kDigits[d].unit + " " + place;
}

// The hours 0 to 12 (0 and 12 are both twelve).
const Bilingual kHours[13] = {{"Twaalf", "Twelve"}, {"Een", "One"},   {"Twee", "Two"},  {"Drie", "Three"},
                              {"Vier", "Four"},     {"Vyf", "Five"},  {"Ses", "Six"},   {"Sewe", "Seven"},
                              {"Agt", "Eight"},     {"Nege", "Nine"}, {"Tien", "Ten"},  {"Elf", "Eleven"},
                              {"Twaalf", "Twelve"}};

}  // namespace

std::string ConvertNumberToString10000(AppRoot& root, int tempnommer1) {
    const int taal = root.taal;
    const int n = std::clamp(tempnommer1, 1, 9999);
    const int T = n / 1000;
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
    Bilingual units, tens;
    if (X == 1) {
        tens = kDigits[U].teen;
    } else {
        units = kDigits[U].unit;
        if (X != 0) tens = {dx.ten.af, U == 0 ? dx.ten.en : dx.tens_en};
    }
    // Afrikaans says the units first: "Een en Twintig".
    const Bilingual tens_units{X > 1 && U != 0 ? units.af + " en " + tens.af : tens.af + units.af, tens.en + units.en};
    const Bilingual hundreds = place_part(H, {"Honderd", "Hundred"});
    const Bilingual thousands = place_part(T, {"Duisend", "Thousand"});

    const Bilingual high = thousands + hundreds;
    Bilingual whole;
    if (n < 100)
        whole = {" " + tens_units.af, tens_units.en};
    else if (X == 0 && U == 0)
        whole = high;
    else
        whole = {high.af + (X <= 1 || U == 0 ? " en " : " ") + tens_units.af, high.en + " and " + tens_units.en};

    root.tempstring1 = units.in(taal);
    root.tempstring2 = tens.in(taal);
    root.tempstring3 = tens_units.in(taal);
    root.tempstring4 = hundreds.in(taal);
    root.tempstring5 = thousands.in(taal);
    root.tempstring6 = whole.in(taal);
    return root.tempstring6;
}

std::string ConvertNumberToTime(AppRoot& root, int tempnommer1, int tempnommer2) {
    const int q = tempnommer1, h = tempnommer2;
    if (q < 0 || q > 3 || h < 0 || h > 11) return root.tempstring1;
    const Bilingual& hour = kHours[h];
    const Bilingual& next = kHours[h + 1];
    Bilingual time;
    switch (q) {
        case 0: time = hour + Bilingual{"uur", " O' Clock"}; break;
        case 1: time = Bilingual{"Kwart oor ", "Quarter past "} + hour; break;
        case 2: time = {"Half " + next.af, "Half Past " + hour.en}; break;
        default: time = Bilingual{"Kwart voor ", "Quarter to "} + next; break;
    }
    root.tempstring1 = time.in(root.taal);
    return root.tempstring1;
}

}  // namespace tapsums
