// Place value: four consecutive digits in shuffled order, one of them (thousands, hundreds
// or tens) marked by the selection of a question field made for each question; the tiles
// offer that digit times 1000, 100 and 10.
#include <utility>

#include "exercises/families.h"
#include "exercises/common/single_question.h"

namespace tapsums {

namespace {

// Where the question field lies: inside the question panel of the layout, below the top
// bar, as high as two lines of text; the panel keeps the same room around it on all sides.
constexpr float kFieldX = 50, kFieldY = 80, kFieldW = 400, kFieldH = 48;

// The question stands in a field of its own; only the tiles are placed.
struct PlaceValueSlots : Slots {
    SlotRow tiles{*this, kTextTiles, Role::AnswerTile};
};

class PlaceValue : public SingleQuestionOn<PlaceValueSlots> {
public:
    PlaceValue(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::QuestionField) {}

    void generate() override {
        AppRoot& r = root_;
        // Base digit 2..7, so that all four digits lie in 1..9.
        do {
            r.tempnommer1 = double(r.rnd().draw(1, 6));
        } while (r.tempnommer1 < 2);
        const double t = r.tempnommer1;
        r.nommers = {t, t - 1, t + 1, t + 2};
        for (r.i = 0; r.i < 4; ++r.i) {
            r.j = int(r.rnd().draw(0, 3));
            r.tempnommer5 = r.nommers[std::size_t(r.i)];
            r.nommers[std::size_t(r.i)] = r.nommers[std::size_t(r.j)];
            r.nommers[std::size_t(r.j)] = r.tempnommer5;
        }
        // The asked place: 0 thousands, 1 hundreds, 2 tens.
        r.tempnommer5 = double(r.rnd().draw(0, 2));
        const int p = int(r.tempnommer5);
        const double d = r.nommers[std::size_t(p)];

        const std::string prefix = Bilingual{"Wat is die waarde van die nommer in blou in die syfer ",
                                             "What is the value of the digit in blue in the number "}
                                       .in(r.taal);
        r.vraagsin = prefix;
        for (double n : r.nommers) r.vraagsin += digits(n);
        static const char* const kTimes[] = {" x 1000", " x 100", " x 10"};
        r.leidraadstring = (Bilingual{"Wat is ", "What is "} + digits(d) + kTimes[p]).in(r.taal);

        auto field = make_text_field("pagetext", r.inputFormat);
        TextField& tf = *field->text;
        tf.selectable = true;
        field->x = kFieldX;
        field->y = kFieldY;
        field->w = kFieldW;
        field->h = kFieldH;
        tf.text = r.vraagsin;
        tf.sel_begin = int(prefix.size()) + p;
        tf.sel_end = tf.sel_begin + 1;
        tf.auto_size = true;
        tf.multiline = true;
        tf.word_wrap = true;
        r.pagetext = r.add_to_root(std::move(field)).handle();
        r.stage().set_focus(r.pagetext.get());

        static const double kPlace[] = {1000, 100, 10};
        const double right = d * kPlace[p];
        r.santwoord = digits(right);
        // The two other place values, the larger first.
        double others[2];
        int k = 0;
        for (int q = 0; q < 3; ++q)
            if (q != p) others[k++] = d * kPlace[q];
        r.tempnumber5 = others[0];
        r.tempnumber6 = others[1];

        list_tiles(n_.tiles);
        r.tempnommer4 = double(r.rnd().draw(0, 2));
        const double w1 = r.tempnumber5, w2 = r.tempnumber6;
        const double layouts[3][3] = {{right, w1, w2}, {w2, right, w1}, {w1, w2, right}};
        const auto& row = layouts[int(r.tempnommer4)];
        for (std::size_t n = 0; n < 3; ++n) r.numbers1[n]->set_label_text(digits(row[n]));
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef place_value_family = family_of<PlaceValue>();

}  // namespace tapsums
