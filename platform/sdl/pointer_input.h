// Pointer input from SDL's mouse and touch events.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/trace.h"
#include "stage/stage.h"

namespace tapsums::sdl {

// Mouse and touch events as presses, moves and releases in stage coordinates. The
// renderer's logical size maps window (and finger) coordinates through the letterbox.
// The mouse events that SDL synthesises from touch are ignored, so a finger's tap counts
// once; one pointer is followed at a time.
class PointerInput {
public:
    PointerInput(Stage& stage, Trace& trace) : stage_(stage), trace_(trace) {}
    // True if the event was pointer input (whether it was used or ignored).
    bool handle(const SDL_Event& e);

private:
    enum class Pointer { Press, Move, Release };
    void send(Pointer what, float x, float y);

    Stage& stage_;
    Trace& trace_;
    bool mouse_down_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace tapsums::sdl
