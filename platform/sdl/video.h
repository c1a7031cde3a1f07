// SDL's video and event subsystems, and the display the window is on.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace tapsums::sdl {

// SDL started for this object's lifetime: SDL_Quit runs when it goes, after everything
// declared after it (windows, renderers, textures) has gone. Throws Fatal (MachineLacks)
// with SDL's error if SDL cannot start.
class SdlSession {
public:
    explicit SdlSession(Uint32 subsystems);
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// One frame period of the window's display (60 Hz where the display does not say).
std::int64_t display_period_us(SDL_Window* window);

}  // namespace tapsums::sdl
