// Minutes to hours (answered by a duration in words) or a duration in words to minutes
// (answered by a number, which the tile's digits match by value). Every text comes from
// the fixed tables below.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "shell/app_root.h"

namespace tapsums {

namespace {

// Minutes to hours, by case 1..6: the right words, then the wrong words for coin 0 and 1.
struct ToHours {
    int minutes;
    Bilingual right, wrong0, wrong1;
};
const ToHours kToHours[] = {
    {60, {"Een uur", "One Hour"}, {"Drie Kwart uur", "Three Quarter Hour"}, {"Halfuur", "Half Hour"}},
    {120, {"Twee uur", "Two hours"}, {"Een en 'n Halwe uur", "One and a half Hour"}, {"Een uur", "One Hour"}},
    {30, {"Half uur", "Half Hour"}, {"Kwart uur", "Quarter Hour"}, {"DrieKwart uur", "Three Quarter Hour"}},
    {45, {"DrieKwart uur", "Three Quarter Hour"}, {"Half uur", "Half Hour"}, {"Kwart uur", "Quarter Hour"}},
    {15, {"Kwart uur", "Quarter Hour"}, {"Half uur", "Half hour"}, {"DrieKwart uur", "Three Quarter Hour"}},
    {90, {"Een en 'n Halwe uur", "One and a half hour"}, {"Half uur", "Half Hour"}, {"Twee ure ", "Two Hours "}},
};

// Hours to minutes, by case 1..6: the words in the question, then the wrong tile texts
// for coin 0 and 1 (the same in both languages).
struct ToMinutes {
    int minutes;
    Bilingual words;
    const char* wrong0;
    const char* wrong1;
};
const ToMinutes kToMinutes[] = {
    {60, {"Een uur", "One Hour"}, "45", "30"},
    {120, {"'n Twee uur", "Two Hours"}, "90", "60"},
    {30, {"'n Half uur", "a Half hour"}, "15", "45"},
    {45, {"'n DrieKwart uur", "a Three Quarter hour"}, "30", "15"},
    {15, {"'n Kwart uur", "a Quarter Hour"}, "30", "45"},
    {90, {"Een en 'n Halwe uur", "One and a half hour"}, "30", "120 "},
};

using TimeConversionSlots = QuestionAnd<kTextTiles, 2>;

class TimeConversion : public SingleQuestionOn<TimeConversionSlots> {
public:
    TimeConversion(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        r.tempnommer3 = double(r.rnd().draw(0, 1));  // direction
        r.tempnommer1 = double(r.rnd().draw(1, 5));  // case
        r.tempnommer2 = double(r.rnd().draw(0, 1));  // tile coin
        const auto c = std::size_t(r.tempnommer1) - 1;
        const bool coin1 = r.tempnommer2 == 1;
        Element& tile1 = n_.tiles[0];
        Element& tile2 = n_.tiles[1];

        if (r.tempnommer3 == 0) {
            const ToHours& row = kToHours[c];
            const std::string right = row.right.in(r.taal);
            tile1.set_label_text(coin1 ? row.wrong1.in(r.taal) : right);
            tile2.set_label_text(coin1 ? right : row.wrong0.in(r.taal));
            r.santwoord = right;
            r.tempstring4 = std::to_string(row.minutes);
            write(n_.question, Bilingual{"Wat is ", "What is "} + r.tempstring4 +
                                   Bilingual{" Minute in ure ", " Minutes in Hours? "});
        } else {
            const ToMinutes& row = kToMinutes[c];
            const std::string right = std::to_string(row.minutes);
            tile1.set_label_text(coin1 ? right : row.wrong0);
            tile2.set_label_text(coin1 ? row.wrong1 : right);
            r.santwoord = double(row.minutes);
            r.tempstring4 = row.words.in(r.taal);
            write(n_.question,
                  Bilingual{"Hoeveel is ", "How much is "} + row.words + Bilingual{" in Minute? ", " in Minutes?"});
        }

        list_tiles(n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef time_conversion_family = family_of<TimeConversion>();

}  // namespace tapsums
