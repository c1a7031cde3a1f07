// What a child sees after a tap, for the single questions and the guided steps alike: the
// correct and incorrect overlays on the tapped tile, the counting of a question on the
// counter, and the resting tiles of the pause after a guided sum.
//
// Every delay here is a screen delay, so none acts after the screen has been left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/app_root.h"

namespace tapsums {

inline constexpr std::int64_t kWrongMs = 1000;  // the incorrect overlay's time on a tile

// Moves an overlay onto a tile (its stage position and size) and shows it.
void cover_tile(Element& overlay, const Element& tile);
// Hides an overlay at 0,0; its size stays.
void hide_overlay(Element& overlay);

// A right answer's feedback: `handler` comes off every tile of `numbers1`, `at_once` runs
// (if given) and the correct overlay covers `tapped`; after `ms` (a screen delay) it is
// hidden again and `then` runs.
void flash_correct(AppRoot& root, Element& tapped, const std::string& handler, std::int64_t ms,
                   const std::function<void()>& at_once, std::function<void()> then);
// A wrong answer's feedback: the incorrect overlay covers `tile` and, after kWrongMs, is
// hidden again; `when_hidden` then runs (if given).
void flash_incorrect(AppRoot& root, const Element& tile, std::function<void()> when_hidden = {});

// One question more: `number` grows by one, and `answered` with it where `answers_count`.
void count_question(AppRoot& root, bool answers_count = true);
// The counter shows `number`.
void show_number(AppRoot& root);

// The look of tiles that take no tap for a while (assets/looks.json).
inline constexpr const char* kRestingLook = "resting";

// The pause after a guided sum, while no tile answers: the tiles of `numbers1` wear the
// resting look; after `ms` (a screen delay) they get their own look back and `then` runs.
void rest_tiles(AppRoot& root, std::int64_t ms, std::function<void()> then);

}  // namespace tapsums
