// What other programs and the X server do to the window from outside, answered as the app's
// own: Xlib's default answer to each is to print its error and exit 1 mid-frame.
#pragma once

#include <SDL.h>

namespace tapsums::sdl {

// From now to the end of the process:
// - the window that watch_x11_window names, destroyed by another program (a task manager,
//   `xdotool windowclose`), is a close: SDL_QUIT is posted once, and the errors that its going
//   raises on it (the app drawing to it, taking it down, SDL waking its own wait on it) are
//   dropped;
// - the connection to the X server lost (the server ended) is one line, "PROGRAM: lost the
//   display: ...", and exit code 1 at once, as Xlib allows no return from it;
// - every other X error goes where it went before (Xlib's default: a report and exit 1).
// Call before SDL starts its video: SDL puts its own handler in front of this one, hands on
// to it, and puts it back at SDL_Quit, before the display's last errors arrive. Xlib's
// handlers are the process's: call once, on the thread that drives SDL.
void answer_x11_faults(const char* program);

// The window whose destruction from outside is a close; nothing where it is not an X11 one.
void watch_x11_window(SDL_Window* window);

}  // namespace tapsums::sdl
