// Numbers and times of day written out in words, in the language `taal` selects. Both
// work in AppRoot's shared scratch registers, so a caller keeps nothing in those across
// a call.
#pragma once

#include <string>

#include "shell/app_root.h"

namespace tapsums {

// A whole number in words, clamped to 1..9999 first. Afrikaans results and English
// results from 100 on begin with a blank (" Een Honderd", " One Hundred"); English below
// 100 has none ("Forty-One"). Overwrites tempnommer2..tempnommer5 (units, tens, hundreds,
// thousands digit) and tempstring1..tempstring6 (units word, tens word, tens-and-units,
// hundreds, thousands, the result); the register tempnommer1 is left alone.
std::string ConvertNumberToString10000(AppRoot& root, int tempnommer1);

// A time on the quarter hour in words: quarter 0..3 (o'clock, quarter past, half past,
// quarter to) and hour 0..11 (0 is twelve). The text is written into tempstring1, which
// is returned. A pair outside that range writes nothing and returns tempstring1 as it
// stands. No other register is touched.
std::string ConvertNumberToTime(AppRoot& root, int tempnommer1, int tempnommer2);

}  // namespace tapsums
