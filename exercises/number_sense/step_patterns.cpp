// Step patterns: four consecutive multiples of a step (5, 10, 25, 50 or 2..12) and three
// tiles for the next one; the wrong tiles lie 25 below and above it, whatever the step.
#include "exercises/families.h"
#include "exercises/number_sense/patterns.h"

namespace tapsums {

namespace {

class StepPatterns : public Pattern {
public:
    StepPatterns(const ScreenRow& row, AppRoot& root) : Pattern(row, root) {}

    void generate() override {
        AppRoot& r = root_;
        draw_ascending(1, 11, 1, 11);
        r.tempnommer6 = double(r.rnd().draw(0, 5));
        static const double kSteps[] = {5, 10, 25, 50};
        const int s = int(r.tempnommer6);
        if (s < 4) r.tempnommer2 = kSteps[s];
        const double a = r.tempnommer1, step = r.tempnommer2;
        ask({a * step, (a + 1) * step, (a + 2) * step, (a + 3) * step}, (a + 4) * step);
        show_tiles(around_by_25((a + 4) * step));
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef step_patterns_family = family_of<StepPatterns>();

}  // namespace tapsums
