// Which of two quantities is bigger: two lengths ("What is longer?") or two masses ("What
// is heavier?"), each tile in a unit drawn for it alone. The right tile is decided by the
// quantities in the base unit, never by the printed numbers.
#include <span>

#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/measurement/units.h"

namespace tapsums {

namespace {

struct QuantityKind {
    const std::vector<std::string>& tiles;  // the first two of them
    std::span<const Unit> units;            // indexed by the drawn unit code
    Bilingual question;
};

const QuantityKind kLonger{kTextTiles, kLengthUnits, {"Wat is langer?", "What is longer?"}};
const QuantityKind kHeavier{kNumberTiles, kMassUnits, {"Wat is swaarder?", "What is heavier?"}};

struct QuantitySlots : QuestionSlots {
    explicit QuantitySlots(const QuantityKind& kind) : QuestionSlots(kind.tiles, 2) {}
};

class QuantityComparison : public SingleQuestion {
public:
    QuantityComparison(const ScreenRow& row, AppRoot& root, const QuantityKind& kind)
        : SingleQuestion(root, row, CycleVariant::Plain), kind_(kind), n_(kind) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = double(r.rnd().draw(1, r.maxinteger));
            r.tempnommer2 = double(r.rnd().draw(1, r.maxinteger));
        } while (r.tempnommer1 == r.tempnommer2);
        const long long last_code = static_cast<long long>(kind_.units.size()) - 1;
        r.tempnommer3 = double(r.rnd().draw(0, last_code));  // unit of the bigger quantity
        r.tempnommer4 = double(r.rnd().draw(0, last_code));  // unit of the smaller one

        const bool first_bigger = r.tempnommer1 > r.tempnommer2;
        const Unit& unit1 = kind_.units[std::size_t(first_bigger ? r.tempnommer3 : r.tempnommer4)];
        const Unit& unit2 = kind_.units[std::size_t(first_bigger ? r.tempnommer4 : r.tempnommer3)];
        Element& tile1 = n_.tiles[0];
        Element& tile2 = n_.tiles[1];
        tile1.set_label_text(written_in(r.tempnommer1, unit1));
        tile2.set_label_text(written_in(r.tempnommer2, unit2));
        r.santwoord = (first_bigger ? tile1 : tile2).label_text();
        write(n_.question, kind_.question);

        list_tiles(n_.tiles);
        cycle_.attach();
    }

private:
    const QuantityKind& kind_;
    QuantitySlots n_;
};

}  // namespace

const FamilyDef longer_family = {
    [](const ScreenRow& row, AppRoot& root) -> std::unique_ptr<Exercise> {
        return std::make_unique<QuantityComparison>(row, root, kLonger);
    },
    [] { return QuantitySlots(kLonger).declared(); }};
const FamilyDef heavier_family = {
    [](const ScreenRow& row, AppRoot& root) -> std::unique_ptr<Exercise> {
        return std::make_unique<QuantityComparison>(row, root, kHeavier);
    },
    [] { return QuantitySlots(kHeavier).declared(); }};

}  // namespace tapsums
