// Multiples and factors: which of three numbers is not a multiple of N, or not a factor of
// P = a x b. Both give a hint that the help button shows in place of the question.
#include "exercises/families.h"
#include "exercises/common/single_question.h"

namespace tapsums {

namespace {

using OddOneOutSlots = QuestionAnd<kSmallTiles, 3>;

// Which of three numbers is the odd one: the question, its hint, and the tiles.
class OddOneOut : public SingleQuestionOn<OddOneOutSlots> {
protected:
    OddOneOut(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    // Draws each register from 2 to 12, the ends half as likely as the numbers between, all
    // of them again until `holds`.
    template <class Holds>
    void draw_until(std::initializer_list<double*> registers, Holds holds) {
        do
            for (double* d : registers) *d = double(root_.rnd().draw(2, 10));
        while (!holds());
    }

    // Writes the question and the hint, draws the layout, and shows the tiles of that
    // layout; the odd one stands last, in the middle or first.
    void ask(const Bilingual& question, const Bilingual& hint, const double (&layouts)[3][3]) {
        AppRoot& r = root_;
        r.vraagsin = question.in(r.taal);
        r.leidraadstring = hint.in(r.taal);
        r.tempnumber2 = double(r.rnd().draw(0, 2));
        write(n_.question, r.vraagsin);
        static const int kOdd[] = {2, 1, 0};
        const int layout = int(r.tempnumber2);
        list_tiles(n_.tiles);
        for (std::size_t k = 0; k < 3; ++k) n_.tiles[k].set_label_text(digits(layouts[layout][k]));
        r.santwoord = digits(layouts[layout][kOdd[layout]]);
        cycle_.attach();
    }
};

// Which of three numbers is not a multiple of n.
class Multiples : public OddOneOut {
public:
    Multiples(const ScreenRow& row, AppRoot& root) : OddOneOut(row, root) {}

    void generate() override {
        AppRoot& r = root_;
        draw_until({&r.tempnommer1, &r.tempnommer2, &r.tempnommer3}, [&r] { return r.tempnommer2 != r.tempnommer3; });
        const double n = r.tempnommer1, a = r.tempnommer2, b = r.tempnommer3;
        // The odd one out is one off a multiple, so never a multiple itself.
        const double layouts[3][3] = {{n * a, n * b, n * a + 1}, {n * a, n * b + 1, n * b}, {n * b - 1, n * b, n * a}};
        ask(Bilingual{"Watter getal is nie 'n veelvoud van ", "Which number is not a multiple of "} + digits(n) +
                Bilingual{" nie?", " ?"},
            Bilingual{"Watter getal kan deur ", "Which number can divide by "} + digits(n) +
                Bilingual{" deel met 'n res?", " with a remainder?"},
            layouts);
    }
};

// Which of three numbers is not a factor of p = a x b.
class Factors : public OddOneOut {
public:
    Factors(const ScreenRow& row, AppRoot& root) : OddOneOut(row, root) {}

    void generate() override {
        AppRoot& r = root_;
        draw_until({&r.tempnommer1, &r.tempnommer2}, [&r] { return r.tempnommer1 != r.tempnommer2; });
        const auto product = static_cast<long long>(r.tempnommer1) * static_cast<long long>(r.tempnommer2);
        // Redrawn while it divides the product; every product leaves at least three numbers
        // of 2..12 that do not divide it, so this ends.
        draw_until({&r.tempnommer3}, [&] { return product % static_cast<long long>(r.tempnommer3) != 0; });
        r.tempnommer4 = double(product);
        const double a = r.tempnommer1, b = r.tempnommer2, c = r.tempnommer3, p = r.tempnommer4;
        const double layouts[3][3] = {{a, b, c}, {a, c, b}, {c, b, a}};
        ask(Bilingual{"Watter getal is nie 'n faktor van ", "Which number is not a factor of "} + digits(p) +
                Bilingual{" nie?", " ?"},
            Bilingual{"Watter getal kan ", "Which number can "} + digits(p) +
                Bilingual{" deur deel met 'n res?", " divide by with a remainder?"},
            layouts);
    }
};

}  // namespace

const FamilyDef multiples_family = family_of<Multiples>();
const FamilyDef factors_family = family_of<Factors>();

}  // namespace tapsums
