// Which video drivers the app lets SDL try: only those that show a window on the display
// the environment names.
#include <gtest/gtest.h>

#include "platform/sdl/video.h"

namespace tapsums {
namespace {

struct Env {
    const char* display;
    const char* wayland;
    const char* runtime_dir;
    const char* drivers;
};

class WindowDrivers : public ::testing::TestWithParam<Env> {};

TEST_P(WindowDrivers, AreTheNamedDisplaysOnly) {
    const Env& e = GetParam();
    EXPECT_EQ(sdl::window_drivers(e.display, e.wayland, e.runtime_dir), e.drivers);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WindowDrivers,
    ::testing::Values(Env{nullptr, nullptr, "/run/user/1000", ""}, Env{"", "", "/run/user/1000", ""},
                      Env{":0", nullptr, nullptr, "x11"}, Env{nullptr, "wayland-0", "/run/user/1000", "wayland"},
                      Env{":0", "wayland-0", "/run/user/1000", "x11,wayland"},
                      // A relative Wayland name is found in XDG_RUNTIME_DIR; an absolute one is not.
                      Env{nullptr, "wayland-0", nullptr, ""}, Env{":0", "wayland-0", "", "x11"},
                      Env{nullptr, "/run/user/1000/wayland-0", nullptr, "wayland"}));

}  // namespace
}  // namespace tapsums
