#include "stage/frame_pacer.h"

#include <algorithm>

namespace tapsums {

void FramePacer::drew(std::int64_t now) {
    if (!next_ || now >= *next_ + period_)
        next_ = now + period_;  // the first frame of a run, or one that missed a whole period
    else if (now >= *next_)
        next_ = *next_ + period_;  // on time or a little late: the run keeps its deadlines
    // A frame drawn before its deadline (for a tap) leaves the deadline where it is.
}

std::int64_t FramePacer::wait(std::int64_t now) const { return next_ ? std::max<std::int64_t>(0, *next_ - now) : 0; }

}  // namespace tapsums
