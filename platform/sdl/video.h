// SDL's video and event subsystems, and the display the window is on.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace tapsums::sdl {

// SDL started for this object's lifetime: SDL_Quit runs when it goes, after everything
// declared after it (windows, renderers, textures) has gone, and also where SDL could not
// start (it frees what the partial start left), so that the owner decides when: after every
// thread that uses SDL has been joined.
class SdlSession {
public:
    explicit SdlSession(Uint32 subsystems);
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // Empty when SDL started; otherwise SDL's error.
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};

// The video drivers that show a window on the display the environment names, in SDL's
// order, for SDL_HINT_VIDEODRIVER: "x11" where DISPLAY is set, "wayland" where
// WAYLAND_DISPLAY is (and can be reached: a name relative to XDG_RUNTIME_DIR needs it set).
// Empty where no display is named. SDL's own fallbacks draw into no window at all.
std::string window_drivers(const char* display, const char* wayland_display, const char* runtime_dir);

// One frame period of the window's display (60 Hz where the display does not say).
std::int64_t display_period_us(SDL_Window* window);

}  // namespace tapsums::sdl
