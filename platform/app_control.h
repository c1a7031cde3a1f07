// What the app asks of its host process: stop every sound and quit.
#pragma once

namespace tapsums {

class AppControl {
public:
    virtual ~AppControl() = default;
    virtual void stop_all_sounds() = 0;
    virtual void quit() = 0;
};

}  // namespace tapsums
