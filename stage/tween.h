// A tween moves one property of an element from a start to an end value over a duration
// with an easing function; its value is a function of the scheduler's clock, so tests step
// it exactly. The end is reported by a screen delay due exactly at start + duration, which
// also sets the end value; leaving the screen cancels both.
#pragma once

#include <functional>

#include "stage/element.h"
#include "stage/scheduler.h"

namespace tapsums {

enum class TweenProperty { X, Y, Alpha, Rotation };

// Quintic ease-out: fast start, slow end. p in [0, 1].
double ease_out_quint(double p);

class Tween {
public:
    // Starts moving `prop` of `target` now. `on_end` runs once when the movement ends.
    static void start(Scheduler& s, Handle target, TweenProperty prop, double from, double to,
                      std::int64_t duration_ms, std::function<double(double)> easing,
                      std::function<void()> on_end);
    static double value_at(double from, double to, std::int64_t duration_ms,
                           const std::function<double(double)>& easing, std::int64_t elapsed_ms);
    static void set(Element& e, TweenProperty prop, double v);
};

}  // namespace tapsums
