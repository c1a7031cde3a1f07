// Which of two four-digit numbers is more: the question names both in digits, the two
// wide tiles show them in words, and the tile with the bigger one is right.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/measurement/words.h"

namespace tapsums {

namespace {

using BiggerNumberSlots = QuestionAnd<kWordTiles, 2>;

class BiggerNumber : public SingleQuestionOn<BiggerNumberSlots> {
public:
    BiggerNumber(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        // Four digits 1..9, the first three different from one another.
        int a, b, c, d;
        do {
            a = int(r.rnd().draw(1, 8));
            b = int(r.rnd().draw(1, 8));
            c = int(r.rnd().draw(1, 8));
            d = int(r.rnd().draw(1, 8));
        } while (a == b || a == c || b == c);
        r.tempnumber3 = a;
        r.tempnumber4 = b;
        r.tempnumber5 = c;
        r.tempnumber6 = d;
        r.tempnumber7 = int(r.rnd().draw(0, 1));
        // k = 0 swaps the hundreds and tens digits, k = 1 the thousands and hundreds.
        const int A = r.tempnumber7 == 0 ? a * 1000 + b * 100 + c * 10 + d : a * 1000 + c * 100 + b * 10 + d;
        const int B = r.tempnumber7 == 0 ? a * 1000 + c * 100 + b * 10 + d : b * 1000 + a * 100 + c * 10 + d;
        r.tempnumber1 = A;
        r.tempnumber2 = B;

        write(n_.question, Bilingual{"Watter een is meer ", "Which one is more "} + std::to_string(A) +
                               Bilingual{" of ", " or "} + std::to_string(B));
        const std::string words_a = ConvertNumberToString10000(r, A);
        const std::string words_b = ConvertNumberToString10000(r, B);
        r.santwoord = A > B ? words_a : words_b;

        list_tiles(n_.tiles);
        n_.tiles[1].set_label_text(words_a);
        n_.tiles[0].set_label_text(words_b);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef bigger_number_family = family_of<BiggerNumber>();

}  // namespace tapsums
