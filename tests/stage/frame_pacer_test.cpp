// When the desktop loop draws the frames of an animation, on virtual microseconds.
#include <gtest/gtest.h>

#include "stage/frame_pacer.h"

namespace tapsums {
namespace {

constexpr std::int64_t kPeriod = 16'667;  // 60 Hz

// Runs the loop's use of the pacer for `duration_us` of movement: each frame takes
// `draw_us` to draw and present, and each sleep, whole milliseconds, ends on the
// millisecond after the deadline. Returns the frames drawn.
int frames_drawn(std::int64_t duration_us, std::int64_t draw_us) {
    FramePacer pacer(kPeriod);
    int frames = 0;
    for (std::int64_t t = 0; t < duration_us;) {
        if (pacer.wait(t) == 0) {
            pacer.drew(t);
            ++frames;
            t += draw_us;
        }
        t += (pacer.wait(t) + 999) / 1000 * 1000;
    }
    return frames;
}

TEST(FramePacer, ATwoSecondMovementIsDrawnAtTheDisplayRate) {
    // However long a frame takes below one period, the deadlines do not slip.
    for (std::int64_t draw_us : {0, 1'000, 7'500, 15'000}) {
        const int frames = frames_drawn(2'000'000, draw_us);
        EXPECT_GE(frames, 119) << "drawing takes " << draw_us << " us";
        EXPECT_LE(frames, 121) << "drawing takes " << draw_us << " us";
    }
}

TEST(FramePacer, LateAndEarlyFramesAndTheEndOfAMovement) {
    FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.wait(0), 0);  // the first frame of a movement is due at once
    pacer.drew(0);
    EXPECT_EQ(pacer.wait(0), kPeriod);
    EXPECT_EQ(pacer.wait(10'000), kPeriod - 10'000);

    // A frame drawn early (for a tap) leaves the deadline where it was.
    pacer.drew(5'000);
    EXPECT_EQ(pacer.wait(5'000), kPeriod - 5'000);

    // A frame a little late keeps the run; the next one is due a period after its deadline.
    pacer.drew(kPeriod + 2'000);
    EXPECT_EQ(pacer.wait(kPeriod + 2'000), kPeriod - 2'000);

    // A frame more than a period late starts a new run rather than a burst of catch-up frames.
    pacer.drew(10 * kPeriod);
    EXPECT_EQ(pacer.wait(10 * kPeriod), kPeriod);

    // Once nothing moves, the next movement's first frame is due at once.
    pacer.stop();
    EXPECT_EQ(pacer.wait(10 * kPeriod + 1), 0);
}

}  // namespace
}  // namespace tapsums
