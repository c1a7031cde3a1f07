#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace tapsums::sdl {

RendererStart renderer_start(const char* user_driver, bool gl_forced_software, bool graphics_device) {
    if (user_driver && *user_driver) return RendererStart::UserChoice;
    if (gl_forced_software || !graphics_device) return RendererStart::Software;
    return RendererStart::DefaultChecked;
}

bool is_opengl_renderer(std::string_view name) { return name.substr(0, 6) == "opengl"; }

bool gl_runs_on_cpu(std::string_view gl_renderer) {
    std::string s(gl_renderer);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Mesa's llvmpipe, softpipe and classic swrast ("Software Rasterizer"), and Windows'
    // own GDI fallback. Hardware drivers may name LLVM too (their shader compiler).
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"})
        if (s.find(cpu) != std::string::npos) return true;
    return false;
}

namespace {

bool env_true(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0;
}

// A device node that a GPU driver renders through. Without one, Mesa can only rasterise on
// the CPU, and nothing is gained by loading OpenGL to find that out.
bool graphics_device_present() {
#ifdef __linux__
    std::error_code ec;
    for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"})
        if (std::filesystem::exists(node, ec)) return true;
    return false;
#else
    return true;
#endif
}

RendererPtr open_software(SDL_Window* window) {
    // Without this SDL would present the software renderer's frames through an OpenGL
    // texture, loading the driver it avoids. A user's own setting still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

RendererPtr open_renderer(SDL_Window* window, Trace& trace) {
    const RendererStart start = renderer_start(std::getenv("SDL_RENDER_DRIVER"), env_true("LIBGL_ALWAYS_SOFTWARE"),
                                               graphics_device_present());
    if (start == RendererStart::Software) {
        trace.line("renderer software: no GPU to accelerate OpenGL");
        return open_software(window);
    }
    RendererPtr r(SDL_CreateRenderer(window, -1, 0));
    if (!r) return r;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r.get(), &info);
    const std::string name = info.name ? info.name : "?";
    if (start == RendererStart::DefaultChecked && is_opengl_renderer(name)) {
        // The renderer's context is current on this thread after its creation.
        using GetString = const unsigned char* (*)(unsigned);
        const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned kGlRenderer = 0x1F01;
        const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
        const std::string driver = gl ? reinterpret_cast<const char*>(gl) : "";
        if (gl_runs_on_cpu(driver)) {
            trace.line("renderer software: OpenGL runs on the CPU (" + driver + ")");
            r.reset();
            return open_software(window);
        }
        trace.line("renderer " + name + " (" + driver + ")");
        return r;
    }
    trace.line("renderer " + name + (start == RendererStart::UserChoice ? " (SDL_RENDER_DRIVER)" : ""));
    return r;
}

}  // namespace tapsums::sdl
