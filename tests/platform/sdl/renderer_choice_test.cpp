// Which renderer the desktop app opens.
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace tapsums {
namespace {

using sdl::RendererStart;

// The rows pin an order of precedence. A non-empty user setting wins even with no device; after
// that, forced software beats a present device, and a missing device also gives Software. Only an
// unforced start with a device reaches DefaultChecked.
TEST(RendererChoice, UserSettingWinsThenNoGpuMeansSoftwareElseTheDefaultIsChecked) {
    struct Case {
        const char* user_driver;
        bool forced_software, device;
        RendererStart want;
    } cases[] = {
        {"opengl", false, false, RendererStart::UserChoice},  // even where OpenGL can only run on the CPU
        {"software", false, true, RendererStart::UserChoice},
        {nullptr, false, false, RendererStart::Software},
        {"", false, false, RendererStart::Software},  // set but empty counts as unset
        {nullptr, true, true, RendererStart::Software},
        {nullptr, false, true, RendererStart::DefaultChecked},
    };
    // A null user_driver is printed as "(unset)", because streaming a null char pointer is
    // undefined.
    for (const auto& c : cases)
        EXPECT_EQ(sdl::renderer_start(c.user_driver, c.forced_software, c.device), c.want)
            << (c.user_driver ? c.user_driver : "(unset)") << " forced " << c.forced_software << " device " << c.device;
}

// Finding "LLVM" in the name is not enough to call a renderer software: the llvmpipe and the
// Radeon strings both contain it, yet only the first runs on the CPU. An empty name counts as not
// on the CPU.
TEST(RendererChoice, SoftwareRasterisersAreToldFromHardwareDrivers) {
    struct Case {
        const char* gl_renderer;
        bool on_cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic", true},
        // Hardware drivers that name LLVM as their shader compiler stay accelerated.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sdl::gl_runs_on_cpu(c.gl_renderer), c.on_cpu) << c.gl_renderer;

    // These are SDL's names for its render drivers, not the GL renderer strings above.
    for (const char* gl : {"opengl", "opengles2", "opengles"}) EXPECT_TRUE(sdl::is_opengl_renderer(gl)) << gl;
    for (const char* other : {"software", "direct3d11", "metal", ""}) EXPECT_FALSE(sdl::is_opengl_renderer(other)) << other;
}

}  // namespace
}  // namespace tapsums
