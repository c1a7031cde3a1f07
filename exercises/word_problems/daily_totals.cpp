// Daily totals: four days' amounts in a table and the total over the first two, three or
// four days, answered on near-answer tiles.
#include <stdexcept>

#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/word_problems/word_problems.h"

namespace tapsums {

namespace {

// Draws four amounts, shows them in a table and asks for the sum of the first two, three or four.
// generate() also draws a story and a span, and that one pair picks the question, the hint and the
// number of amounts in the total, so the three agree. The numbers, texts and answer go into fields
// of the shared AppRoot, from which NearAnswerChoices takes the answer to fill the tiles. Order
// matters: the cells are filled before the hint is built, and the answer is stored before the
// tiles are dealt.
const Bilingual kDays[4] = {{"Maandag", "Monday"}, {"Dinsdag", "Tuesday"}, {"Woensdag", "Wednesday"},
                            {"Donderdag", "Thursday"}};

// story: 0 Lindiwe's sweets, 1 Karabo's books, 2 Tiaan's marbles; span: the last day
// counted, 0 Tuesday, 1 Wednesday, 2 Thursday.
Bilingual question_of(int story, int span) {
    // Column 0 holds a story's opening sentence and columns 1 to 3 the question for span 0 to 2,
    // hence span + 1 in the lookup: story 1 with span 2 joins Karabo's opening to the question up
    // to Thursday.
    static const Bilingual kQuestions[3][4] = {
        {{"Lindiwe eet elke dag lekkers en sy skryf neer wat sy eet. ",
          "Lindiwe eats sweets every day and she writes down what she eats daily. "},
         {"Hoeveel lekkers het Lindiwe Maandag en Dinsdag geeet?",
          "How much sweets did Lindiwe eat on Monday and Tuesday?"},
         {"Hoeveel lekkers het Lindiwe Maandag,Dinsdag en Woensdag geeet?",
          "How much sweets did Lindiwe eat on Monday,Tuesday and Wednesday?"},
         {"Hoeveel lekkers het Lindiwe tot en met Donderdag geeet?", "How much sweets did Lindiwe eat up to Thurday?"}},
        {{"Karabo lees elke dag boeke en hy skryf neer hoeveel hy lees. ",
          "Karabo reads books every day and he writes down how many he reads. "},
         {"Hoeveel boeke het Karabo Maandag en Dinsdag gelees?", "How many books did he read on Monday and Tuesday?"},
         {"Hoeveel boeke het Karabo Maandag,Dinsdag en Woensdag gelees?",
          "How many books did he read on Monday,Tuesday and Wednesday?"},
         {"Hoeveel boeke het Karabo tot en met Donderdag gelees?", "How many books did he read up until Thursday?"}},
        {{"Tiaan speel elke dag albasters en hy skryf neer hoeveel hy wen. ",
          "Tiaan plays marbles every day and he writes down how many He wins every day. "},
         {"Hoeveel albasters het Tiaan Maandag en Dinsdag gewen?", "How many did Tiaan win on Monday and Tuesday?"},
         {"Hoeveel albasters het Tiaan Maandag,Dinsdag en Woensdag gewen?",
          "How many did Tiaan win on up until Wednesday?"},
         {"Hoeveel albasters het Tiaan tot en met Donderdag gewen?", "How many did Tiaan win on up until Thursday?"}},
    };
    return kQuestions[story][0] + kQuestions[story][span + 1];
}

// v: the texts of the value cells, Monday to Thursday. The Afrikaans hint is one sentence
// for every story; the English ones are worded story by story.
Bilingual hint_of(int story, int span, const std::string (&v)[4]) {
    std::string sum = v[0];
    for (int k = 1; k <= span + 1; ++k) sum += " + " + v[k];
    sum += " = ??";
    const std::string &a = v[0], &b = v[1], &c = v[2], &d = v[3];

    static const char* const kWho[3] = {"Lindiwe", "Karabo", "Tiaan"};
    static const char* const kWhat[3] = {" lekkers geeet.", " boeke gelees.", " albasters gewen."};
    std::string af = std::string(kWho[story]) + " het Maandag " + a + " en Dinsdag " + b;
    // Wednesday is named for spans 1 and 2, Thursday for span 2 only, so the sentence names
    // exactly the days that are in the sum.
    if (span >= 1) af += " en Woensdag " + c;
    if (span == 2) af += " en donderdag " + d;
    af += kWhat[story];
    af += (story == 0 ? " \nDus " : " Dus ") + sum;

    std::string h;
    // Three spans to a story number the cases 0 to 8: story 1 with span 2 is 5, Karabo up to
    // Thursday. The default stands for 8, Tiaan up to Thursday, as long as story and span both
    // stay within 0 to 2.
    switch (story * 3 + span) {
        case 0: h = "Lindiwe ate " + a + " sweets on Monday and " + b + " sweets on Tuesday. \nThus "; break;
        case 1:
            h = "Lindiwe ate " + a + " sweets on Monday " + b + " sweets on Tuesday and " + c +
                " sweets on Wednesday. \nThus ";
            break;
        case 2:
            h = "Lindiwe ate " + a + " sweets on Monday " + b + " sweets on Tuesday and " + c + " on Wednesday and " +
                d + " sweets on Thursday. \nThus ";
            break;
        case 3: h = "Karabo reads " + a + " books on Monday and " + b + " books on Tuesday. \n Thus "; break;
        case 4:
            h = "Karabo reads " + a + " books on Monday and " + b + " on Tuesday and " + c + " on Wednesday. \nThus ";
            break;
        case 5:
            h = "Karabo reads " + a + " on Monday and " + b + " on Tuesday and " + c + " on Wednesday and " + d +
                " on Thursday. \nThus ";
            break;
        case 6: h = "Tiaan won " + a + " marbles on Monday and " + b + " marbles on Tuesday.\nThus "; break;
        case 7:
            h = "Tiaan won " + a + " marbles on Monday and " + b + " marbles on Tuesday and " + c +
                " marbles on Wednesday.\nThus ";
            break;
        default:
            h = "Tiaan won " + a + " marbles on Monday and " + b + " on Tuesday and " + c + " on Wednesday and " + d +
                " marbles on Thursday. \nThus ";
            break;
    }
    return {af, h + sum};
}

// The question panel, the tiles, and the table's cells: each day's amount and its caption.
struct DailyTotalsSlots : WordProblemSlots {
    // Declared before the two Parts because members are built in declaration order and both take
    // the table.
    Slot table{*this, {"grafiek"}};
    // Position k must mean the same day here, in days and in kDays, since generate() fills all of
    // them with one counter.
    Parts amounts{table, {"maandag", "dinsdag", "woensdag", "donderdag"}};
    Parts days{table, {"maandag1", "dinsdag1", "woensdag1", "donderdag1"}};
};

class DailyTotals : public SingleQuestionOn<DailyTotalsSlots> {
public:
    DailyTotals(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        int values[4];
        for (int& v : values) v = int(r.rnd().draw(1, 19));
        double* regs[4] = {&r.tempnommer1, &r.tempnommer2, &r.tempnommer3, &r.tempnommer4};
        for (int k = 0; k < 4; ++k) {
            *regs[k] = values[k];
            // The text is made from the int, not from the double just stored: std::to_string would
            // turn a double 7 into "7.000000".
            n_.amounts[std::size_t(k)].set_label_text(std::to_string(values[k]));
            n_.days[std::size_t(k)].set_label_text(kDays[k].in(r.taal));
        }
        const int story = int(r.rnd().draw(0, 2));
        const int span = int(r.rnd().draw(0, 2));
        r.tempnommer5 = story;
        r.tempnommer6 = span;

        r.vraagsin = question_of(story, span).in(r.taal);
        write(n_.question, r.vraagsin);
        std::string shown[4];
        // The hint quotes the cells' own texts, so it repeats what the table shows; this needs the
        // loop above to have filled them.
        for (std::size_t k = 0; k < 4; ++k) shown[k] = n_.amounts[k].label_text();
        r.leidraadstring = hint_of(story, span, shown).in(r.taal);
        int total = 0;
        // The same bound as the sum in hint_of; the two must change together. With 5, 12, 3, 9 and
        // span 1 the total is 20, and Thursday's 9 stays in the table uncounted.
        for (int k = 0; k <= span + 1; ++k) total += values[k];
        r.santwoord = std::to_string(total);
        // Parses santwoord back into a number, so the total has to be stored first. For 20, the
        // wrong tiles come from 18 to 21 without 20, and from 21 to 24.
        NearAnswerChoices(r, n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef daily_totals_family = family_of<DailyTotals>();

}  // namespace tapsums
