// The desktop's small platform services: the trace on stderr, the app control of the
// event loop, and pointer input from SDL's mouse and touch events.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/app_control.h"
#include "platform/pointer_router.h"
#include "platform/trace.h"

namespace tapsums::sdl {

// Diagnostic lines on stderr, each stamped with the wall-clock time in seconds (so that
// outside tools can line them up with their own clock). Silent unless enabled.
class StderrTrace : public Trace {
public:
    explicit StderrTrace(bool enabled) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    void line(const std::string& s) override;

private:
    bool enabled_;
};

// Quit ends the event loop; the app plays no sound, so stopping sounds is only traced.
class DesktopControl : public AppControl {
public:
    explicit DesktopControl(Trace& t) : trace_(t) {}
    void stop_all_sounds() override { trace_.line("stop-sounds"); }
    void quit() override {
        trace_.line("quit");
        quit_ = true;
    }
    bool quit_called() const { return quit_; }

private:
    Trace& trace_;
    bool quit_ = false;
};

// Mouse and touch events as presses, moves and releases in stage coordinates. The
// renderer's logical size maps window (and finger) coordinates through the letterbox.
// The mouse events that SDL synthesises from touch are ignored, so a finger's tap counts
// once; one pointer is followed at a time.
class PointerInput {
public:
    PointerInput(PointerRouter& router, Trace& trace) : router_(router), trace_(trace) {}
    // True if the event was pointer input (whether it was used or ignored).
    bool handle(const SDL_Event& e);

private:
    void send(char what, float x, float y);

    PointerRouter& router_;
    Trace& trace_;
    bool mouse_down_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace tapsums::sdl
