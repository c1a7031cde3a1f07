// Which relation symbol makes a statement of two whole numbers true: the statement stands
// on three display boxes ("9", "??", "4"), the symbols ">", "<" and "=" on three tiles.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "shell/app_root.h"

namespace tapsums {

namespace {

// By relation code: whether each side shows the greater number, and the true symbol.
struct Relation {
    bool left_greater;
    bool right_greater;
    const char* symbol;
};
constexpr Relation kRelations[] = {{true, true, "="}, {true, false, ">"}, {false, true, "<"}};

// By layout code: the symbols on snumber1, snumber2, snumber3.
constexpr const char* kLayouts[][3] = {{">", "<", "="}, {"=", "<", ">"}, {"<", "=", ">"}};

constexpr const char* kTiles[] = {"snumber1", "snumber2", "snumber3"};

class RelationSymbol : public SingleQuestion {
public:
    RelationSymbol(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = double(r.rnd().draw(2, 10));
            r.tempnommer2 = double(r.rnd().draw(2, 10));
        } while (!(r.tempnommer1 > r.tempnommer2));
        const std::string greater = shortest_decimal(r.tempnommer1);
        const std::string smaller = shortest_decimal(r.tempnommer2);

        r.vraagsin = Bilingual{"Watter simbool onder sal die volgende verhouding bo korrek maak?",
                               "Which symbol below wil make the above statement correct?"}
                         .in(r.taal);
        r.leidraadstring = Bilingual{"Watter getal is groter?", "Which number is bigger?"}.in(r.taal);

        r.tempnumber3 = double(r.rnd().draw(0, 2));
        const Relation& rel = kRelations[std::size_t(r.tempnumber3)];
        r.placed("snumber4").set_label_text(rel.left_greater ? greater : smaller);
        r.placed("snumber5").set_label_text("??");
        r.placed("snumber6").set_label_text(rel.right_greater ? greater : smaller);

        r.tempnumber2 = double(r.rnd().draw(0, 2));
        const auto& layout = kLayouts[std::size_t(r.tempnumber2)];
        r.numbers1.clear();
        for (std::size_t k = 0; k < 3; ++k) {
            Element& tile = r.placed(kTiles[k]);
            tile.set_label_text(layout[k]);
            r.numbers1.push_back(tile.handle());
        }
        r.santwoord = std::string(rel.symbol);
        r.placed("boodskap").set_label_text(r.vraagsin);

        cycle_.attach();
    }
};

}  // namespace

std::unique_ptr<Exercise> make_relation_symbol(const ScreenRow& row, AppRoot& root) {
    return std::make_unique<RelationSymbol>(row, root);
}

}  // namespace tapsums
