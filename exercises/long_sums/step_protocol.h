// The guided-step protocol that the long multiplication and the long division share, and
// reading and writing the work sheet's text cells.
//
// A long sum is a table of asked steps. Its opening clears the sheet and draws the sum;
// each step writes the sheet and says what it asks, and the protocol then writes the
// message and the hint, deals the tiles and puts the step's own handler on them. A right
// tap makes the step's writes at once and, once the correct overlay has shown for 2000
// ms, counts the sum on its last step, shows the counter, makes the step's later writes
// and asks the next step, or closes the sum after the last one.
//
// A sum lives in its sheet: a step reads the digits it works with back from the cells (an
// empty cell reads as 0) and the previous step's answer from `santwoord`.
//
// Every delay here is a screen delay, so none acts after the screen has been left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercises/common/cell_states.h"
#include "exercises/common/step_tiles.h"
#include "shell/app_root.h"

namespace tapsums::long_sums {

constexpr std::int64_t kRightMs = 2000;
constexpr std::int64_t kPauseMs = 10000;

// The message of most steps, and the start of most hints.
inline const Bilingual kAsk{"Wat is die anwoord vir die vraagteken (?)", "What is the answer for the question mark (?)"};
inline const Bilingual kWhatIs{"Wat is ", "What is "};

// What one step puts before the child: the message line, the hint, the right answer and
// the tile set around it.
struct Asked {
    Bilingual message;
    Bilingual hint;
    long long right;
    TileLayout tiles = TileLayout::Near;
};

class LongSum : public Exercise {
public:
    Slots* slots() override { return &names(); }
    // Opens a sum and asks its first step.
    void generate() override;

protected:
    // `handlers`: each step's answer handler, in order. Where `detaches_chain`, a step
    // first takes every handler of the chain off the tiles; `arrangement`, where given,
    // keeps each step's drawn tile arrangement.
    LongSum(AppRoot& root, std::vector<std::string> handlers, bool detaches_chain, double* arrangement);

    // What the chain reaches: the step's tiles and message line, and the sheet it builds on.
    virtual StepSlots& names() = 0;
    // Clears the sheet and draws a new sum.
    virtual void open() = 0;
    // Writes the sheet for step s and says what the step asks.
    virtual Asked step(std::size_t s) = 0;
    // The writes of step s's handler: at once on the right tap, and once the overlay has shown.
    virtual void on_right(std::size_t) {}
    virtual void after(std::size_t) {}
    // After the last step: the result, then the pause or the end of the screen.
    virtual void close() = 0;
    // The pause with the finished sum on the sheet, then the next sum.
    void pause_then_next();
    void say(const Bilingual& text) { tapsums::say(r_, names(), text); }

    AppRoot& r_;

private:
    void ask(std::size_t s);
    void on_tap(std::size_t s, Element& tile);

    std::vector<std::string> handlers_;
    bool detaches_chain_;
    double* arrangement_;
};

void scroll_to(AppRoot& r, float y);

// The previous step's right answer, as a whole number.
long long previous_answer(const AppRoot& r);

// The four digits of a sum, each 1 to 9, drawn into tempnommer1..tempnommer4 in order.
void draw_digits(AppRoot& r);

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
