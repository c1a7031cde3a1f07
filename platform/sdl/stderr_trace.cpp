/*
 * Writes each trace line to stderr in a single call, stamped with seconds and microseconds, and
 * writes nothing when tracing is off.
 */
#include "platform/sdl/stderr_trace.h"

#include <chrono>
#include <cstdio>

namespace tapsums::sdl {

void StderrTrace::line(const std::string& s) {
    if (!enabled_) return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // 5000042 microseconds print as 5.000042; the zero padding keeps the fraction's place value.
    std::fprintf(stderr, "tapsums %lld.%06lld %s\n", static_cast<long long>(us / 1000000),
                 static_cast<long long>(us % 1000000), s.c_str());
}

}  // namespace tapsums::sdl
