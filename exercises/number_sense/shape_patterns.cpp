// Shape-and-colour patterns: seven terms repeating three different shapes, each shape in
// one colour, and three choices below, each a tile carrying its shape; the next term is
// always `pnumber2`, which the layout puts in the middle, on the left or on the right. The
// pictures of a question live in a fresh `holder` on the root, which the answer cycle removes.
#include <array>

#include "exercises/common/single_question.h"
#include "exercises/families.h"

namespace tapsums {

namespace {

const std::array<const char*, 6> kShapes = {"Square", "Triangle", "Rectangle1", "Heart", "Circle", "Diamond"};
const char* const kChoiceTile = "ShapeChoice";  // the tile each choice stands on

std::vector<BuiltType> shape_pictures() {
    std::vector<BuiltType> out = {{kChoiceTile, {}, {}, Shown::ByCode, true}};
    for (const char* k : kShapes) out.push_back({k, {}, {}});
    return out;
}

// The question panel; the shapes and their tiles are built for each question.
struct ShapePatternSlots : Slots {
    Slot question{*this, kQuestionPanel};
    // The board the shapes stand on.
    Slot board{*this, {"patroonbord"}};
    Builds pictures{*this, shape_pictures()};
};

class ShapePatterns : public SingleQuestionOn<ShapePatternSlots> {
public:
    ShapePatterns(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::ShapeTile) {}

    void generate() override {
        AppRoot& r = root_;
        auto holder = std::make_unique<Element>("holder", "holder");
        r.holder = r.add_to_root(std::move(holder)).handle();

        do {
            r.tempnommer1 = double(r.rnd().draw(0, 5));
            r.tempnommer2 = double(r.rnd().draw(0, 5));
            r.tempnommer3 = double(r.rnd().draw(0, 5));
        } while (r.tempnommer1 == r.tempnommer2 || r.tempnommer1 == r.tempnommer3 || r.tempnommer2 == r.tempnommer3);
        const std::array<int, 3> kinds = {int(r.tempnommer1), int(r.tempnommer2), int(r.tempnommer3)};

        r.vraagsin = Bilingual{"Kyk asseblief na die boonste patroon en kies die volgende simbool wat sal pas hieronder",
                               "Please study the series above and choose the following symbol below which will fit "}
                         .in(r.taal);
        write(n_.question, r.vraagsin);

        std::array<double*, 3> colours = {&r.tempnumber1, &r.tempnumber2, &r.tempnumber3};
        for (r.i = 1; r.i <= 7; ++r.i) {
            const std::size_t of = std::size_t((r.i - 1) % 3);
            r.tempshape = kinds[of];
            const double gap = r.i <= 3 ? 0 : r.i <= 6 ? 30 : 60;
            Element& pic = make_shape(*r.holder.get(), kShapes[std::size_t(r.tempshape)]);
            pic.x = float(r.startx + double(r.widthx) * r.i - r.divx + 5 * r.i + gap);
            pic.y = float(r.starty + 50);
            r.tempmc = pic.handle();
            if (r.i <= 3) {
                r.j = int(r.rnd().draw(0, 6));
                *colours[of] = r.j;
            }
            tint(pic, int(*colours[of]));
        }

        // A choice is a tile (a plate) that carries its shape in the middle; the tile answers
        // the tap, is dimmed, and is what the overlays frame. The shape stands where the
        // layout puts it.
        std::array<Handle*, 3> choices = {&r.pnumber1, &r.pnumber2, &r.pnumber3};
        std::array<float, 3> inset{};
        for (std::size_t k = 0; k < 3; ++k) {
            r.tempshape = kinds[k];
            auto tile = r.art().build_symbol(kChoiceTile, "pnumber" + std::to_string(k + 1));
            Element& pic = make_shape(*tile, kShapes[std::size_t(r.tempshape)]);
            pic.x = (tile->w - pic.w) / 2;
            pic.y = (tile->h - pic.h) / 2;
            inset[k] = pic.x;
            tile->y = float(r.starty + 300) - pic.y;
            tint(pic, int(*colours[k]));
            *choices[k] = r.holder->add_child(std::move(tile)).handle();
        }
        r.numbers1 = {r.pnumber1, r.pnumber2, r.pnumber3};

        r.tempnommer4 = double(r.rnd().draw(0, 2));
        static constexpr float kX[3][3] = {{100, 250, 400}, {250, 150, 400}, {100, 400, 250}};
        for (std::size_t k = 0; k < 3; ++k) {
            Element& tile = *choices[k]->get();
            tile.x = kX[int(r.tempnommer4)][k] - inset[k];
        }

        r.antwoord1 = 1;
        cycle_.attach();
    }

private:
    // A new shape picture in `parent`, `widthx` wide and as high as it is drawn.
    Element& make_shape(Element& parent, const char* kind) {
        auto pic = root_.art().build_symbol(kind, kind);
        pic->w = float(root_.widthx);
        return parent.add_child(std::move(pic));
    }

    void tint(Element& pic, int colour_index) {
        root_.colorTrans.colour = root_.colorshapes[std::size_t(colour_index)];
        root_.colorTrans.apply(pic);
    }
};

}  // namespace

const FamilyDef shape_patterns_family = family_of<ShapePatterns>();

}  // namespace tapsums
