/*
 * Starts SDL, picks the video drivers worth trying from the environment, and reads how long one
 * frame lasts on the window's display.
 */
#include "platform/sdl/video.h"

#include <string>

namespace tapsums::sdl {

SdlSession::SdlSession(Uint32 subsystems) {
    if (SDL_Init(subsystems) != 0) failure_ = std::string("cannot start SDL: ") + SDL_GetError();
}

std::string window_drivers(const char* display, const char* wayland_display, const char* runtime_dir) {
    auto set = [](const char* v) { return v && *v; };
    std::string drivers;
    if (set(display)) drivers = "x11";
    // A wayland_display starting with a slash is a full path and needs no runtime_dir.
    if (set(wayland_display) && (wayland_display[0] == '/' || set(runtime_dir)))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

std::int64_t display_period_us(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // Division rounds down to whole microseconds: 144 Hz gives 6944.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return std::int64_t(1000000 / mode.refresh_rate);
    return 1000000 / 60;
}

}  // namespace tapsums::sdl
