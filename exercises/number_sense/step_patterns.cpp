// Step patterns: four consecutive multiples of a step (5, 10, 25, 50 or 2..12) and three
// tiles for the next one; the wrong tiles lie 25 below and above it, whatever the step.
#include "exercises/families.h"
#include "exercises/number_sense/patterns.h"

namespace tapsums {

namespace {

class StepPatterns : public SingleQuestion {
public:
    using Names = PatternSlots;
    StepPatterns(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::NumberAnswer) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = double(r.rnd().draw(1, 11));
            r.tempnommer2 = double(r.rnd().draw(1, 11));
        } while (!(r.tempnommer1 < r.tempnommer2));
        r.tempnommer6 = double(r.rnd().draw(0, 5));
        static const double kSteps[] = {5, 10, 25, 50};
        const int s = int(r.tempnommer6);
        if (s < 4) r.tempnommer2 = kSteps[s];
        const double a = r.tempnommer1, step = r.tempnommer2;
        r.vraagsin = Bilingual{"Kyk asseblief na die boonste patroon en kies die volgende term wat sal pas hieronder",
                               "Please study the series above and choose following term below which will fit "}
                         .in(r.taal);
        list_tiles(n_.tiles);
        write(n_.question, r.vraagsin);
        for (int k = 0; k < 4; ++k) n_.terms[std::size_t(k)].set_label_text(digits((a + k) * step));
        const double answer = (a + 4) * step;
        r.antwoord1 = answer;
        r.tempnommer4 = double(r.rnd().draw(0, 2));
        const double lo = answer - 25, hi = answer + 25;
        const double layouts[3][3] = {{answer, lo, hi}, {lo, answer, hi}, {hi, lo, answer}};
        for (std::size_t k = 0; k < 3; ++k) r.numbers1[k]->set_label_text(digits(layouts[int(r.tempnommer4)][k]));
        cycle_.attach();
    }

private:
    PatternSlots n_;
};

}  // namespace

const FamilyDef step_patterns_family = family_of<StepPatterns>();

}  // namespace tapsums
