// The desktop's trace: diagnostic lines on stderr.
#pragma once

#include <string>

#include "platform/trace.h"

namespace tapsums::sdl {

// Each line is stamped with the wall-clock time in seconds (so that outside tools can
// line them up with their own clock). Silent unless enabled.
class StderrTrace : public Trace {
public:
    explicit StderrTrace(bool enabled) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    void line(const std::string& s) override;

private:
    bool enabled_;
};

}  // namespace tapsums::sdl
