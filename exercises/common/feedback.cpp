/*
 * Each feedback runs in two halves: the overlay or look changes at once, and a callback passed to
 * `root.after` undoes it and hands control on. The callbacks must not be empty where they are
 * called unchecked, as `then` is in flash_correct and rest_tiles.
 */
#include "exercises/common/feedback.h"

#include "exercises/common/answers.h"
#include "exercises/common/cell_states.h"

namespace tapsums {

void cover_tile(Element& overlay, const Element& tile) {
    float tx, ty, px = 0, py = 0;
    tile.stage_origin(tx, ty);
    // The overlay's position is relative to its parent, so the parent's stage origin comes off: a
    // tile at stage x 300 and a parent at 120 give 180.
    if (Element* p = overlay.parent()) p->stage_origin(px, py);
    overlay.x = tx - px;
    overlay.y = ty - py;
    overlay.w = tile.w;
    overlay.h = tile.h;
    overlay.alpha = kActive;
}

void hide_overlay(Element& overlay) {
    overlay.alpha = kHidden;
    overlay.x = 0;
    overlay.y = 0;
}

void flash_correct(AppRoot& root, Element& tapped, const std::string& handler, std::int64_t ms,
                   const std::function<void()>& at_once, std::function<void()> then) {
    // Comes first, so that a second tap during the delay cannot start this handler again.
    detach(root.numbers1, handler);
    if (at_once) at_once();
    cover_tile(*root.chrome().correct, tapped);
    root.after(ms, [&root, then = std::move(then)] {
        hide_overlay(*root.chrome().correct);
        then();
    });
}

void flash_incorrect(AppRoot& root, const Element& tile, std::function<void()> when_hidden) {
    cover_tile(*root.chrome().incorrect, tile);
    root.after(kWrongMs, [&root, when_hidden = std::move(when_hidden)] {
        hide_overlay(*root.chrome().incorrect);
        if (when_hidden) when_hidden();
    });
}

void count_question(AppRoot& root, bool answers_count) {
    root.number += 1;
    if (answers_count) root.answered += 1;
}

void show_number(AppRoot& root) {
    root.chrome().counter_text->set_label_text(std::to_string(root.number));
}

void rest_tiles(AppRoot& root, std::int64_t ms, std::function<void()> then) {
    // Handles are kept instead of pointers because a tile may be gone when the delay ends; it is
    // then skipped.
    std::vector<std::pair<Handle, Look>> own;
    const Look resting = root.art().look(kRestingLook);
    for (auto& h : root.numbers1)
        if (Element* t = h.get()) {
            own.emplace_back(h, t->look);
            t->look = resting;
        }
    root.after(ms, [&root, own = std::move(own), then = std::move(then)] {
        for (auto& [h, look] : own)
            if (Element* t = h.get()) t->look = look;
        then();
    });
}

}  // namespace tapsums
