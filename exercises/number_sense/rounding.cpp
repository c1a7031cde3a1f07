// Rounding: a number from 2000 to 2000 + maxinteger rounded off to the closest 10, 100 or
// 1000; one tile shows the rounded number, the other one unit above it.
#include "exercises/families.h"
#include "exercises/common/single_question.h"
#include "stage/random.h"

namespace tapsums {

namespace {

using RoundingSlots = QuestionAnd<kNumberTiles, 2>;

class Rounding : public SingleQuestionOn<RoundingSlots> {
public:
    Rounding(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::NumberAnswer) {}

    void generate() override {
        AppRoot& r = root_;
        r.tempnommer1 = double(r.rnd().draw(2000, r.maxinteger));
        r.tempnommer5 = double(r.rnd().draw(0, 2));
        static const double kUnit[] = {10, 100, 1000};
        static const char* const kUnitText[] = {"10", "100", "1000"};
        const int k = int(r.tempnommer5);
        const double n = r.tempnommer1, u = kUnit[k];
        // A half goes up: 2345 gives 2350.
        const double rounded = double(round_half_up(n / u)) * u;
        r.antwoord1 = rounded;
        write(n_.question, Bilingual{"Rond ", "Round "} + digits(n) +
                               Bilingual{" af to die naaste ", " off to the closest "} + kUnitText[k]);
        r.tempnommer2 = double(r.rnd().draw(0, 1));
        const bool right_first = r.tempnommer2 == 0;
        n_.tiles[0].set_label_text(digits(right_first ? rounded : rounded + u));
        n_.tiles[1].set_label_text(digits(right_first ? rounded + u : rounded));
        list_tiles(n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef rounding_family = family_of<Rounding>();

}  // namespace tapsums
