#include "platform/sdl/x11_faults.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tapsums::sdl {

namespace {

// Xlib's handlers are plain functions: what they act on is the process's.
std::atomic<Window> g_window{0};
const char* g_program = "";
std::atomic<bool> g_gone{false};
XErrorHandler g_previous = nullptr;

int on_error(Display* display, XErrorEvent* e) {
    // A window destroyed from outside shows first as a BadWindow on it; drawing to it, and
    // taking it down, raise BadWindow and BadDrawable until it is gone.
    const Window w = g_window;
    const bool ours = w && e->resourceid == w && (e->error_code == BadWindow || e->error_code == BadDrawable);
    if (!ours) return g_previous ? g_previous(display, e) : 0;
    if (!g_gone.exchange(true)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return 0;
}

[[noreturn]] int on_io_error(Display* display) {
    std::fprintf(stderr, "%s: lost the display: the X server at %s closed the connection\n", g_program,
                 display ? DisplayString(display) : "DISPLAY");
    // Xlib's state is gone mid-call: nothing of the app can be taken down in order.
    std::_Exit(1);
}

}  // namespace

void answer_x11_faults(const char* program) {
    g_program = program;
    g_previous = XSetErrorHandler(on_error);
    XSetIOErrorHandler(on_io_error);
}

void watch_x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) g_window = info.info.x11.window;
}

}  // namespace tapsums::sdl
