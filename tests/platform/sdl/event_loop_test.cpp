// The desktop loop on virtual time: a click whose press and release arrive together after
// an idle spell is handled at the time it arrives, so its overlay shows for the answer
// cycle's whole time, as after a slow click.
#include <gtest/gtest.h>

#include <deque>

#include "platform/sdl/event_loop.h"
#include "platform/sdl/pointer_input.h"
#include "stage/drawn.h"
#include "support/harness.h"

namespace tapsums {
namespace {

struct NullTrace : Trace {
    void line(const std::string&) override {}
};

struct FakeClock : sdl::LoopClock {
    std::int64_t now_us() override { return us; }
    std::int64_t us = 0;
};

// Events at given times, delivered as SDL's queue would be: a wait sleeps until the next
// event or the timeout, moving the clock on.
struct ScriptedEvents : sdl::EventSource {
    explicit ScriptedEvents(FakeClock& c) : clock(c) {}
    void at(std::int64_t ms, SDL_Event e) { script.push_back({ms * 1000, e}); }
    bool wait(SDL_Event& e, std::int64_t timeout_ms) override {
        if (script.empty() && timeout_ms < 0) throw std::logic_error("the loop would wait for ever");
        if (!script.empty() && (timeout_ms < 0 || script.front().first <= clock.us + timeout_ms * 1000)) {
            clock.us = std::max(clock.us, script.front().first);
            return poll(e);
        }
        clock.us += timeout_ms * 1000;
        return false;
    }
    bool poll(SDL_Event& e) override {
        if (script.empty() || script.front().first > clock.us) return false;
        e = script.front().second;
        script.pop_front();
        return true;
    }
    FakeClock& clock;
    std::deque<std::pair<std::int64_t, SDL_Event>> script;
};

SDL_Event mouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(x), e.button.y = int(y);
    return e;
}

struct Frame {
    std::int64_t ms;
    bool shown;  // the overlay looked at
};

struct Click {
    bool right;
    const char* overlay;
    std::int64_t shown_ms;
};

class QuickClickAfterIdle : public ::testing::TestWithParam<Click> {};

TEST_P(QuickClickAfterIdle, ShowsItsOverlayForTheWholeAnswerCycle) {
    test::Harness h;
    h.tap("hoofvolgende");
    h.tap("keuseToets");  // the place-value screen, its first question asked
    h.wait(500);
    Element* tile = nullptr;
    for (auto& t : h.root().numbers1)
        if (t && answer_equals(h.root().santwoord, t->label_text()) == GetParam().right) tile = t.get();
    ASSERT_NE(tile, nullptr);
    float x, y;
    tile->stage_origin(x, y);
    x += tile->w / 2, y += tile->h / 2;

    FakeClock clock;
    clock.us = h.app.sched.now() * 1000;
    ScriptedEvents events(clock);
    const std::int64_t click = h.app.sched.now() + 3000;  // after 3 s with nothing to do
    events.at(click, mouse(SDL_MOUSEBUTTONDOWN, x, y));
    events.at(click, mouse(SDL_MOUSEBUTTONUP, x, y));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.at(click + 5000, quit);

    NullTrace trace;
    sdl::PointerInput pointer(h.app.stage, trace);
    Element& overlay = h.root().placed(GetParam().overlay);
    std::vector<Frame> frames;
    sdl::EventLoop* running = nullptr;
    sdl::EventLoop loop(h.app.sched, clock, events,
                        {[&](const SDL_Event& e) {
                             if (e.type == SDL_QUIT) running->stop();
                             pointer.handle(e);
                         },
                         [&] { return drawn_state(h.app.stage); },
                         [&] { frames.push_back({clock.us / 1000, overlay.alpha > 0}); }, [] { return false; }});
    running = &loop;
    loop.run();

    // The frames drawn from the click on: the overlay from the click until the cycle's end.
    std::vector<std::int64_t> shown, hidden;
    for (const Frame& f : frames)
        if (f.ms >= click) (f.shown ? shown : hidden).push_back(f.ms);
    ASSERT_FALSE(shown.empty()) << "no frame shows the overlay";
    EXPECT_EQ(shown.front(), click);
    ASSERT_FALSE(hidden.empty()) << "the overlay never hides";
    EXPECT_EQ(hidden.front(), click + GetParam().shown_ms);
    EXPECT_LT(shown.back(), hidden.front());
}

INSTANTIATE_TEST_SUITE_P(Tiles, QuickClickAfterIdle,
                         ::testing::Values(Click{false, "incorrect", 1000}, Click{true, "correct", 2000}),
                         [](const auto& row) { return std::string(row.param.right ? "Right" : "Wrong"); });

}  // namespace
}  // namespace tapsums
