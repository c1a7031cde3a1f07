#include "platform/sdl/event_loop.h"

#include <algorithm>

namespace tapsums::sdl {

SdlClock::SdlClock() : start_(SDL_GetPerformanceCounter()), us_per_count_(1e6 / double(SDL_GetPerformanceFrequency())) {}

std::int64_t SdlClock::now_us() { return std::int64_t(double(SDL_GetPerformanceCounter() - start_) * us_per_count_); }

bool SdlEvents::wait(SDL_Event& e, std::int64_t timeout_ms) {
    if (timeout_ms < 0) return SDL_WaitEvent(&e) == 1;
    return SDL_WaitEventTimeout(&e, int(std::min<std::int64_t>(timeout_ms, 1 << 30))) == 1;
}

EventLoop::EventLoop(Scheduler& sched, LoopClock& clock, EventSource& events, Hooks hooks)
    : sched_(sched), clock_(clock), events_(events), hooks_(std::move(hooks)) {}

void EventLoop::handle(const SDL_Event& e) {
    // The wait may have slept for seconds: what the event starts is timed from now, after
    // the timers that fell due while it slept.
    catch_up();
    hooks_.handle(e);
}

// While something moves, frames are drawn at the pacer's deadlines (a change between two
// shows in the next); otherwise only when what is shown changed.
bool EventLoop::frame_due(bool moving, std::int64_t begun) {
    const bool paced = moving && pacer_.wait(begun) == 0;
    if (moving && !paced && !window_changed_) return false;
    look_ = hooks_.look();
    return window_changed_ || paced || look_ != drawn_look_;
}

void EventLoop::draw(bool moving, std::int64_t begun) {
    hooks_.draw();
    ++frames_;
    window_changed_ = false;
    drawn_look_ = look_;
    if (moving) pacer_.drew(begun);
}

std::int64_t EventLoop::sleep_ms(bool moving) {
    std::int64_t wait = moving ? (pacer_.wait(clock_.now_us()) + 999) / 1000 : -1;
    if (const std::int64_t due = sched_.next_due(); due >= 0) {
        const std::int64_t until = std::max<std::int64_t>(0, due - clock_.now_us() / 1000);
        wait = wait < 0 ? until : std::min(wait, until);
    }
    return wait;
}

void EventLoop::run() {
    while (!stopped_) {
        catch_up();
        if (hooks_.done()) break;
        const std::int64_t begun = clock_.now_us();
        const bool moving = sched_.animating();
        if (frame_due(moving, begun)) draw(moving, begun);
        if (!moving) pacer_.stop();

        SDL_Event e;
        if (events_.wait(e, sleep_ms(moving))) {
            handle(e);
            while (!stopped_ && !hooks_.done() && events_.poll(e)) handle(e);
        }
    }
}

}  // namespace tapsums::sdl
