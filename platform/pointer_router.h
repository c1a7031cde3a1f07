// Routes pointer input to what lies on top. While the advertising stand-in's full-screen
// placeholder is shown, a press dismisses it, and that press, its moves and its release
// go no further; otherwise presses, moves and releases go to the stage. The app's event
// loop and the automation driver both send their taps through this.
#pragma once

#include "platform/local_ads.h"
#include "stage/stage.h"

namespace tapsums {

class PointerRouter {
public:
    PointerRouter(Stage& stage, LocalAds& ads) : stage_(stage), ads_(ads) {}

    void press(float x, float y);
    void motion(float x, float y);
    void release(float x, float y);
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
    }

private:
    Stage& stage_;
    LocalAds& ads_;
    bool taken_ = false;  // the current press dismissed the full-screen placeholder
};

}  // namespace tapsums
