/*
 * Deals a guided step's three tiles and judges the taps on them. deal_tiles leaves the right
 * answer in `santwoord` and the tiles in `numbers1`, and judge_step reads both, so a step must be
 * dealt before its taps are judged.
 */
#include "exercises/common/step_tiles.h"

#include "exercises/common/answers.h"
#include "exercises/common/feedback.h"

namespace tapsums {

std::array<long long, 3> tile_values(TileLayout layout, long long right, int k) {
    long long w1 = right - 1, w2 = right + 2;
    if (layout == TileLayout::Zero) w1 = right + 1, w2 = 0;
    if (layout == TileLayout::Rising) w1 = right + 1, w2 = right + 2;
    // With right 7, Near gives w1 = 6 and w2 = 9, so k = 1 returns 9, 7, 6.
    if (k == 0) return {right, w1, w2};
    if (k == 1) return {w2, right, w1};
    return {w2, w1, right};
}

int deal_tiles(AppRoot& r, const StepSlots& at, long long right, TileLayout layout) {
    r.santwoord = std::to_string(right);
    const int k = int(r.rnd().draw(0, 2));
    const auto values = tile_values(layout, right, k);
    r.numbers1.clear();
    for (std::size_t t = 0; t < 3; ++t) {
        Element& tile = at.tiles[t];
        tile.set_label_text(std::to_string(values[t]));
        r.numbers1.push_back(tile.handle());
    }
    return k;
}

void say(AppRoot& r, const StepSlots& at, const Bilingual& text) { at.line->set_label_text(text.in(r.taal)); }

void hint(AppRoot& r, const Bilingual& text) { r.leidraadstring = text.in(r.taal); }

void judge_step(AppRoot& r, Element& tapped, const std::string& handler, std::int64_t ms,
                const std::function<void()>& at_once, std::function<void()> then) {
    int position = -1;
    Element* matched = match_by_text(r.numbers1, tapped, position);
    // A tap whose text is on no listed tile gets no feedback and leaves the handler attached, as a
    // wrong answer also does.
    if (!matched) return;
    if (answer_equals(r.santwoord, matched->label_text()))
        flash_correct(r, tapped, handler, ms, at_once, std::move(then));
    else
        flash_incorrect(r, *matched);
}

}  // namespace tapsums
