// Number patterns: four terms of a sequence (up or down in 25s, a constant step, or a step
// that grows by one) and three tiles for the term that comes next.
#include "exercises/families.h"
#include "exercises/number_sense/patterns.h"

namespace tapsums {

namespace {

class NumberPatterns : public SingleQuestion {
public:
    using Names = PatternSlots;
    NumberPatterns(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::NumberAnswer) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = double(r.rnd().draw(2, 4));
            r.tempnommer2 = double(r.rnd().draw(1, 11));
        } while (!(r.tempnommer1 < r.tempnommer2));
        const double a = r.tempnommer1, b = r.tempnommer2, d = b - a;
        r.tempnommer6 = double(r.rnd().draw(0, 3));
        const int kind = int(r.tempnommer6);
        r.vraagsin = Bilingual{"Kyk asseblief na die boonste patroon en kies die volgende term wat sal pas hieronder",
                               "Please study the series above and choose following term below which will fit "}
                         .in(r.taal);
        list_tiles(n_.tiles);
        write(n_.question, r.vraagsin);

        double terms[4], answer = 0;
        switch (kind) {
            case 0:
                for (int k = 0; k < 4; ++k) terms[k] = 25 * (a + k);
                answer = 25 * (a + 4);
                break;
            case 1:
                for (int k = 0; k < 4; ++k) terms[k] = 25 * (b + 4 - k);
                answer = 25 * b;
                break;
            case 2:
                terms[0] = a, terms[1] = b, terms[2] = b + d, terms[3] = b + 2 * d;
                answer = b + 3 * d;
                break;
            default:  // the steps are d, d + 1, d + 2, then d + 3 to the answer
                terms[0] = a, terms[1] = b, terms[2] = b + d + 1, terms[3] = b + 2 * d + 3;
                answer = b + 3 * d + 6;
                break;
        }
        for (int k = 0; k < 4; ++k) n_.terms[std::size_t(k)].set_label_text(digits(terms[k]));
        r.antwoord1 = answer;

        double tiles[3];
        if (kind <= 1) {
            r.tempnommer4 = double(r.rnd().draw(0, 2));
            const double lo = answer - 25, hi = answer + 25;
            const double layouts[3][3] = {{answer, lo, hi}, {lo, answer, hi}, {hi, lo, answer}};
            for (int k = 0; k < 3; ++k) tiles[k] = layouts[int(r.tempnommer4)][k];
        } else {
            if (kind == 2) r.tempnommer4 = double(r.rnd().draw(0, 2));
            const double lo = answer - 1 - double(r.rnd().draw(0, 5));
            const double hi = answer + 1 + double(r.rnd().draw(0, 5));
            if (kind == 2) {
                const double layouts[3][3] = {{answer, hi, lo}, {lo, hi, answer}, {lo, answer, hi}};
                for (int k = 0; k < 3; ++k) tiles[k] = layouts[int(r.tempnommer4)][k];
            } else {
                tiles[0] = answer, tiles[1] = lo, tiles[2] = hi;
            }
        }
        for (std::size_t k = 0; k < 3; ++k) r.numbers1[k]->set_label_text(digits(tiles[k]));
        cycle_.attach();
    }

private:
    PatternSlots n_;
};

}  // namespace

const FamilyDef number_patterns_family = family_of<NumberPatterns>();

}  // namespace tapsums
