// Diagnostic lines. The app shows no message for a failure; it only traces.
#pragma once

#include <string>

namespace tapsums {

class Trace {
public:
    virtual ~Trace() = default;
    virtual void line(const std::string& s) = 0;
};

}  // namespace tapsums
