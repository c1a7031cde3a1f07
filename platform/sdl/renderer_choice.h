// Which renderer the app opens. Where OpenGL is a rasteriser running on the CPU (virtual
// machines, remote desktops, machines without a GPU driver, Xvfb), SDL's software renderer
// draws the same pixels with a fraction of the start-up time, memory and CPU.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/sdl/sdl_ptrs.h"
#include "platform/trace.h"

namespace tapsums::sdl {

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

}  // namespace tapsums::sdl
