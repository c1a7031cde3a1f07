// Multiplication word problems: containers of ice cream, ice creams, bags of sweets; and
// the near-answer tiles they share with the daily totals.
#include <cmath>

#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/word_problems/word_problems.h"

namespace tapsums {

// Needs santwoord to hold the new answer before the call. It picks a layout, draws one low and one
// high wrong number around the answer, and keeps all of them in the shared root fields before
// writing the tiles.
void NearAnswerChoices(AppRoot& r) {
    r.numbers1 = {r.placed("snumber1").handle(), r.placed("snumber2").handle(), r.placed("snumber3").handle()};
    const int layout = int(r.rnd().draw(0, 2));
    // A string answer must start with a whole number, since std::stoll throws otherwise. A double
    // is rounded to the nearest whole number, and if santwoord holds neither type the answer
    // counts as 0.
    long long a = 0;
    if (auto* s = std::get_if<std::string>(&r.santwoord)) a = std::stoll(*s);
    else if (auto* d = std::get_if<double>(&r.santwoord)) a = std::llround(*d);
    // L is a-2..a+1 and H a+1..a+4; L never the answer, H never L (and always above a).
    auto draw_low = [&] { return round_half_up(double(a) + 1 - 3 * r.rnd().next()); };
    auto draw_high = [&] { return round_half_up(double(a) + 1 + 3 * r.rnd().next()); };
    // With an answer of 28, low starts in 26..29 and is redrawn while it is 28, and high starts in
    // 29..32. Both ranges contain 29, so high is redrawn when the two meet there.
    long long low = draw_low(), high = draw_high();
    while (low == a) low = draw_low();
    while (high == low) high = draw_high();
    r.tempnommer4 = layout;
    r.tempnumber3 = double(a);
    r.tempnumber5 = double(low);
    r.tempnumber6 = double(high);

    const std::string right = std::to_string(a), l = std::to_string(low), h = std::to_string(high);
    // Each row is a layout and each column a tile, with the right answer on the diagonal, so the
    // layout number is also the index of the right tile. For 28 with 27 and 30, layout 1 reads 30,
    // 28, 27.
    const std::string* texts[3][3] = {{&right, &l, &h}, {&h, &right, &l}, {&l, &h, &right}};
    for (int k = 0; k < 3; ++k) r.numbers1[std::size_t(k)]->set_label_text(*texts[layout][k]);
}

namespace {

class MultiplicationWords : public SingleQuestion {
public:
    MultiplicationWords(AppRoot& root, const ScreenRow& row) : SingleQuestion(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        int amount = 0, count = 0;
        // Two different factors from 1 to 11 give products from 2 (1 X 2) to 110 (10 X 11), never
        // a square of one factor.
        do {
            amount = int(r.rnd().draw(1, 11));
            count = int(r.rnd().draw(1, 11));
        } while (amount == count);
        const int story = int(r.rnd().draw(0, 2));  // 0 containers, 1 ice creams, 2 bags of sweets
        r.tempnommer1 = amount;
        r.tempnommer2 = count;
        r.tempnommer5 = story;

        const std::string x = std::to_string(amount), n = std::to_string(count);
        // The stories put the numbers in the middle of the sentence, so each language builds its
        // whole sentence.
        const bool af = r.taal == 0;
        std::string question, first_line;
        switch (story) {
            case 0:
                question = af ? "As 1 bak roomys " + x + " kilogram weeg. Hoeveel kilogram sal " + n + " bakke roomys weeg?"
                              : "If 1 container of icecream weighs " + x + " kilogram. How many kilograms will " + n +
                                    " containers weigh?";
                first_line = af ? " 1 Bak roomys weeg " + x + " en daar is " + n + " bakke. "
                                : " 1 Container if icecream weighs " + x + " and there is " + n + " containers. ";
                break;
            case 1:
                question = af ? "As 1 roomys R" + x + " kos. Hoeveel sal " + n + " roomyse kos?"
                              : "If 1 icecream costs R" + x + " . How much will " + n + " icecreams cost?";
                first_line = af ? " 1 Roomys kos R" + x + " en ons koop " + n + " roomyse. "
                                : " 1 Icecream costs R" + x + " and we buy " + n + " icecreams. ";
                break;
            default:
                question = af ? "As 1 pak lekkers " + x + " lekkers in het. Hoeveel lekkers sal " + n + " pakke he?"
                              : "If 1 bag of sweets has " + x + " sweets. How much sweets will be in " + n + " bags?";
                first_line = af ? " 1 Pak lekkers het " + x + " lekkers in en ons het " + n + " pakke. "
                                : " 1 bag of sweets has " + x + " sweets and we have " + n + " bags. ";
                break;
        }
        r.vraagsin = question;
        r.placed("boodskap").set_label_text(question);
        r.leidraadstring = first_line + "\n" + pick("Dus ", "Thus ") + x + " X " + n + " = ??";
        // Stored as text, which NearAnswerChoices() parses back into a number. It has to be set
        // first, or the tiles would be built around the previous answer.
        r.santwoord = std::to_string(amount * count);
        NearAnswerChoices(r);
        cycle_.attach();
    }
};

}  // namespace

std::unique_ptr<Exercise> make_multiplication_words(const ScreenRow& row, AppRoot& root) {
    return std::make_unique<MultiplicationWords>(root, row);
}

}  // namespace tapsums
