// Reading the clock: the face shows a time on the quarter hour (one minute hand and one
// hour hand shown), and three tiles offer it in words with the time a quarter hour later
// and the time an hour later.
#include "exercises/common/cell_states.h"
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/measurement/words.h"

namespace tapsums {

namespace {

// The question panel and three tiles; the shell reaches the clock's hands.
using ClockSlots = QuestionAnd<kTextTiles, 3>;

class Clock : public SingleQuestionOn<ClockSlots> {
public:
    Clock(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::ClockTile) {}

    void generate() override {
        AppRoot& r = root_;
        // Every hand hidden and back at the rotation it had when the screen was entered.
        for (std::size_t k = 0; k < r.klokLangHand.size(); ++k)
            if (Element* hand = r.klokLangHand[k].get()) {
                hand->alpha = kHidden;
                hand->rotation = float(r.klokLangHandRot[k]);
            }
        for (std::size_t k = 0; k < r.klokKortHand.size(); ++k)
            if (Element* hand = r.klokKortHand[k].get()) {
                hand->alpha = kHidden;
                hand->rotation = float(r.klokKortHandRot[k]);
            }
        r.vraagsin = Bilingual{"Wat is die tyd op die horlosie?", "What is the Time on the watch?"}.in(r.taal);

        const int q = int(r.rnd().draw(0, 3));
        const int h = int(r.rnd().draw(0, 11));
        r.tempnommer1 = q;
        r.tempnommer2 = h;
        Element* minute = r.klokLangHand[std::size_t(q)].get();
        Element* hour = r.klokKortHand[std::size_t(h)].get();
        minute->alpha = kActive;
        hour->alpha = kActive;
        // Past the half hour the hour hand stands on its way to the next hour.
        if (q >= 2) hour->rotation = float(r.klokKortHandRot[std::size_t(h)] + 15);
        write(n_.question, r.vraagsin);

        // A quarter hour later: quarter to h is followed by h + 1 o'clock; an hour later
        // after eleven is twelve (hour 0). The right time is asked last, so that it stays
        // in the converter's register.
        const std::string next_quarter = q < 3 ? ConvertNumberToTime(r, q + 1, h) : ConvertNumberToTime(r, 0, (h + 1) % 12);
        const std::string next_hour = ConvertNumberToTime(r, q, (h + 1) % 12);
        const std::string right = ConvertNumberToTime(r, q, h);

        r.tempnommer4 = double(r.rnd().draw(0, 2));
        const std::string* texts[3][3] = {{&next_quarter, &right, &next_hour},
                                          {&right, &next_quarter, &next_hour},
                                          {&next_hour, &next_quarter, &right}};
        const auto& row = texts[int(r.tempnommer4)];
        for (std::size_t k = 0; k < 3; ++k) n_.tiles[k].set_label_text(*row[k]);
        r.santwoord = right;
        list_tiles(n_.tiles);
        cycle_.attach();
    }
};

}  // namespace

const FamilyDef clock_family = family_of<Clock>();

}  // namespace tapsums
