// The step protocol of the guided column sums, written once for the addition and the
// subtraction. A sum is a chain of seven steps on the board of digit boxes; each step asks
// one number on the tiles `snumber1`..`snumber3` and, answered right, moves the sum on by
// exactly one step. A chain subclass supplies the draw, what each step writes and asks at
// its start, and the write made on the right tap of a `Carry` step; everything else (tile
// layouts, matching and judging a tap, the overlays, the counter, the reveal, the pause
// between sums and the end of the screen) lives here.
//
// The sum's state lives in the boxes' texts: a step reads the digits and carries it needs
// back from the boxes. Besides the boxes a sum keeps only `santwoord` (the answer of the
// step in hand, a decimal text) and `leidraadstring` (its hint).
//
// Every delay is a screen delay, so leaving the screen cancels a pending feedback delay,
// pause or end delay.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exercises/common/cell_states.h"
#include "exercises/common/step_tiles.h"
#include "shell/app_root.h"

namespace tapsums {

// What a column sum reaches: the step's tiles and message line, and the board's rows of
// boxes, units first: the upper and lower number's digits, the answer's five digits and
// the three carries (or borrows).
struct BoardSlots : StepSlots {
    SlotRow upper{*this, numbered("ssnumber", 1, 4), Role::Label};
    SlotRow lower{*this, numbered("stnumber", 1, 4), Role::Label};
    SlotRow answer{*this, numbered("sanumber", 1, 5), Role::Label};
    SlotRow carries{*this, numbered("carry", 1, 3), Role::Label};
};

class ColumnSteps : public Exercise {
public:
    using Names = BoardSlots;

    static constexpr int kSteps = 7;
    static constexpr std::int64_t kPauseMs = 4000;

    // `instance` is the first step's name (e.g. "OptelSomOptel"); the other steps add
    // "Carry", "1", "1Carry", "2", "2Carry", "3", their handlers "numberclick".
    ColumnSteps(AppRoot& root, const std::string& instance, std::int64_t feedback_ms);

    Slots* slots() override { return &n_; }
    // The first step: draws a new sum, resets the board and asks the units column.
    void generate() override { step(0); }

    const std::string& step_name(int s) const { return names_[std::size_t(s)]; }
    const std::string& handler_name(int s) const { return handlers_[std::size_t(s)]; }
    const std::string& restart_name() const { return restart_name_; }

    // The layout of a step: non-Carry steps Near, the first Carry step Zero, the others Rising.
    static TileLayout layout_of(int s);

protected:
    // Draws the sum's digits into tempnommer1..4 (upper number) and tempnumber1..4 (lower
    // number), units first.
    virtual void draw_sum() = 0;
    // The chain's work at the start of step s: box alphas and "?", the instruction,
    // `santwoord`, any board writes, the hint.
    virtual void begin(int s) = 0;
    // The write on the right tap of the Carry step s (1, 3 or 5).
    virtual void confirm_carry(int s) = 0;

    // Board access by list and column index.
    Element& box(std::vector<Handle>& list, int index);
    int value(std::vector<Handle>& list, int index);  // the box's text as a whole number
    void show(std::vector<Handle>& list, int index, const std::string& text);
    void show(std::vector<Handle>& list, int index, int v) { show(list, index, std::to_string(v)); }
    void set_alpha(std::vector<Handle>& list, int index, float alpha);
    // Active, showing "?".
    void ask(std::vector<Handle>& list, int index);
    // Done: its column is finished.
    void done(std::vector<Handle>& list, int index) { set_alpha(list, index, kDone); }

    void set_answer(int r) { root_.santwoord = std::to_string(r); }
    void say(const Bilingual& text) { tapsums::say(root_, n_, text); }
    // The answer of the step before, as a whole number.
    int previous() const;

    AppRoot& root_;
    BoardSlots n_;

private:
    void step(int s);
    void reset_board();
    void attach(int s);
    void on_tap(int s, Element& tapped);
    void feedback_ended(int s);
    void reveal();
    void restart();

    std::array<std::string, kSteps> names_, handlers_;
    std::string restart_name_;
    std::int64_t feedback_ms_;
};

}  // namespace tapsums
