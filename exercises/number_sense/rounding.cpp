// Rounding: a number from 2000 to 2000 + maxinteger rounded off to the closest 10, 100 or
// 1000; one tile shows the rounded number, the other one unit above it.
#include "exercises/families.h"
#include "exercises/common/single_question.h"
#include "stage/random.h"

namespace tapsums {

namespace {

class Rounding : public SingleQuestion {
public:
    Rounding(AppRoot& root, const ScreenRow& row) : SingleQuestion(root, row, CycleVariant::NumberAnswer) {}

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
        write("boodskap", Bilingual{"Rond ", "Round "} + digits(n) +
                              Bilingual{" af to die naaste ", " off to the closest "} + kUnitText[k]);
        r.tempnommer2 = double(r.rnd().draw(0, 1));
        const bool right_first = r.tempnommer2 == 0;
        write("number1", digits(right_first ? rounded : rounded + u));
        write("number2", digits(right_first ? rounded + u : rounded));
        list_tiles({"number1", "number2"});
        cycle_.attach();
    }
};

}  // namespace

std::unique_ptr<Exercise> make_rounding(const ScreenRow& row, AppRoot& root) {
    return std::make_unique<Rounding>(root, row);
}

}  // namespace tapsums
