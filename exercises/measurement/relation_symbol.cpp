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

// The question panel, the three symbol tiles and the statement's three boxes.
struct RelationSymbolSlots : QuestionSlots {
    RelationSymbolSlots() : QuestionSlots(kSmallTiles, 3) {}
    SlotRow statement{*this, kShowBoxes, Role::Label, 3};
};

class RelationSymbol : public SingleQuestionOn<RelationSymbolSlots> {
public:
    RelationSymbol(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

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
        n_.statement[0].set_label_text(rel.left_greater ? greater : smaller);
        n_.statement[1].set_label_text("??");
        n_.statement[2].set_label_text(rel.right_greater ? greater : smaller);

        r.tempnumber2 = double(r.rnd().draw(0, 2));
        const auto& layout = kLayouts[std::size_t(r.tempnumber2)];
        list_tiles(n_.tiles);
        for (std::size_t k = 0; k < 3; ++k) n_.tiles[k].set_label_text(layout[k]);
        r.santwoord = std::string(rel.symbol);
        write(n_.question, r.vraagsin);

        cycle_.attach();
    }
};

}  // namespace

const FamilyDef relation_symbol_family = family_of<RelationSymbol>();

}  // namespace tapsums
