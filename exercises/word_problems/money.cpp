// Money problems: the change from R20 for two items, or the profit on items sold.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/word_problems/word_problems.h"

namespace tapsums {

namespace {

// The question and its tiles over the picture of money that the screen shows.
struct MoneySlots : WordProblemSlots {
    Slot picture{*this, {"money_picture"}};
};

class Money : public SingleQuestionOn<MoneySlots> {
public:
    Money(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        int higher = 0, lower = 0, count = 0;
        // The higher price always above the lower one; the count is drawn with them.
        auto draw_values = [&] {
            do {
                higher = int(r.rnd().draw(1, 11));
                lower = int(r.rnd().draw(1, 11));
                count = int(r.rnd().draw(1, 11));
            } while (higher <= lower);
        };
        draw_values();
        const int story = int(r.rnd().draw(0, 1));  // 0 change, 1 profit
        // Change from R20 can't be negative: two prices over R20 are drawn again.
        if (story == 0)
            while (higher + lower > 20) draw_values();
        r.tempnommer1 = higher;
        r.tempnommer2 = lower;
        r.tempnommer6 = count;
        r.tempnommer3 = story;

        const std::string lo = std::to_string(lower), hi = std::to_string(higher), n = std::to_string(count);
        Bilingual question, hint;
        int answer = 0;
        if (story == 0) {
            question = Bilingual{"Karabo koop 'n item vir R ", "Karabo buys an item for R "} + lo +
                       Bilingual{" en koop 'n nog item vir R ", " and he buys another item for R "} + hi +
                       Bilingual{" en betaal met ' n R20. Hoeveel kleingeld kry hy?",
                                 " and He pays with a R20. How much change does he get?"};
            hint = Bilingual{" Wat is  20 - ", " What is  20 - "} + lo + " - " + hi + "=??";
            answer = 20 - lower - higher;
        } else {
            question = Bilingual{"Lindiwe koop 'n item vir R ", "Lindiwe buys an item for R "} + lo +
                       Bilingual{" en verkoop dieselfde item vir R ", " and she sells the same item for R "} + hi +
                       Bilingual{". Hoeveel wins maak sy as sy ", ". How much profit does she make if she sells "} + n +
                       Bilingual{" items verkoop?", " items?"};
            hint = Bilingual{" Wat is  ", " What is  "} + n + "x(" + hi + " - " + lo + ")=??";
            answer = (higher - lower) * count;
        }
        write(n_.question, question);
        r.leidraadstring = hint.in(r.taal);
        r.santwoord = std::to_string(answer);

        list_tiles(n_.tiles);
        const std::string right = std::to_string(answer), w1 = std::to_string((higher - 2) * 2),
                          w2 = std::to_string((higher + 2) * 2);
        const int layout = int(r.rnd().draw(0, 2));
        r.tempnommer4 = layout;
        const std::string* texts[3][3] = {{&right, &w1, &w2}, {&w1, &right, &w2}, {&w2, &w1, &right}};
        for (int k = 0; k < 3; ++k) r.numbers1[std::size_t(k)]->set_label_text(*texts[layout][k]);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef money_family = family_of<Money>();

}  // namespace tapsums
