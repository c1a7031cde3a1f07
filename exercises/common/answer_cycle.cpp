#include "exercises/common/answer_cycle.h"

#include "exercises/common/answers.h"
#include "exercises/common/cell_states.h"

namespace tapsums {

AnswerCycle::AnswerCycle(AppRoot& root, CycleVariant v, std::string handler_name, std::function<void()> next)
    : root_(root), v_(v), name_(std::move(handler_name)), next_(std::move(next)) {}

void AnswerCycle::attach() {
    tapsums::attach(root_.numbers1, name_, [this](Element& e) { on_tap(e); });
}

Element* AnswerCycle::match(Element& tapped, int& position) const {
    // These two variants compare the element itself, so tiles with equal texts stay distinct and
    // position is that of the tapped tile.
    const bool by_tile = v_ == CycleVariant::ShapeTile || v_ == CycleVariant::ClockTile;
    if (!by_tile) return match_by_text(root_.numbers1, tapped, position);
    for (std::size_t k = 0; k < root_.numbers1.size(); ++k) {
        if (root_.numbers1[k].get() == &tapped) {
            position = int(k);
            return &tapped;
        }
    }
    return nullptr;
}

bool AnswerCycle::right(const Element& matched, int position) const {
    switch (v_) {
        case CycleVariant::NumberAnswer:
            // The number is compared as text, so an answer of 7.0 matches the label "7". An unset
            // antwoord1 is never right.
            return root_.antwoord1 && shortest_decimal(*root_.antwoord1) == matched.label_text();
        // Positions count from 0, so an answer of 2 means the third tile; an unset antwoord1
        // equals no position.
        case CycleVariant::ShapeTile: return root_.antwoord1 == double(position);
        default: return answer_equals(root_.santwoord, matched.label_text());
    }
}

void AnswerCycle::on_tap(Element& tapped) {
    int position = -1;
    Element* matched = match(tapped, position);
    if (!matched) return;
    Handle tile = tapped.handle();
    if (right(*matched, position)) {
        flash_correct(
            root_, tapped, name_, kRightMs,
            [this, &tapped] {
                if (v_ == CycleVariant::ShapeTile) tapped.alpha = kDimmed;
            },
            [this] { right_delay_ended(); });
    } else {
        if (v_ == CycleVariant::ShapeTile) tapped.alpha = kDimmed;
        flash_incorrect(root_, *matched, [this, tile] {
            if (v_ == CycleVariant::ShapeTile)
                if (Element* t = tile.get()) t->alpha = kActive;
            if (v_ == CycleVariant::QuestionField) root_.stage().set_focus(root_.pagetext.get());
        });
    }
}

void AnswerCycle::clean_up() {
    switch (v_) {
        case CycleVariant::QuestionField: root_.remove_from_root(root_.pagetext); break;
        case CycleVariant::PictureHolder:
        case CycleVariant::ShapeTile: root_.remove_from_root(root_.holder); break;
        default: break;
    }
}

// With maxnumbers 10, the tenth value still asks a question and 11 finishes the screen without
// being shown on the counter. clean_up comes before next_, so it removes the old question's
// element and not one the generator has just set.
void AnswerCycle::right_delay_ended() {
    count_question(root_);
    if (root_.number <= root_.maxnumbers) {
        show_number(root_);
        clean_up();
        next_();
    } else {
        clean_up();
        root_.FinishScreen();
    }
}

}  // namespace tapsums
