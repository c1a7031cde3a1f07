// What the single-question exercises share: an instance bound to its screen's handler name
// and to one answer-cycle variant, what most of them reach (the question panel and a row
// of answer tiles), and small helpers for writing tiles and texts.
#pragma once

#include <string>
#include <vector>

#include "exercises/common/answer_cycle.h"
#include "exercises/common/answers.h"
#include "exercises/common/tiles.h"
#include "shell/app_root.h"

namespace tapsums {

// The question panel and the first `count` tiles of a row, as answer tiles.
struct QuestionSlots : Slots {
    QuestionSlots(const std::vector<std::string>& tile_names, std::size_t count)
        : tiles(*this, tile_names, Role::AnswerTile, count) {}
    Slot question{*this, kQuestionPanel};
    SlotRow tiles;
};

// The same for the first N of the row `Tiles`.
template <const std::vector<std::string>& Tiles, std::size_t N>
struct QuestionAnd : QuestionSlots {
    QuestionAnd() : QuestionSlots(Tiles, N) {}
};

class SingleQuestion : public Exercise {
protected:
    // The answer handler is the instance name with "numberclick"; it asks the next
    // question with this instance's own generator.
    SingleQuestion(AppRoot& root, const ScreenRow& row, CycleVariant v)
        : SingleQuestion(root, v, row.instance + "numberclick") {}
    // An instance whose handler bears another name.
    SingleQuestion(AppRoot& root, CycleVariant v, std::string handler_name)
        : root_(root), cycle_(root, v, std::move(handler_name), [this] { generate(); }) {}

    // A whole number as its plain decimal digits (a minus sign where negative).
    static std::string digits(double v) { return shortest_decimal(v); }
    void write(const Slot& element, const std::string& text) { element->set_label_text(text); }
    void write(const Slot& element, const Bilingual& text) { write(element, text.in(root_.taal)); }
    // Sets numbers1 to these tiles, in this order.
    void list_tiles(const SlotRow& tiles) { root_.numbers1 = tiles.handles(); }

    AppRoot& root_;
    AnswerCycle cycle_;
};

// A single question whose screens reach what the slot set S declares.
template <class S>
class SingleQuestionOn : public SingleQuestion {
public:
    using Names = S;
    Slots* slots() override { return &n_; }

protected:
    using SingleQuestion::SingleQuestion;

    S n_;
};

}  // namespace tapsums
