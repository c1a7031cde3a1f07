// The answer tiles of the guided sums: one step asks one number on `snumber1`..`snumber3`,
// the right answer R and two wrong values beside it, and a tap is judged by its text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "exercises/common/tiles.h"
#include "shell/app_root.h"

namespace tapsums {

// What every guided step reaches: the three answer tiles and the message line.
struct StepSlots : Slots {
    SlotRow tiles{*this, kSmallTiles, Role::AnswerTile};
    Slot line{*this, kMessageLine};
};

// The two wrong values beside the right answer R.
enum class TileLayout {
    Near,    // R - 1, R + 2
    Zero,    // R + 1, 0
    Rising,  // R + 1, R + 2
};

// The three tile values of arrangement k (0, 1 or 2), R standing on tile k + 1: with the
// wrong values w1, w2 in the order above, R w1 w2, w2 R w1 or w2 w1 R.
std::array<long long, 3> tile_values(TileLayout layout, long long right, int k);

// Sets `santwoord` to R, draws the arrangement k, writes the tile values onto the step's
// tiles and lists those tiles in `numbers1`. Returns k.
int deal_tiles(AppRoot& r, const StepSlots& at, long long right, TileLayout layout);

// The message line and the hint, in the language `taal` picks.
void say(AppRoot& r, const StepSlots& at, const Bilingual& text);
void hint(AppRoot& r, const Bilingual& text);

// A tap on one of the step's tiles. The tile of `numbers1` that shows the tapped text is
// right when that text is `santwoord`: then `handler` comes off the tiles, `at_once` runs,
// and the correct overlay covers the tapped tile for `ms`, after which `then` runs. A wrong
// tile shows the incorrect overlay.
void judge_step(AppRoot& r, Element& tapped, const std::string& handler, std::int64_t ms,
                const std::function<void()>& at_once, std::function<void()> then);

}  // namespace tapsums
