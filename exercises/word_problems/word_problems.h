// What the word-problem and data exercises share: the near-answer tiles of the
// multiplication and daily-totals questions.
#pragma once

#include <string>

#include "shell/app_root.h"

namespace tapsums {

// Fills `snumber1`..`snumber3` with the right answer (read from `santwoord` as a whole
// number) and two different wrong whole numbers near it, in one of three layouts, and makes
// `numbers1` those three tiles in order. The three texts always differ. Registers no
// handler; `santwoord` is left as it is.
void NearAnswerChoices(AppRoot& root);

}  // namespace tapsums
