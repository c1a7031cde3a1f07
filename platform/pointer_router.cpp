/*
 * Decides at the press who gets the whole gesture. taken_ carries that decision to motion() and
 * release(), because the placeholder is already dismissed by then.
 */
#include "platform/pointer_router.h"

namespace tapsums {

void PointerRouter::press(float x, float y) {
    taken_ = ads_.fullscreen() == LocalAds::Fullscreen::Shown;
    if (taken_) {
        ads_.dismiss_fullscreen();
        return;
    }
    stage_.press(x, y);
}

void PointerRouter::motion(float x, float y) {
    if (!taken_) stage_.motion(x, y);
}

void PointerRouter::release(float x, float y) {
    if (taken_) {
        taken_ = false;
        return;
    }
    stage_.release(x, y);
}

}  // namespace tapsums
