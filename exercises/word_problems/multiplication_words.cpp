// Multiplication word problems: containers of ice cream, ice creams, bags of sweets; and
// the near-answer tiles they share with the daily totals.
#include <cmath>

#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/word_problems/word_problems.h"

namespace tapsums {

void NearAnswerChoices(AppRoot& r, const SlotRow& tiles) {
    r.numbers1 = tiles.handles();
    const int layout = int(r.rnd().draw(0, 2));
    long long a = 0;
    if (auto* s = std::get_if<std::string>(&r.santwoord)) a = std::stoll(*s);
    else if (auto* d = std::get_if<double>(&r.santwoord)) a = std::llround(*d);
    // L is a-2..a+1 and H a+1..a+4; L never the answer, H never L (and always above a).
    auto draw_low = [&] { return round_half_up(double(a) + 1 - 3 * r.rnd().next()); };
    auto draw_high = [&] { return round_half_up(double(a) + 1 + 3 * r.rnd().next()); };
    long long low = draw_low(), high = draw_high();
    while (low == a) low = draw_low();
    while (high == low) high = draw_high();
    r.tempnommer4 = layout;
    r.tempnumber3 = double(a);
    r.tempnumber5 = double(low);
    r.tempnumber6 = double(high);

    const std::string right = std::to_string(a), l = std::to_string(low), h = std::to_string(high);
    const std::string* texts[3][3] = {{&right, &l, &h}, {&h, &right, &l}, {&l, &h, &right}};
    for (int k = 0; k < 3; ++k) r.numbers1[std::size_t(k)]->set_label_text(*texts[layout][k]);
}

namespace {

// A story: its question and the first line of its hint, each in three pieces around the
// amount of one (x) and the count (n).
struct Story {
    Bilingual question[3];
    Bilingual first_line[3];
};

// 0 containers of ice cream, 1 ice creams, 2 bags of sweets.
const Story kStories[3] = {
    {{{"As 1 bak roomys ", "If 1 container of icecream weighs "},
      {" kilogram weeg. Hoeveel kilogram sal ", " kilogram. How many kilograms will "},
      {" bakke roomys weeg?", " containers weigh?"}},
     {{" 1 Bak roomys weeg ", " 1 Container if icecream weighs "},
      {" en daar is ", " and there is "},
      {" bakke. ", " containers. "}}},
    {{{"As 1 roomys R", "If 1 icecream costs R"}, {" kos. Hoeveel sal ", " . How much will "},
      {" roomyse kos?", " icecreams cost?"}},
     {{" 1 Roomys kos R", " 1 Icecream costs R"}, {" en ons koop ", " and we buy "}, {" roomyse. ", " icecreams. "}}},
    {{{"As 1 pak lekkers ", "If 1 bag of sweets has "},
      {" lekkers in het. Hoeveel lekkers sal ", " sweets. How much sweets will be in "},
      {" pakke he?", " bags?"}},
     {{" 1 Pak lekkers het ", " 1 bag of sweets has "}, {" lekkers in en ons het ", " sweets and we have "},
      {" pakke. ", " bags. "}}},
};

// The question and its tiles over the picture of treats that the screen shows.
struct MultiplicationWordSlots : WordProblemSlots {
    Slot picture{*this, {"treats_picture"}};
};

class MultiplicationWords : public SingleQuestionOn<MultiplicationWordSlots> {
public:
    MultiplicationWords(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        int amount = 0, count = 0;
        do {
            amount = int(r.rnd().draw(1, 11));
            count = int(r.rnd().draw(1, 11));
        } while (amount == count);
        const int story = int(r.rnd().draw(0, 2));
        r.tempnommer1 = amount;
        r.tempnommer2 = count;
        r.tempnommer5 = story;

        const std::string x = std::to_string(amount), n = std::to_string(count);
        const Story& st = kStories[story];
        const Bilingual question = st.question[0] + x + st.question[1] + n + st.question[2];
        const Bilingual first_line = st.first_line[0] + x + st.first_line[1] + n + st.first_line[2];
        r.vraagsin = question.in(r.taal);
        write(n_.question, r.vraagsin);
        r.leidraadstring = (first_line + "\n" + Bilingual{"Dus ", "Thus "} + x + " X " + n + " = ??").in(r.taal);
        r.santwoord = std::to_string(amount * count);
        NearAnswerChoices(r, n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef multiplication_words_family = family_of<MultiplicationWords>();

}  // namespace tapsums
