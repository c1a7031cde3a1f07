#include "exercises/column_sums/column_steps.h"

#include <stdexcept>

#include "exercises/common/answers.h"
#include "exercises/common/feedback.h"
#include "exercises/common/step_tiles.h"

namespace tapsums {

namespace {

// Indexed by step, so the order here is the order of the chain; the odd entries are the steps that
// on_tap hands to confirm_carry.
const char* const kStepSuffix[ColumnSteps::kSteps] = {"", "Carry", "1", "1Carry", "2", "2Carry", "3"};

}  // namespace

ColumnSteps::ColumnSteps(AppRoot& root, const std::string& instance, std::int64_t feedback_ms)
    : root_(root), restart_name_(instance + "Begin"), feedback_ms_(feedback_ms) {
    for (std::size_t s = 0; s < kSteps; ++s) {
        names_[s] = instance + kStepSuffix[s];
        handlers_[s] = names_[s] + "numberclick";
    }
}

TileLayout ColumnSteps::layout_of(int s) {
    if (s % 2 == 0) return TileLayout::Near;
    return s == 1 ? TileLayout::Zero : TileLayout::Rising;
}

// ---- board ---------------------------------------------------------------------------

Element& ColumnSteps::box(std::vector<Handle>& list, int index) {
    // A negative index turns into a huge unsigned one and fails the size test, so it ends in the
    // same throw as an index past the end.
    Element* e = std::size_t(index) < list.size() ? list[std::size_t(index)].get() : nullptr;
    if (!e) throw std::logic_error("column sum: box " + std::to_string(index) + " is not on the board");
    return *e;
}

// std::stoi throws on a text that does not start with a number, so a box that is blank or shows
// "?" must get its digit before it is read here.
int ColumnSteps::value(std::vector<Handle>& list, int index) { return std::stoi(box(list, index).label_text()); }

void ColumnSteps::show(std::vector<Handle>& list, int index, const std::string& text) {
    box(list, index).set_label_text(text);
}

void ColumnSteps::set_alpha(std::vector<Handle>& list, int index, float alpha) { box(list, index).alpha = alpha; }

void ColumnSteps::ask(std::vector<Handle>& list, int index) {
    set_alpha(list, index, kActive);
    show(list, index, "?");
}

void ColumnSteps::reset_board() {
    AppRoot& r = root_;
    const double upper[4] = {r.tempnommer1, r.tempnommer2, r.tempnommer3, r.tempnommer4};
    const double lower[4] = {r.tempnumber1, r.tempnumber2, r.tempnumber3, r.tempnumber4};
    for (std::size_t k = 0; k < 4; ++k) {
        n_.upper[k].set_label_text(std::to_string(int(upper[k])));
        n_.lower[k].set_label_text(std::to_string(int(lower[k])));
    }
    auto fill = [&](std::vector<Handle>& list, const SlotRow& row) {
        list.clear();
        for (r.i = 1; r.i <= int(row.size()); ++r.i) list.push_back(row[std::size_t(r.i - 1)].handle());
    };
    fill(r.ssnumber, n_.upper);
    fill(r.stnumber, n_.lower);
    fill(r.sanumber, n_.answer);
    fill(r.carry, n_.carries);
    for (auto* list : {&r.sanumber, &r.carry})
        for (r.i = 0; r.i < int(list->size()); ++r.i) {
            show(*list, r.i, "");
            set_alpha(*list, r.i, kDimmed);
        }
}

// ---- texts and answers ---------------------------------------------------------------

int ColumnSteps::previous() const {
    // Which answer this is depends on the moment: in begin, before set_answer, it is still that of
    // the step before; in step, after begin, and in reveal it is that of the step in hand.
    const auto* s = std::get_if<std::string>(&root_.santwoord);
    if (!s) throw std::logic_error("column sum: no answer of the step before");
    return std::stoi(*s);
}

// ---- the step template -----------------------------------------------------------------

void ColumnSteps::step(int s) {
    root_.trace(step_name(s));
    if (s == 0) {
        draw_sum();
        reset_board();
    }
    begin(s);
    root_.tempnommer5 = double(deal_tiles(root_, n_, previous(), layout_of(s)));
    attach(s);
}

// The step's own handler alone on the tiles; the tiles are counted in `j`.
void ColumnSteps::attach(int s) {
    tapsums::detach(root_.numbers1, handlers_);
    tapsums::attach(root_.numbers1, handler_name(s), [this, s](Element& tapped) { on_tap(s, tapped); }, &root_.j);
}

void ColumnSteps::on_tap(int s, Element& tapped) {
    judge_step(
        root_, tapped, handler_name(s), feedback_ms_,
        [this, s] {
            // The other even steps write nothing on a right tap; their digit is left to the begin
            // of a later step.
            if (s == kSteps - 1)
                reveal();
            else if (s % 2 == 1)
                confirm_carry(s);
        },
        [this, s] { feedback_ended(s); });
}

void ColumnSteps::feedback_ended(int s) {
    // Only the seventh step counts a question, and it does so before the comparison below: with
    // maxnumbers 10, a number of 10 after counting brings another sum and 11 ends the screen.
    const bool last = s == kSteps - 1;
    if (last) count_question(root_);
    show_number(root_);
    if (!last) {
        step(s + 1);
    } else if (root_.number <= root_.maxnumbers) {
        restart();
    } else {
        rest_tiles(root_, kPauseMs, [this] { root_.FinishScreen(); });
    }
}

void ColumnSteps::reveal() {
    AppRoot& r = root_;
    for (int k = 0; k < 4; ++k) set_alpha(r.sanumber, k, kActive);
    const int last = previous();
    if (last < 10) {
        show(r.sanumber, 3, last);
    } else {
        show(r.sanumber, 3, last - 10);
        show(r.sanumber, 4, "1");
        set_alpha(r.sanumber, 4, kActive);
    }
}

// The finished sum stays readable during the pause, because the board is reset only when step(0)
// runs.
void ColumnSteps::restart() {
    root_.trace(restart_name_);
    rest_tiles(root_, kPauseMs, [this] { step(0); });
}

}  // namespace tapsums
