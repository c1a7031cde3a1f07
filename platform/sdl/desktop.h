// The desktop's small platform services: the trace on stderr, the app control of the
// event loop, pointer input from SDL's mouse and touch events, the choice of renderer and
// the pacing of animation frames.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app_control.h"
#include "platform/pointer_router.h"
#include "platform/sdl/sdl_ptrs.h"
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

// Which renderer the app opens. Where OpenGL is a rasteriser running on the CPU (virtual
// machines, remote desktops, machines without a GPU driver, Xvfb), SDL's software renderer
// draws the same pixels with a fraction of the start-up time, memory and CPU.
enum class RendererStart {
    UserChoice,      // SDL_RENDER_DRIVER is set: SDL opens what it names, unchecked
    Software,        // nothing can accelerate OpenGL here: the software renderer at once
    DefaultChecked,  // SDL's default, replaced by the software renderer if its OpenGL runs on the CPU
};
// `user_driver`: SDL_RENDER_DRIVER (null or empty if unset); `gl_forced_software`: Mesa's
// LIBGL_ALWAYS_SOFTWARE is set to a true value; `graphics_device`: the system has a device
// that a GPU driver could accelerate OpenGL on.
RendererStart renderer_start(const char* user_driver, bool gl_forced_software, bool graphics_device);
// Whether SDL's renderer of that name (SDL_RendererInfo::name) draws through OpenGL.
bool is_opengl_renderer(std::string_view name);
// Whether an OpenGL driver's GL_RENDERER string names a software rasteriser.
bool gl_runs_on_cpu(std::string_view gl_renderer);

// Opens the window's renderer as renderer_start() decides for this process's environment;
// null (with SDL's error set) if none opens. Traces which renderer it opened and why.
RendererPtr open_renderer(SDL_Window* window, Trace& trace);

// Paces an animation's frames from their deadlines: each frame is due one period after
// the last one was due, so the time spent drawing and presenting a frame does not delay
// the next. Times in microseconds; single-threaded.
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

// One frame period of the window's display (60 Hz where the display does not say).
std::int64_t display_period_us(SDL_Window* window);

}  // namespace tapsums::sdl
