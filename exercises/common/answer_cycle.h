// The answer protocol of the single-question screens. One handler per screen, bound to a
// variant and to the screen's generator. A right tap silences the question's tiles, shows
// the correct overlay on the tapped tile for 2000 ms, counts the question and asks the
// next one (or finishes the screen); a wrong tap shows the incorrect overlay for 1000 ms.
//
// Delays are screen delays: leaving the screen cancels them, so none acts on the menu.
#pragma once

#include <functional>
#include <string>

#include "shell/app_root.h"

namespace tapsums {

enum class CycleVariant { Plain, NumberAnswer, QuestionField, PictureHolder, ShapeTile, ClockTile };

class AnswerCycle {
public:
    static constexpr std::int64_t kRightMs = 2000;
    static constexpr std::int64_t kWrongMs = 1000;

    AnswerCycle(AppRoot& root, CycleVariant v, std::string handler_name, std::function<void()> next_generator);

    const std::string& handler_name() const { return name_; }
    // Registers the handler on every tile of `numbers1` (the generator's last step).
    void attach();
    // The handler itself: `tapped` is the tile it was registered on.
    void on_tap(Element& tapped);

private:
    // The tile of numbers1 a tap resolves to, and its position; null if none.
    Element* match(Element& tapped, int& position) const;
    bool right(const Element& matched, int position) const;
    void clean_up();
    void right_delay_ended();

    AppRoot& root_;
    CycleVariant v_;
    std::string name_;
    std::function<void()> next_;
};

// The match by text: the first tile of `tiles` whose text equals the tapped tile's text,
// with its position; null if none.
Element* match_by_text(const std::vector<Handle>& tiles, const Element& tapped, int& position);

// Moves an overlay onto a tile (its stage position and size) and shows it.
void cover_tile(Element& overlay, const Element& tile);
// Hides an overlay at 0,0; its size stays.
void hide_overlay(Element& overlay);
// A right answer's feedback: `handler` comes off every tile of `numbers1`, `at_once` runs
// (if given) and the correct overlay covers `tapped`; after `ms` (a screen delay) it is
// hidden again and `then` runs.
void flash_correct(AppRoot& root, Element& tapped, const std::string& handler, std::int64_t ms,
                   const std::function<void()>& at_once, std::function<void()> then);
// One question more: `number` grows by one, and `answered` with it where `answers_count`.
void count_question(AppRoot& root, bool answers_count = true);
// The counter shows `number`.
void show_number(AppRoot& root);

// The handler, under its name, on every tile of `numbers1`, and off again.
void attach(AppRoot& root, const std::string& handler, const std::function<void(Element&)>& fn);
void detach(AppRoot& root, const std::string& handler);

// A wrong answer's feedback: the incorrect overlay covers `tile` and, after its own
// 1000 ms screen delay, is hidden again; `when_hidden` then runs (if given).
void flash_incorrect(AppRoot& root, const Element& tile, std::function<void()> when_hidden = {});

// The look of tiles that take no tap for a while (assets/looks.json).
inline constexpr const char* kRestingLook = "resting";

// The pause after a guided sum, while no tile answers: the tiles of `numbers1` wear the
// resting look; after `ms` (a screen delay) they get their own look back and `then` runs.
void rest_tiles(AppRoot& root, std::int64_t ms, std::function<void()> then);

}  // namespace tapsums
