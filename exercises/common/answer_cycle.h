// The answer protocol of the single-question screens. One handler per screen, bound to a
// variant and to the screen's generator. A right tap silences the question's tiles, shows
// the correct overlay on the tapped tile for 2000 ms, counts the question and asks the
// next one (or finishes the screen); a wrong tap shows the incorrect overlay for 1000 ms.
//
// Delays are screen delays: leaving the screen cancels them, so none acts on the menu.
#pragma once

#include <functional>
#include <string>

#include "exercises/common/feedback.h"
#include "shell/app_root.h"

namespace tapsums {

enum class CycleVariant { Plain, NumberAnswer, QuestionField, PictureHolder, ShapeTile, ClockTile };

class AnswerCycle {
public:
    static constexpr std::int64_t kRightMs = 2000;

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

}  // namespace tapsums
