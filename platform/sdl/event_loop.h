// The desktop's event-driven loop: it sleeps until the next input, timer or (while
// something moves) frame, brings the scheduler to the time at which each event is handled,
// and draws a frame only when what is shown has changed or an animation runs.
//
// The clock and the event source are interfaces, so that a test runs the loop on virtual
// time with scripted events. Single-threaded: every call happens on the loop's thread.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "stage/frame_pacer.h"
#include "stage/scheduler.h"

namespace tapsums::sdl {

// Microseconds since a fixed start.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual std::int64_t now_us() = 0;
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // Waits at most `timeout_ms` (-1: for as long as it takes) for the next event; false
    // if none came.
    virtual bool wait(SDL_Event& e, std::int64_t timeout_ms) = 0;
    // Takes an event already queued, without waiting; false if none is.
    virtual bool poll(SDL_Event& e) = 0;
};

// SDL's performance counter, from the object's creation.
class SdlClock : public LoopClock {
public:
    SdlClock();
    std::int64_t now_us() override;

private:
    Uint64 start_;
    double us_per_count_;
};

// SDL's event queue.
class SdlEvents : public EventSource {
public:
    bool wait(SDL_Event& e, std::int64_t timeout_ms) override;
    bool poll(SDL_Event& e) override { return SDL_PollEvent(&e) == 1; }
};

class EventLoop {
public:
    struct Hooks {
        std::function<void(const SDL_Event&)> handle;  // one event; the scheduler is at its time
        std::function<std::uint64_t()> look;           // a hash of what a frame would show
        std::function<void()> draw;                    // draws and presents one frame
        std::function<bool()> done;                    // the app has quit
    };
    // The scheduler's clock is the loop clock's, in milliseconds: it must not be ahead of it.
    EventLoop(Scheduler& sched, LoopClock& clock, EventSource& events, Hooks hooks);

    // Runs until done() or stop().
    void run();
    // Ends run() once the event being handled is done.
    void stop() { stopped_ = true; }
    // The window changed or lost its contents: the next turn draws.
    void redraw() { window_changed_ = true; }
    void set_frame_period(std::int64_t us) { pacer_ = FramePacer(us); }
    std::int64_t frame_period() const { return pacer_.period(); }
    std::uint64_t frames() const { return frames_; }

private:
    void catch_up() { sched_.advance_to(clock_.now_us() / 1000); }
    void handle(const SDL_Event& e);
    // Whether a frame is to be drawn now; `moving` and `begun` are this turn's.
    bool frame_due(bool moving, std::int64_t begun);
    void draw(bool moving, std::int64_t begun);
    // Milliseconds to sleep until the next timer or (while something moves) frame; -1: until input.
    std::int64_t sleep_ms(bool moving);

    Scheduler& sched_;
    LoopClock& clock_;
    EventSource& events_;
    Hooks hooks_;
    FramePacer pacer_{1000000 / 60};
    bool stopped_ = false;
    bool window_changed_ = true;
    std::uint64_t drawn_look_ = 0, look_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace tapsums::sdl
