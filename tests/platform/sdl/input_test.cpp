// Pointer input on a letterboxed window: window and finger coordinates reach the stage
// through the renderer's logical size, and a finger's tap counts once although SDL also
// synthesises mouse events from it.
#include <gtest/gtest.h>

#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_ptrs.h"
#include "platform/sdl/stage_renderer.h"
#include "shell/ad_placeholders.h"
#include "support/harness.h"

namespace tapsums {
namespace {

struct NullTrace : Trace {
    void line(const std::string&) override {}
};

class Letterboxed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // 960 x 1000: the stage is scaled by 1.25 to 600 x 1000 and centred, 180 px bars.
        window.reset(SDL_CreateWindow("test", 0, 0, 960, 1000, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer.get(), 480, 800);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        auto b = std::make_unique<Element>("button", "box");
        b->x = 200, b->y = 500, b->w = 80, b->h = 80;
        b->add_listener("count", [this](Element&) { ++taps; });
        stage.screen_layer().add_child(std::move(b));
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Pushes the event through SDL's queue (and so through the renderer's coordinate
    // mapping) and hands what comes out to the pointer input.
    void deliver(SDL_Event e) {
        e.button.windowID = SDL_GetWindowID(window.get());
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION)
            e.tfinger.windowID = SDL_GetWindowID(window.get());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event out;
        while (SDL_PollEvent(&out)) input.handle(out);
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x, e.button.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }

    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
    Scheduler sched;
    LocalAds ads{sched, [](const std::string&) {}};
    Stage stage;
    AdPlaceholders placeholders{stage, test::art(), ads};
    NullTrace trace;
    sdl::PointerInput input{stage, trace};
    int taps = 0;
};

TEST_F(Letterboxed, MouseClickMapsThroughTheLetterbox) {
    // Stage (240, 540) lies at window (180 + 240 * 1.25, 540 * 1.25) = (480, 675).
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 675));
    EXPECT_EQ(taps, 1);
    // The same window x without the letterbox offset would be stage 384: off the button.
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 300, 675));
    deliver(mouse(SDL_MOUSEBUTTONUP, 300, 675));
    EXPECT_EQ(taps, 1);
}

TEST_F(Letterboxed, TapsMapThroughTheLetterboxOfACappedScaleFromTheFirstEventAfterAResize) {
    // Capped at scale 1 the stage is 480 x 800, centred at (240, 100): stage (240, 540) lies
    // at window (480, 640).
    sdl::StageFit fit(renderer.get(), 1.0f);
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 640));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 640));
    EXPECT_EQ(taps, 1);
    deliver(finger(SDL_FINGERDOWN, 480.0f / 960, 640.0f / 1000));
    deliver(finger(SDL_FINGERUP, 480.0f / 960, 640.0f / 1000));
    EXPECT_EQ(taps, 2);
    // Window (520, 720) is stage (272, 576) uncapped, on the button; capped, (280, 620), off it.
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 520, 720));
    deliver(mouse(SDL_MOUSEBUTTONUP, 520, 720));
    EXPECT_EQ(taps, 2);
    // Resized to 1960 x 1200 the stage stays at scale 1, now at (740, 200): the press queued
    // with the resize maps by the new fit.
    SDL_SetWindowSize(window.get(), 1960, 1200);
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 980, 740));
    deliver(mouse(SDL_MOUSEBUTTONUP, 980, 740));
    EXPECT_EQ(taps, 3);
}

TEST_F(Letterboxed, FingerTapCountsOnceBesideItsSynthesisedMouseEvents) {
    // SDL sends each synthesised mouse event just before the finger event it comes from.
    const float fx = 480.0f / 960, fy = 675.0f / 1000;
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675, SDL_TOUCH_MOUSEID));
    deliver(finger(SDL_FINGERDOWN, fx, fy));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 675, SDL_TOUCH_MOUSEID));
    deliver(finger(SDL_FINGERUP, fx, fy));
    EXPECT_EQ(taps, 1);
    // The synthesised events on their own are never a tap: the finger's are.
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675, SDL_TOUCH_MOUSEID));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 675, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(taps, 1);
    // A finger maps through the letterbox too: window x 300 is stage x 96, off the button.
    deliver(finger(SDL_FINGERDOWN, 300.0f / 960, fy));
    deliver(finger(SDL_FINGERUP, 300.0f / 960, fy));
    EXPECT_EQ(taps, 1);
}

TEST_F(Letterboxed, PressOnOneElementAndReleaseElsewhereIsNoTap) {
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 100));
    EXPECT_EQ(taps, 0);
}

TEST_F(Letterboxed, ShownFullscreenPlaceholderTakesTheTapAndCloses) {
    ads.start("app");
    ads.set_child_directed(true);
    ads.load_fullscreen("unit", true);
    sched.advance_by(LocalAds::kLoadMs);
    ASSERT_EQ(ads.fullscreen(), LocalAds::Fullscreen::Shown);
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 675));
    EXPECT_EQ(ads.fullscreen(), LocalAds::Fullscreen::None);
    EXPECT_EQ(taps, 0);  // the button under the placeholder got nothing
    deliver(mouse(SDL_MOUSEBUTTONDOWN, 480, 675));
    deliver(mouse(SDL_MOUSEBUTTONUP, 480, 675));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace tapsums
