/*
 * Works through the root's registers: a subclass draws its two numbers, passes four terms and the
 * answer to `ask`, labels the tiles, then attaches the answer cycle itself.
 */
#include "exercises/number_sense/patterns.h"

namespace tapsums {

// Ends only if b + m is greater than a. With (2, 4, 1, 11) the ranges are 2..6 and 1..12, so 5 and
// 5 is drawn again.
void Pattern::draw_ascending(long long a, long long n, long long b, long long m) {
    AppRoot& r = root_;
    do {
        r.tempnommer1 = double(r.rnd().draw(a, n));
        r.tempnommer2 = double(r.rnd().draw(b, m));
    } while (!(r.tempnommer1 < r.tempnommer2));
}

void Pattern::ask(const std::array<double, 4>& terms, double answer) {
    AppRoot& r = root_;
    r.vraagsin = Bilingual{"Kyk asseblief na die boonste patroon en kies die volgende term wat sal pas hieronder",
                           "Please study the series above and choose following term below which will fit "}
                     .in(r.taal);
    list_tiles(n_.tiles);
    write(n_.question, r.vraagsin);
    for (std::size_t k = 0; k < terms.size(); ++k) n_.terms[k].set_label_text(digits(terms[k]));
    r.antwoord1 = answer;
}

std::array<double, 3> Pattern::around_by_25(double answer) {
    root_.tempnommer4 = double(root_.rnd().draw(0, 2));
    const double lo = answer - 25, hi = answer + 25;
    // For the answer 100, a draw of 1 gives 75, 100, 125.
    const std::array<double, 3> layouts[3] = {{answer, lo, hi}, {lo, answer, hi}, {hi, lo, answer}};
    return layouts[int(root_.tempnommer4)];
}

void Pattern::show_tiles(const std::array<double, 3>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) n_.tiles[k].set_label_text(digits(values[k]));
}

}  // namespace tapsums
