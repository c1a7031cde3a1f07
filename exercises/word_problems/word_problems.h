// What the word-problem and data exercises share: the near-answer tiles of the
// multiplication and daily-totals questions.
#pragma once

#include <string>

#include "exercises/common/single_question.h"

namespace tapsums {

// The question panel and the three small answer tiles.
using WordProblemSlots = QuestionAnd<kSmallTiles, 3>;

// Fills the three tiles with the right answer (read from `santwoord` as a whole number)
// and two different wrong whole numbers near it, in one of three layouts, and makes
// `numbers1` those three tiles in order. The three texts always differ. Registers no
// handler; `santwoord` is left as it is.
void NearAnswerChoices(AppRoot& root, const SlotRow& tiles);

}  // namespace tapsums
