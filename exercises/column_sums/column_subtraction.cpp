// Guided column subtraction of two four-digit numbers: for each of the first three columns
// whether it borrows ("1" or "0"), then its difference digit; for the thousands only the
// difference. A borrow puts "10" into the carry box and shows the next upper digit one less.
#include "exercises/column_sums/column_steps.h"
#include "exercises/families.h"

namespace tapsums {

namespace {

const Bilingual kInstruction[ColumnSteps::kSteps] = {
    {"Doen asseblief die MinusSom. Hoeveel leen ons by die twee groen blokkie?",
     "Pleae do the subtraction sum. How much do we borrow from the second digit?"},
    {"Wat is die antwoord in blok 1 onder die lyn?", "What is the answer in block 1 underneath the line?"},
    {"Hoeveel leen ons by die derde groen blokkie?", "How much do we borrow from the third digit?"},
    {"Wat is die antwoord in blok 2 onder die lyn?", "What is the answer underneath the line in block 2?"},
    {"Hoeveel leen ons by die vierde syfer?", "How much do we borrow from the fourth digit?"},
    {"Wat is die antwoord in blok 3 onder die lyn?", "What is the answer in block 3 underneath the line?"},
    {"Gee die regte antwoord vir die vierde groen blokkie onder die lyn?",
     "Please give the correct answer in the fourth green block underneath the line?"},
};

class ColumnSubtraction : public ColumnSteps {
public:
    ColumnSubtraction(const ScreenRow& row, AppRoot& root)
        : ColumnSteps(root, row.instance, 2000) {}

private:
    void draw_sum() override {
        AppRoot& r = root_;
        Random& rnd = r.rnd();
        r.tempnommer1 = double(rnd.draw(1, 8));
        r.tempnommer2 = double(rnd.draw(1, 8));
        r.tempnommer3 = double(rnd.draw(1, 8));
        // No lower thousands digit from 1 up lies below an upper one of 1, so the upper
        // thousands digit is drawn again until it is at least 2.
        do r.tempnommer4 = double(rnd.draw(1, 8));
        while (r.tempnommer4 == 1);
        r.tempnumber1 = double(rnd.draw(1, 8));
        r.tempnumber2 = double(rnd.draw(1, 8));
        r.tempnumber3 = double(rnd.draw(1, 8));
        do r.tempnumber4 = double(rnd.draw(1, 7));
        while (r.tempnumber4 >= r.tempnommer4);
    }

    std::string upper(int col) { return std::to_string(value(root_.ssnumber, col)); }
    std::string lower(int col) { return std::to_string(value(root_.stnumber, col)); }

    void begin(int s) override {
        AppRoot& r = root_;
        const int col = s / 2;
        if (s == kSteps - 1) {
            // The thousands difference.
            done(r.carry, col - 1);
            done(r.sanumber, col - 1);
            ask(r.sanumber, col);
            say(kInstruction[s]);
            set_answer(value(r.ssnumber, col) - value(r.stnumber, col));
            hint(root_, Bilingual{"Wat is ", "What is "} + upper(col) + " - " + lower(col) + " =??");
        } else if (s % 2 == 0) {
            // Does the column borrow?
            if (col > 0) {
                done(r.carry, col - 1);
                done(r.sanumber, col - 1);
            }
            ask(r.carry, col);
            ask(r.sanumber, col);
            say(kInstruction[s]);
            set_answer(value(r.ssnumber, col) < value(r.stnumber, col) ? 1 : 0);
            // Equal digits borrow nothing, so the hint asks ">=0".
            const std::string h = "Is " + upper(col) + " - " + lower(col) + " >=0??";
            hint(root_, {h, h});
        } else {
            // The column's difference, after the borrow is written and the next upper
            // digit shown one less.
            const int borrowed = previous();
            show(r.carry, col, borrowed == 1 ? "10" : "0");
            show(r.ssnumber, col + 1, value(r.ssnumber, col + 1) - borrowed);
            say(kInstruction[s]);
            set_answer(value(r.carry, col) + value(r.ssnumber, col) - value(r.stnumber, col));
            hint(root_, Bilingual{"Wat is ", "What is "} + r.carry[std::size_t(col)]->label_text() + " + " +
                            upper(col) + " - " + lower(col) + " =??");
        }
    }

    void confirm_carry(int s) override { show(root_.sanumber, s / 2, previous()); }
};

}  // namespace

const FamilyDef column_subtraction_family = family_of<ColumnSubtraction>();

}  // namespace tapsums
