// Guided column addition of two four-digit numbers: for each column its whole sum, and for
// each of the first three columns then the carry into the next one.
#include "exercises/column_sums/column_steps.h"
#include "exercises/families.h"

namespace tapsums {

namespace {

const Bilingual kInstruction[ColumnSteps::kSteps] = {
    {"Doen asseblief die OptelSom. Gee die regte antwoord vir die eerste groen blokkie onder die lyn.",
     "Please do the following addition sum. What is the answer for the first green block under the line?"},
    {"Hoeveel dra ons oor na die twee syfer.", "How much do we carry over to the second digit?"},
    {"Gee die regte antwoord vir die tweede groen blokkie onder die lyn.",
     "Please give the correct answer for the second green block under the line."},
    {"Hoeveel dra ons oor na die derde syfer?", "How much do we carryover to the third digit?"},
    {"Gee die regte antwoord vir die derde groen blokkie onder die lyn.",
     "Please give the correct answer for the third block underneath the line."},
    {"Hoeveel dra ons oor na die vierde syfer.", "How much do we carryover to the fourth digit?"},
    {"Gee die regte antwoord vir die vierde groen blokkie onder die lyn.",
     "Please give the correct answer for the fourth green block underneath the line."},
};

class ColumnAddition : public ColumnSteps {
public:
    ColumnAddition(const ScreenRow& row, AppRoot& root)
        : ColumnSteps(root, row.instance, 1000) {}

private:
    void draw_sum() override {
        AppRoot& r = root_;
        for (double* d : {&r.tempnommer1, &r.tempnommer2, &r.tempnommer3, &r.tempnommer4, &r.tempnumber1,
                          &r.tempnumber2, &r.tempnumber3, &r.tempnumber4})
            *d = double(r.rnd().draw(1, 8));
    }

    // The column's addends as the hint names them: the carry into it (from the tens on),
    // then the lower digit, then the upper one.
    std::string addends(int col) {
        std::string s;
        if (col > 0) s = root_.carry[std::size_t(col - 1)]->label_text() + " + ";
        return s + std::to_string(value(root_.stnumber, col)) + " + " + std::to_string(value(root_.ssnumber, col));
    }

    void begin(int s) override {
        AppRoot& r = root_;
        const int col = s / 2;
        if (s % 2 == 0) {
            // The column's sum.
            if (col > 0) {
                done(r.carry, col - 1);
                done(r.sanumber, col - 1);
            }
            ask(r.sanumber, col);
            say(kInstruction[s]);
            set_answer((col > 0 ? value(r.carry, col - 1) : 0) + value(r.stnumber, col) + value(r.ssnumber, col));
            hint(root_, Bilingual{"Wat is ", "What is "} + addends(col) + " =??");
        } else {
            // The carry into the next column; the column's digit goes into its answer box.
            const int p = previous();
            ask(r.carry, col);
            show(r.sanumber, col, p < 10 ? p : p - 10);
            say(kInstruction[s]);
            set_answer(p >= 10 ? 1 : 0);
            // The carry is 1 from a column sum of 10 on, so the hint asks ">9".
            const std::string h = "Is " + addends(col) + " >9?";
            hint(root_, {h, h});
        }
    }

    void confirm_carry(int s) override { show(root_.carry, s / 2, previous()); }
};

}  // namespace

const FamilyDef column_addition_family = family_of<ColumnAddition>();

}  // namespace tapsums
