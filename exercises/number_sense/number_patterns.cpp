// Number patterns: four terms of a sequence (up or down in 25s, a constant step, or a step
// that grows by one) and three tiles for the term that comes next.
#include "exercises/families.h"
#include "exercises/number_sense/patterns.h"

namespace tapsums {

namespace {

class NumberPatterns : public Pattern {
public:
    NumberPatterns(const ScreenRow& row, AppRoot& root) : Pattern(row, root) {}

    void generate() override {
        AppRoot& r = root_;
        draw_ascending(2, 4, 1, 11);
        const double a = r.tempnommer1, b = r.tempnommer2, d = b - a;
        r.tempnommer6 = double(r.rnd().draw(0, 3));
        const int kind = int(r.tempnommer6);

        std::array<double, 4> terms{};
        double answer = 0;
        switch (kind) {
            case 0:
                for (int k = 0; k < 4; ++k) terms[std::size_t(k)] = 25 * (a + k);
                answer = 25 * (a + 4);
                break;
            case 1:
                for (int k = 0; k < 4; ++k) terms[std::size_t(k)] = 25 * (b + 4 - k);
                answer = 25 * b;
                break;
            case 2:
                terms = {a, b, b + d, b + 2 * d};
                answer = b + 3 * d;
                break;
            default:  // the steps are d, d + 1, d + 2, then d + 3 to the answer
                terms = {a, b, b + d + 1, b + 2 * d + 3};
                answer = b + 3 * d + 6;
                break;
        }
        ask(terms, answer);

        if (kind <= 1) {
            show_tiles(around_by_25(answer));
        } else {
            if (kind == 2) r.tempnommer4 = double(r.rnd().draw(0, 2));
            const double lo = answer - 1 - double(r.rnd().draw(0, 5));
            const double hi = answer + 1 + double(r.rnd().draw(0, 5));
            if (kind == 2) {
                const std::array<double, 3> layouts[3] = {{answer, hi, lo}, {lo, hi, answer}, {lo, answer, hi}};
                show_tiles(layouts[int(r.tempnommer4)]);
            } else {
                show_tiles({answer, lo, hi});
            }
        }
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef number_patterns_family = family_of<NumberPatterns>();

}  // namespace tapsums
