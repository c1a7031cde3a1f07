/*
 * Moves one property of an element over time on the scheduler. An animation sets the values on the
 * way; a timer sets the end value and then calls on_end. Both are screen work, so a new screen
 * entry cancels them and on_end does not run. If the element alone is gone, the writes are skipped
 * but on_end still runs.
 */
#include "stage/tween.h"

#include <algorithm>
#include <cmath>

namespace tapsums {

// Fast at first, slow at the end: p = 0.5 already gives 1 - 0.5^5 = 0.96875.
double ease_out_quint(double p) {
    p = std::clamp(p, 0.0, 1.0);
    return 1.0 - std::pow(1.0 - p, 5);
}

double Tween::value_at(double from, double to, std::int64_t duration_ms,
                       const std::function<double(double)>& easing, std::int64_t elapsed_ms) {
    if (duration_ms <= 0 || elapsed_ms >= duration_ms) return to;
    double p = double(std::max<std::int64_t>(elapsed_ms, 0)) / double(duration_ms);
    return from + (to - from) * easing(p);
}

void Tween::set(Element& e, TweenProperty prop, double v) {
    switch (prop) {
        case TweenProperty::X: e.x = float(v); break;
        case TweenProperty::Y: e.y = float(v); break;
        case TweenProperty::Alpha: e.alpha = float(v); break;
        case TweenProperty::Rotation: e.rotation = float(v); break;
    }
}

void Tween::start(Scheduler& s, Handle target, TweenProperty prop, double from, double to,
                  std::int64_t duration_ms, std::function<double(double)> easing, std::function<void()> on_end) {
    const auto t0 = s.now();
    if (auto* e = target.get()) set(*e, prop, from);
    s.add_animation([=](std::int64_t now) {
        // Stops without writing: timers run before animations in an advance, so the end value is
        // already set.
        if (now - t0 >= duration_ms) return false;
        if (auto* e = target.get()) set(*e, prop, value_at(from, to, duration_ms, easing, now - t0));
        return true;
    });
    s.after(duration_ms, [=] {
        if (auto* e = target.get()) set(*e, prop, to);
        if (on_end) on_end();
    });
}

}  // namespace tapsums
