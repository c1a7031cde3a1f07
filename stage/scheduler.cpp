/*
 * Runs timers in order of due time, moving the clock to each one's moment before calling its
 * function. Animation steps follow, once per advance, at the final time. Starting a screen entry
 * drops screen timers and animations and changes entry_, which tells a running advance_to to
 * abandon its remaining steps.
 */
#include "stage/scheduler.h"

#include <algorithm>

namespace tapsums {

TimerId Scheduler::add(std::int64_t ms, bool global, std::function<void()> fn) {
    TimerId id = ++seq_;
    // A negative delay counts as 0. The id doubles as seq, so timers due together run in the order
    // they were started.
    timers_.emplace(id, Timer{now_ + std::max<std::int64_t>(ms, 0), id, global, entry_, std::move(fn)});
    return id;
}

TimerId Scheduler::after(std::int64_t ms, std::function<void()> fn) { return add(ms, false, std::move(fn)); }

TimerId Scheduler::after_global(std::int64_t ms, std::function<void()> fn) { return add(ms, true, std::move(fn)); }

void Scheduler::cancel(TimerId id) { timers_.erase(id); }

void Scheduler::begin_screen_entry() {
    ++entry_;
    std::erase_if(timers_, [](auto& kv) { return !kv.second.global; });
    // Animations are screen work too: a movement still running acts on nothing.
    animations_.clear();
}

std::int64_t Scheduler::next_due() const {
    std::int64_t best = -1;
    for (auto& [id, t] : timers_)
        if (best < 0 || t.due < best) best = t.due;
    return best;
}

std::size_t Scheduler::pending_screen_delays() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](auto& kv) { return !kv.second.global; }));
}

void Scheduler::advance_to(std::int64_t t) {
    for (;;) {
        auto it = std::min_element(timers_.begin(), timers_.end(), [](auto& a, auto& b) {
            return a.second.due != b.second.due ? a.second.due < b.second.due : a.second.seq < b.second.seq;
        });
        if (it == timers_.end() || it->second.due > t) break;
        now_ = std::max(now_, it->second.due);
        // Taken out before it runs, so the function may cancel or add timers. The search then
        // starts afresh: advancing from 0 to 100, a timer at 40 that asks for 30 more has its
        // follow-up run at 70.
        auto fn = std::move(it->second.fn);
        timers_.erase(it);
        // Animations see every timer's moment, so a movement ends exactly on time.
        fn();
    }
    now_ = std::max(now_, t);
    if (!animations_.empty()) {
        // Moved aside so that a step can add animations without disturbing this loop.
        auto steps = std::move(animations_);
        animations_.clear();
        const auto entry = entry_;
        std::vector<std::function<bool(std::int64_t)>> keep;
        for (auto& s : steps) {
            if (entry_ != entry) break;  // a step left the screen: the rest are gone
            if (s(now_)) keep.push_back(std::move(s));
        }
        // What animations_ holds now was added since the new entry began; the old steps in keep
        // are dropped.
        if (entry_ != entry) return;
        // Animations added while stepping were appended to animations_.
        for (auto& s : animations_) keep.push_back(std::move(s));
        animations_ = std::move(keep);
    }
}

void Scheduler::add_animation(std::function<bool(std::int64_t)> step) { animations_.push_back(std::move(step)); }

}  // namespace tapsums
