// The one clock of the app. Delays and tweens run on it; the SDL loop advances it to real
// time, tests and the driver advance virtual time.
//
// Screen delays belong to the screen entry that was current when they were started:
// `begin_screen_entry()` (called by every screen entry) cancels those still pending, so
// nothing of a screen that was left can act afterwards. `after_global` is for the few
// timers that outlive screens (the advertising stand-in's load time).
//
// Single-threaded: every call happens on the event-loop thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tapsums {

using TimerId = std::uint64_t;

class Scheduler {
public:
    std::int64_t now() const { return now_; }

    TimerId after(std::int64_t ms, std::function<void()> fn);
    TimerId after_global(std::int64_t ms, std::function<void()> fn);
    void cancel(TimerId id);

    // Runs, in time order, every timer that falls due up to `t` (timers started by a
    // timer that fall due before `t` run too), then sets now() to t.
    void advance_to(std::int64_t t);
    void advance_by(std::int64_t ms) { advance_to(now_ + ms); }

    // Cancels every pending screen delay and starts a new entry.
    void begin_screen_entry();
    std::uint64_t entry() const { return entry_; }

    // Time of the next due timer, or -1 when none is pending.
    std::int64_t next_due() const;
    std::size_t pending() const { return timers_.size(); }
    std::size_t pending_screen_delays() const;

    // Frame hooks: an animation registers a function run on every advance (after the
    // timers) until it returns false. While any is active, the loop keeps drawing.
    void add_animation(std::function<bool(std::int64_t now)> step);
    bool animating() const { return !animations_.empty(); }

private:
    struct Timer {
        std::int64_t due;
        std::uint64_t seq;
        bool global;
        std::uint64_t entry;
        std::function<void()> fn;
    };
    TimerId add(std::int64_t ms, bool global, std::function<void()> fn);

    std::int64_t now_ = 0;
    std::uint64_t seq_ = 0;
    std::uint64_t entry_ = 0;
    std::map<TimerId, Timer> timers_;
    std::vector<std::function<bool(std::int64_t)>> animations_;
};

}  // namespace tapsums
