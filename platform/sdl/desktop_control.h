// The app control of the desktop's event loop.
#pragma once

#include "platform/app_control.h"
#include "platform/trace.h"

namespace tapsums::sdl {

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

}  // namespace tapsums::sdl
