// Helpers shared by the tests of the comparison and conversion screens.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace tapsums::test::relations {

// The names of the tiles of the current question, in `numbers1` order.
inline std::vector<std::string> tile_names(Harness& h) {
    std::vector<std::string> out;
    for (auto& t : h.root().numbers1) out.push_back(t ? t->name : "");
    return out;
}

// The one tile of the current question that `santwoord` matches; fails the test if none
// or more than one does.
inline std::string right_tile(Harness& h) {
    std::string found;
    int n = 0;
    for (auto& t : h.root().numbers1)
        if (t && answer_equals(h.root().santwoord, t->label_text())) found = t->name, ++n;
    EXPECT_EQ(n, 1) << "tiles matching santwoord on " << h.root().current_screen();
    return found;
}

// Taps the right tile and lets the correct overlay's delay run out.
inline void answer_right(Harness& h) {
    h.tap(right_tile(h));
    h.wait(2000);
}

}  // namespace tapsums::test::relations
