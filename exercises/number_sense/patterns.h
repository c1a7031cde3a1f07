// What the number patterns and the step patterns share: the question panel, three answer
// tiles and the four boxes that show the pattern's terms.
#pragma once

#include "exercises/common/single_question.h"

namespace tapsums {

struct PatternSlots : QuestionSlots {
    PatternSlots() : QuestionSlots(kSmallTiles, 3) {}
    SlotRow terms{*this, kShowBoxes, Role::Label};
};

}  // namespace tapsums
