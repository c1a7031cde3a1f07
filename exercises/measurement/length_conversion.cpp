// A length in one unit (mm, cm or m) to be written in another. One tile shows the right
// value in the target unit, the other a value in the same unit 10 or 100 times off. The
// right tile is tnumber1 when the target is millimetres and tnumber2 otherwise.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/measurement/units.h"

namespace tapsums {

namespace {

constexpr const char* kEndings[] = {" in mm", " in cm", " in m"};

// The wrong tile's divisor of L, by source and target unit code (same units never occur).
constexpr int kWrongDivisor[3][3] = {
    // target:  mm   cm    m
    {0, 1000, 100},  // from mm
    {100, 0, 10},    // from cm
    {10, 1, 0},      // from m
};

using LengthConversionSlots = QuestionAnd<kTextTiles, 2>;

class LengthConversion : public SingleQuestionOn<LengthConversionSlots> {
public:
    LengthConversion(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        r.tempnommer1 = double(r.rnd().draw(1, r.maxinteger));
        do {
            r.tempnommer3 = double(r.rnd().draw(0, 2));
            r.tempnommer4 = double(r.rnd().draw(0, 2));
        } while (r.tempnommer3 == r.tempnommer4);
        do {
            r.tempnommer4 = double(r.rnd().draw(0, 2));
        } while (r.tempnommer3 == r.tempnommer4);
        const double L = r.tempnommer1;
        const auto target = std::size_t(r.tempnommer3);
        const auto source = std::size_t(r.tempnommer4);

        r.leidraadstring =
            (Bilingual{"Wat is ", "What is "} + written_in(L, kLengthUnits[source]) + kEndings[target]).in(r.taal);
        write(n_.question, r.leidraadstring);

        const std::string right = written_in(L, kLengthUnits[target]);
        const std::string wrong =
            shortest_decimal(L / double(kWrongDivisor[source][target])) + kLengthUnits[target].text;
        const bool right_first = target == 0;
        n_.tiles[0].set_label_text(right_first ? right : wrong);
        n_.tiles[1].set_label_text(right_first ? wrong : right);
        r.santwoord = right;

        list_tiles(n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef length_conversion_family = family_of<LengthConversion>();

}  // namespace tapsums
