// tapsums: the desktop app. Builds the SDL window and platform, the stage and AppRoot, and
// runs the event-driven loop: it sleeps until the next input, timer or network notice,
// and draws a frame only when what is shown has changed or an animation runs.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>

#include "build_settings.h"
#include "exercises/families.h"
#include "platform/linux/linux_network.h"
#include "platform/linux/netlink_watcher.h"
#include "platform/local_ads.h"
#include "platform/pointer_router.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/stage_renderer.h"
#include "shell/app_root.h"

using namespace tapsums;

namespace {

int usage() {
    std::fprintf(stderr, "usage: tapsums [--seed N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long v = std::strtoull(argv[++i], &end, 10);
            if (!end || *end || !*argv[i]) return usage();
            seed = v;
        } else {
            return usage();
        }
    }
    const char* trace_env = std::getenv("TAPSUMS_TRACE");
    sdl::StderrTrace trace(trace_env && std::strcmp(trace_env, "1") == 0);
    trace.line("launch");

    // The art loads on a thread of its own while SDL opens the display, which takes longer;
    // a broken asset is still reported before anything is shown.
    const char* env_assets = std::getenv("TAPSUMS_ASSETS");
    const std::filesystem::path asset_dir = env_assets ? env_assets : TAPSUMS_ASSET_DIR;
    auto loading = std::async(std::launch::async, [&] {
        auto loaded = std::make_unique<Art>(load_app_art(asset_dir));
        sdl::check_pictures_draw(*loaded);
        return loaded;
    });
    std::unique_ptr<Art> art;
    auto take_art = [&] {
        try {
            art = loading.get();
        } catch (const ArtError& e) {
            std::fprintf(stderr, "tapsums: %s\n", e.what());
            return false;
        }
        trace.line("art loaded");
        return true;
    };

    // With no display SDL would fall back to a window nobody sees and wait there forever.
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        if (!take_art()) return 2;
        std::fprintf(stderr, "tapsums: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                             "without one, run it under Xvfb: xvfb-run -a bash scripts/play.sh\n");
        return 1;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const bool art_ok = take_art();
        std::fprintf(stderr, "tapsums: cannot start SDL: %s\n", SDL_GetError());
        return art_ok ? 1 : 2;
    }
    trace.line("display open");
    if (!take_art()) {
        SDL_Quit();
        return 2;
    }

    int status = 0;
    {
        sdl::WindowPtr window(SDL_CreateWindow("tapsums", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               int(kStageWidth), int(kStageHeight),
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) {
            std::fprintf(stderr, "tapsums: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        trace.line("window open");
        sdl::RendererPtr renderer = sdl::open_renderer(window.get(), trace);
        if (!renderer) {
            std::fprintf(stderr, "tapsums: cannot make a renderer: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SDL_RenderSetLogicalSize(renderer.get(), int(kStageWidth), int(kStageHeight));

        std::unique_ptr<sdl::StageRenderer> painter;
        try {
            painter = std::make_unique<sdl::StageRenderer>(renderer.get(), *art);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tapsums: %s\n", e.what());
            SDL_Quit();
            return 2;
        }

        // Network change notices: the watcher's thread posts one SDL event at a time; the
        // listener runs here, on the loop's thread.
        const Uint32 net_event = SDL_RegisterEvents(1);
        std::atomic<bool> net_posted{false};
        linux_net::LinuxNetwork network;
        linux_net::NetlinkWatcher watcher([&] {
            if (net_event == Uint32(-1) || net_posted.exchange(true)) return;
            SDL_Event ev{};
            ev.type = net_event;
            if (SDL_PushEvent(&ev) <= 0) net_posted = false;
        });
        if (!watcher.running()) trace.line("no network notices: " + watcher.error());

        Scheduler sched;
        SeededRandom rnd(seed ? *seed
                              : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
        LocalAds ads(sched, [&](const std::string& r) { trace.line("ad " + r); });
        sdl::DesktopControl control(trace);
        Stage stage;
        AppRoot root(*art, stage, Services{sched, rnd, control, network, ads, trace},
                     AdSettings{TAPSUMS_AD_APP_ID, TAPSUMS_AD_FULLSCREEN_ID}, make_exercise);
        PointerRouter router(stage, ads);
        sdl::PointerInput pointer(router, trace);

        const Uint64 start = SDL_GetPerformanceCounter();
        const double us_per_count = 1e6 / double(SDL_GetPerformanceFrequency());
        auto now_us = [&] { return std::int64_t(double(SDL_GetPerformanceCounter() - start) * us_per_count); };
        auto now = [&] { return now_us() / 1000; };
        // A screen that lacks an element its code reaches is a broken asset: one line, exit 2.
        try {
            root.launch();

            bool window_changed = true;
            std::uint64_t drawn_version = 0, drawn_ads = 0, drawn_look = 0;
            sdl::FramePacer pacer(sdl::display_period_us(window.get()));
            trace.line("frame period " + std::to_string(pacer.period()) + " us");
            std::uint64_t frames = 0;
            bool running = true;
            auto handle = [&](const SDL_Event& e) {
                if (e.type == SDL_QUIT) {
                    trace.line("window closed");
                    running = false;
                } else if (e.type == SDL_WINDOWEVENT) {
                    window_changed = true;
                    if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                        pacer = sdl::FramePacer(sdl::display_period_us(window.get()));
                } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
                    painter->drop_textures();
                    window_changed = true;
                } else if (e.type == net_event) {
                    net_posted = false;
                    if (trace.enabled()) {
                        std::string seen;
                        if (auto list = network.list())
                            for (const auto& i : *list)
                                seen += " " + i.name + "/" + i.display_name + (i.active ? "/active" : "/inactive");
                        else
                            seen = " (no list)";
                        trace.line("network change:" + seen);
                    }
                    network.notify_change();
                } else {
                    pointer.handle(e);
                }
            };

            while (running) {
                sched.advance_to(now());
                if (control.quit_called() || root.quit_requested()) break;

                // While something moves, frames are drawn at the pacer's deadlines, and at once
                // for a change that code announced; otherwise only when what is shown changed.
                const std::int64_t begun = now_us();
                const bool moving = sched.animating();
                const bool frame_due = moving && pacer.wait(begun) == 0;
                bool draw = window_changed || frame_due || stage.version() != drawn_version || ads.version() != drawn_ads;
                const std::uint64_t look = draw || !moving ? sdl::drawn_state(stage) : drawn_look;
                draw = draw || look != drawn_look;
                if (draw) {
                    painter->draw(stage, ads);
                    SDL_RenderPresent(renderer.get());
                    ++frames;
                    trace.line("frame " + std::to_string(frames) + " presented");
                    window_changed = false;
                    drawn_version = stage.version();
                    drawn_ads = ads.version();
                    drawn_look = look;
                    if (moving) pacer.drew(begun);
                }
                if (!moving) pacer.stop();

                // Sleep until the next input, notice, timer or (while something moves) frame.
                std::int64_t wait = -1;
                if (moving) wait = (pacer.wait(now_us()) + 999) / 1000;
                if (const std::int64_t due = sched.next_due(); due >= 0) {
                    const std::int64_t until = std::max<std::int64_t>(0, due - now());
                    wait = wait < 0 ? until : std::min(wait, until);
                }
                SDL_Event e;
                const int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, int(std::min<std::int64_t>(wait, 1 << 30)));
                if (got) {
                    handle(e);
                    while (running && SDL_PollEvent(&e)) handle(e);
                }
            }
            trace.line("exit after " + std::to_string(frames) + " frames");
        } catch (const std::logic_error& e) {
            std::fprintf(stderr, "tapsums: %s\n", e.what());
            status = 2;
        }
    }
    SDL_Quit();
    return status;
}
