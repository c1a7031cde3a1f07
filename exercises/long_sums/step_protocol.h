// The guided-step protocol that the long multiplication and the long division share: the
// counting of a sum on the counter, and reading and writing the work sheet's text cells.
//
// A sum lives in its sheet: a step reads the digits it works with back from the cells (an
// empty cell reads as 0) and the previous step's answer from `santwoord`.
//
// Every delay here is a screen delay, so none acts after the screen has been left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exercises/common/cell_states.h"
#include "exercises/common/step_tiles.h"
#include "shell/app_root.h"

namespace tapsums::long_sums {

constexpr std::int64_t kRightMs = 2000;
constexpr std::int64_t kPauseMs = 10000;

// A tap on one of the step's tiles, judged as the guided steps judge it; the correct
// overlay shows for 2000 ms. Once it is hidden, `number` grows by 1 if `counts` (`answered`
// stays), the counter shows `number` and `then` runs.
void judge(AppRoot& r, Element& tapped, const std::string& handler, bool counts, const std::function<void()>& at_once,
           std::function<void()> then);

void scroll_to(AppRoot& r, float y);

// The previous step's right answer, as a whole number.
long long previous_answer(const AppRoot& r);

// Cells of the work sheet.
Element& cell(const std::vector<Handle>& list, std::size_t k);
void write(Element& c, const std::string& text);
void write(Element& c, const std::string& text, float alpha);
void write(Element& c, long long v);
void write(Element& c, long long v, float alpha);
const std::string& text_of(const Element& c);
// A cell's whole-number value; an empty cell is 0.
long long value(const Element& c);
// Two cells' texts side by side, read as one whole number ("0" and "5" read 5).
long long joined(const Element& high, const Element& low);
std::string dec(long long v);

// `v` div `d` as the steps work it out: 0 when v < d, else (v - v mod d) / d.
long long times_in(long long v, long long d);

}  // namespace tapsums::long_sums
