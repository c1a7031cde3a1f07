// The fruit ratio: a row of one fruit above a row of another, in two different counts;
// the child picks the ratio of the first count to the second, unreduced. The pictures of
// each question live in a fresh `holder` on the root, which the answer cycle removes.
#include <array>

#include "exercises/common/single_question.h"
#include "exercises/families.h"

namespace tapsums {

namespace {

struct Fruit {
    const char* picture;
    Bilingual name;
};

const std::array<Fruit, 6> kFruit = {{
    {"McApple", {"Appels", "Apples"}},
    {"McBanana", {"Piesangs", "Bananas"}},
    {"McOrange", {"Lemoene", "Oranges"}},
    {"McPear", {"Pere", "Pears"}},
    {"McStrawberry", {"Arbeie", "Strawberries"}},
    {"McWatermelon", {"Waterlemoene", "Watermelons"}},
}};

std::string ratio(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }

std::vector<BuiltType> fruit_pictures() {
    std::vector<BuiltType> out;
    for (const auto& f : kFruit) out.push_back({f.picture, {}, {}});
    return out;
}

struct FruitRatioSlots : QuestionSlots {
    FruitRatioSlots() : QuestionSlots(kSmallTiles, 3) {}
    Builds pictures{*this, fruit_pictures()};
};

class FruitRatio : public SingleQuestionOn<FruitRatioSlots> {
public:
    FruitRatio(const ScreenRow& row, AppRoot& root)
        // The Test instance's handler carries only the exercise's word.
        : SingleQuestionOn(root, CycleVariant::PictureHolder,
                           (row.instance == "Verhoudingtot" ? std::string() : row.instance) + "Hoeveelnumberclick") {}

    void generate() override {
        AppRoot& r = root_;
        auto holder = std::make_unique<Element>("holder", "holder");
        r.holder = r.add_to_root(std::move(holder)).handle();

        const int k1 = int(r.rnd().draw(0, 5));
        int m, n;
        do {
            m = int(r.rnd().draw(1, 8));
            n = int(r.rnd().draw(1, 8));
        } while (m == n);
        r.tempnumber1 = m;
        r.tempnumber2 = n;

        r.tempshape = k1;
        place_row(m, 50);
        r.temptext = kFruit[std::size_t(k1)].name.in(r.taal);

        do r.tempnumber3 = double(r.rnd().draw(0, 5));
        while (int(r.tempnumber3) == k1);
        const int k2 = int(r.tempnumber3);
        r.tempshape = k2;
        place_row(n, 125);
        r.temptext1 = kFruit[std::size_t(k2)].name.in(r.taal);

        write(n_.question, Bilingual{"Die verhouding van ", "The ratio of "} + kFruit[std::size_t(k1)].name +
                               Bilingual{" tot ", " to "} + kFruit[std::size_t(k2)].name + " is?");
        r.santwoord = ratio(m, n);

        r.tempnumber3 = double(r.rnd().draw(0, 2));
        const std::array<std::string, 3> texts = [&]() -> std::array<std::string, 3> {
            switch (int(r.tempnumber3)) {
                case 0: return {ratio(m, n), ratio(n, m), ratio(m - 1, n)};
                case 1: return {ratio(n, m), ratio(m - 1, n), ratio(m, n)};
                default: return {ratio(m + 1, n), ratio(m, n), ratio(n, m)};
            }
        }();
        list_tiles(n_.tiles);
        for (std::size_t k = 0; k < 3; ++k) n_.tiles[k].set_label_text(texts[k]);
        cycle_.attach();
    }

private:
    // One row of `count` pictures of kind `tempshape`, ten to a line, from `row_y` down.
    void place_row(int count, double row_y) {
        AppRoot& r = root_;
        const char* kind = kFruit[std::size_t(r.tempshape)].picture;
        for (r.i = 0; r.i < count; ++r.i) {
            auto pic = r.art().build_symbol(kind, kind);
            pic->w = 40;
            pic->h = 40;
            pic->x = float(r.startx + 40 * (r.i % 10) - 25);
            pic->y = float(r.starty + row_y + 40 * (r.i / 10));
            r.tempmc = r.holder->add_child(std::move(pic)).handle();
        }
    }
};

}  // namespace

const FamilyDef fruit_ratio_family = family_of<FruitRatio>();

}  // namespace tapsums
