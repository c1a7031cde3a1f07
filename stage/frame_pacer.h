// Paces an animation's frames from their deadlines: each frame is due one period after
// the last one was due, so the time spent drawing and presenting a frame does not delay
// the next. Times in microseconds from any fixed origin; single-threaded.
#pragma once

#include <cstdint>
#include <optional>

namespace tapsums {

class FramePacer {
public:
    explicit FramePacer(std::int64_t period_us) : period_(period_us > 0 ? period_us : 1) {}
    // A frame was begun at `now` while something moves.
    void drew(std::int64_t now);
    // Nothing moves any more: the next frame starts a new run of deadlines.
    void stop() { next_.reset(); }
    // Microseconds from `now` until the next frame is due (0 if it is due).
    std::int64_t wait(std::int64_t now) const;
    std::int64_t period() const { return period_; }

private:
    std::int64_t period_;
    std::optional<std::int64_t> next_;
};

}  // namespace tapsums
