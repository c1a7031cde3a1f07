// What the number patterns and the step patterns share: four terms on their boxes, the
// question for the term that comes next, and the tiles 25 apart around it.
#pragma once

#include <array>

#include "exercises/common/single_question.h"

namespace tapsums {

// The question panel, three answer tiles and the four boxes that show the terms.
struct PatternSlots : QuestionSlots {
    PatternSlots() : QuestionSlots(kSmallTiles, 3) {}
    SlotRow terms{*this, kShowBoxes, Role::Label};
};

class Pattern : public SingleQuestionOn<PatternSlots> {
protected:
    Pattern(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::NumberAnswer) {}

    // Draws tempnommer1 from a to a + n and tempnommer2 from b to b + m, both again until
    // the first is the smaller.
    void draw_ascending(long long a, long long n, long long b, long long m);
    // Writes the question and the terms; `answer` is the term that comes next.
    void ask(const std::array<double, 4>& terms, double answer);
    // The answer and the numbers 25 below and above it, in the layout drawn into tempnommer4.
    std::array<double, 3> around_by_25(double answer);
    void show_tiles(const std::array<double, 3>& values);
};

}  // namespace tapsums
