// Multiples and factors: which of three numbers is not a multiple of N, or not a factor of
// P = a x b. Both give a hint that the help button shows in place of the question.
#include "exercises/families.h"
#include "exercises/common/single_question.h"

namespace tapsums {

namespace {

// A whole number from 2 to 12, the ends half as likely as the numbers between.
double two_to_twelve(AppRoot& r) { return double(r.rnd().draw(2, 10)); }

struct OddOneOutSlots : QuestionSlots {
    OddOneOutSlots() : QuestionSlots(kSmallTiles, 3) {}
};

class Multiples : public SingleQuestion {
public:
    using Names = OddOneOutSlots;
    Multiples(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::Plain) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = two_to_twelve(r);
            r.tempnommer2 = two_to_twelve(r);
            r.tempnommer3 = two_to_twelve(r);
        } while (r.tempnommer2 == r.tempnommer3);
        const double n = r.tempnommer1, a = r.tempnommer2, b = r.tempnommer3;
        r.vraagsin = (Bilingual{"Watter getal is nie 'n veelvoud van ", "Which number is not a multiple of "} +
                      digits(n) + Bilingual{" nie?", " ?"})
                         .in(r.taal);
        r.leidraadstring = (Bilingual{"Watter getal kan deur ", "Which number can divide by "} + digits(n) +
                            Bilingual{" deel met 'n res?", " with a remainder?"})
                               .in(r.taal);
        r.tempnumber2 = double(r.rnd().draw(0, 2));
        write(n_.question, r.vraagsin);
        // The odd one out is one off a multiple, so never a multiple itself.
        const double tiles[3][3] = {
            {n * a, n * b, n * a + 1}, {n * a, n * b + 1, n * b}, {n * b - 1, n * b, n * a}};
        static const int kOdd[] = {2, 1, 0};
        const int layout = int(r.tempnumber2);
        list_tiles(n_.tiles);
        for (std::size_t k = 0; k < 3; ++k) r.numbers1[k]->set_label_text(digits(tiles[layout][k]));
        r.santwoord = digits(tiles[layout][kOdd[layout]]);
        cycle_.attach();
    }

private:
    OddOneOutSlots n_;
};

class Factors : public SingleQuestion {
public:
    using Names = OddOneOutSlots;
    Factors(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::Plain) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        do {
            r.tempnommer1 = two_to_twelve(r);
            r.tempnommer2 = two_to_twelve(r);
        } while (r.tempnommer1 == r.tempnommer2);
        const auto product = static_cast<long long>(r.tempnommer1) * static_cast<long long>(r.tempnommer2);
        // Redrawn while it divides the product; every product leaves at least three numbers
        // of 2..12 that do not divide it, so this ends.
        do {
            r.tempnommer3 = two_to_twelve(r);
        } while (product % static_cast<long long>(r.tempnommer3) == 0);
        r.tempnommer4 = double(product);
        const double a = r.tempnommer1, b = r.tempnommer2, c = r.tempnommer3, p = r.tempnommer4;
        r.vraagsin = (Bilingual{"Watter getal is nie 'n faktor van ", "Which number is not a factor of "} + digits(p) +
                      Bilingual{" nie?", " ?"})
                         .in(r.taal);
        r.leidraadstring = (Bilingual{"Watter getal kan ", "Which number can "} + digits(p) +
                            Bilingual{" deur deel met 'n res?", " divide by with a remainder?"})
                               .in(r.taal);
        r.tempnumber2 = double(r.rnd().draw(0, 2));
        write(n_.question, r.vraagsin);
        const double tiles[3][3] = {{a, b, c}, {a, c, b}, {c, b, a}};
        const int layout = int(r.tempnumber2);
        list_tiles(n_.tiles);
        for (std::size_t k = 0; k < 3; ++k) r.numbers1[k]->set_label_text(digits(tiles[layout][k]));
        r.santwoord = digits(c);
        cycle_.attach();
    }

private:
    OddOneOutSlots n_;
};

}  // namespace

const FamilyDef multiples_family = family_of<Multiples>();
const FamilyDef factors_family = family_of<Factors>();

}  // namespace tapsums
