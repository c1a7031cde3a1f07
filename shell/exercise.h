// An exercise instance: the generator (and the handlers it registers) that one exercise
// screen runs. Each family is one class; each screen that uses it holds an instance that
// carries the names of that section.
#pragma once

#include <string>

namespace tapsums {

class AppRoot;
class Slots;

class Exercise {
public:
    virtual ~Exercise() = default;
    // The placed elements its screens reach, which the shell finds afresh at each entry;
    // null if it reaches none.
    virtual Slots* slots() { return nullptr; }
    // Builds the screen's next question: writes it, sets the right answer, fills and lists
    // the tiles in `numbers1` and registers the answer handler on them.
    virtual void generate() = 0;
};

}  // namespace tapsums
