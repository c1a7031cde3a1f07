/*
 * Turns SDL mouse and touch events into presses, moves and releases on the stage, following one
 * pointer from its press to its release. handle filters the events and keeps mouse_down_ and
 * finger_, of which at most one is set at a time; send passes on what is left. Presses and
 * releases are traced before the stage acts on them.
 */
#include "platform/sdl/pointer_input.h"

#include <string>

#include "stage/stage.h"

namespace tapsums::sdl {

void PointerInput::send(Pointer what, float x, float y) {
    auto trace = [&](const char* name) {
        // Coordinates are cut to whole numbers for the trace only; the stage gets the full values.
        trace_.line(std::string("input ") + name + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    };
    switch (what) {
        case Pointer::Press:
            trace("press");
            stage_.press(x, y);
            break;
        case Pointer::Move: stage_.motion(x, y); break;
        case Pointer::Release:
            trace("release");
            stage_.release(x, y);
            break;
    }
}

bool PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            // A press while another pointer is held is consumed without changing any state, so its
            // own release later finds nothing to match and is dropped too.
            if (finger_ || mouse_down_) return true;
            mouse_down_ = true;
            send(Pointer::Press, float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return true;
            send(Pointer::Move, float(e.motion.x), float(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) return true;
            mouse_down_ = false;
            send(Pointer::Release, float(e.button.x), float(e.button.y));
            return true;
        // Finger coordinates come normalised to the letterboxed stage.
        case SDL_FINGERDOWN:
            if (finger_ || mouse_down_) return true;
            finger_ = e.tfinger.fingerId;
            // Fractions become stage units: 0.5 across a stage 480 wide gives 240.
            send(Pointer::Press, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
            return true;
        case SDL_FINGERMOTION:
            // A second finger has a different id, so it can neither move nor release the first
            // one's press.
            if (!finger_ || *finger_ != e.tfinger.fingerId) return true;
            send(Pointer::Move, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
            return true;
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return true;
            finger_.reset();
            send(Pointer::Release, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
            return true;
        default: return false;
    }
}

}  // namespace tapsums::sdl
