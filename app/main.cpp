// tapsums: the desktop app. Builds the SDL window and platform, the stage and AppRoot, and
// runs the event-driven loop: it sleeps until the next input, timer or network notice,
// and draws a frame only when what is shown has changed or an animation runs.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "build_settings.h"
#include "exercises/families.h"
#include "platform/fatal.h"
#include "platform/linux/linux_network.h"
#include "platform/linux/netlink_watcher.h"
#include "platform/local_ads.h"
#include "platform/sdl/desktop_control.h"
#include "platform/sdl/install_paths.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/stderr_trace.h"
#include "platform/sdl/video.h"
#include "shell/ad_placeholders.h"
#include "shell/app_root.h"
#include "stage/frame_pacer.h"

using namespace tapsums;

namespace {

// The art, read and checked; a fault in it throws and names the file.
std::unique_ptr<Art> load_art(const std::filesystem::path& dir) {
    auto art = std::make_unique<Art>(load_app_art(dir));
    sdl::check_pictures_draw(*art);
    return art;
}

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// What runs once SDL and the art are there: the window, the platform services and the app.
struct Running {
    Running(Art& art, std::uint64_t seed, sdl::StderrTrace& trace);

    sdl::StderrTrace& trace;
    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
    std::unique_ptr<sdl::StageRenderer> painter;
    // Network change notices: the watcher's thread posts one SDL event at a time; the
    // listener runs on the loop's thread.
    Uint32 net_event = SDL_RegisterEvents(1);
    std::atomic<bool> net_posted{false};
    linux_net::LinuxNetwork network;
    linux_net::NetlinkWatcher watcher;
    Scheduler sched;
    SeededRandom rnd;
    LocalAds ads;
    sdl::DesktopControl control;
    Stage stage;
    AppRoot root;
    AdPlaceholders placeholders;
    sdl::PointerInput pointer;
};

Running::Running(Art& art, std::uint64_t seed, sdl::StderrTrace& t)
    : trace(t),
      window(SDL_CreateWindow("tapsums", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kStageWidth),
                              int(kStageHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      renderer(window ? (trace.line("window open"), sdl::open_renderer(window.get(), trace)) : nullptr),
      watcher([this] {
          if (net_event == Uint32(-1) || net_posted.exchange(true)) return;
          SDL_Event ev{};
          ev.type = net_event;
          if (SDL_PushEvent(&ev) <= 0) net_posted = false;
      }),
      rnd(seed),
      ads(sched, [this](const std::string& r) { trace.line("ad " + r); }),
      control(trace),
      root(art, stage, Services{sched, rnd, control, network, ads, trace},
           AdSettings{TAPSUMS_AD_APP_ID, TAPSUMS_AD_FULLSCREEN_ID}, make_exercise),
      placeholders(stage, art, ads),
      pointer(stage, trace) {
    if (!window) throw Fatal(ExitCode::MachineLacks, std::string("cannot open a window: ") + SDL_GetError());
    if (!renderer) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer.get(), int(kStageWidth), int(kStageHeight));
    painter = std::make_unique<sdl::StageRenderer>(renderer.get(), art);
    if (!watcher.running()) trace.line("no network notices: " + watcher.error());
}

class DesktopApp {
public:
    DesktopApp(std::optional<std::uint64_t> seed, sdl::StderrTrace& trace) : seed_(seed), trace_(trace) {}

    // Loads the art (on a thread of its own), opens the display, the window and the
    // services, and shows the title. Throws a Fatal or the art's error.
    void start();
    // Runs until the window closes or the app quits.
    void loop();

private:
    void handle(const SDL_Event& e);
    // Whether a frame is to be drawn now; `moving` and `begun` are this turn's.
    bool frame_due(bool moving, std::int64_t begun);
    void draw(bool moving, std::int64_t begun);
    // Milliseconds to sleep until the next timer or (while something moves) frame; -1: until input.
    std::int64_t sleep_ms(bool moving);
    std::int64_t now_us() const {
        return std::int64_t(double(SDL_GetPerformanceCounter() - start_count_) * us_per_count_);
    }
    std::int64_t now_ms() const { return now_us() / 1000; }

    std::optional<std::uint64_t> seed_;
    sdl::StderrTrace& trace_;
    std::unique_ptr<Art> art_;
    std::optional<sdl::SdlSession> sdl_;  // before everything SDL made, so that it ends last
    std::unique_ptr<Running> run_;
    Uint64 start_count_ = 0;
    double us_per_count_ = 1;
    FramePacer pacer_{1};
    bool running_ = true;
    bool window_changed_ = true;
    std::uint64_t drawn_look_ = 0, look_ = 0;
    std::uint64_t frames_ = 0;
};

void DesktopApp::start() {
    // The art loads on a thread of its own while SDL opens the display, which takes longer;
    // a broken asset is still reported before anything is shown, and before what the
    // machine lacks.
    auto loading = std::async(std::launch::async, load_art, sdl::asset_dir());
    auto take_art = [&] {
        art_ = loading.get();
        trace_.line("art loaded");
    };
    // With no display SDL would fall back to a window nobody sees and wait there forever.
    if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY") && !env_set("SDL_VIDEODRIVER")) {
        take_art();
        throw Fatal(ExitCode::MachineLacks, "no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                                            "without one, run it under Xvfb: xvfb-run -a bash scripts/play.sh");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    try {
        sdl_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } catch (const Fatal&) {
        take_art();
        throw;
    }
    trace_.line("display open");
    take_art();

    run_ = std::make_unique<Running>(*art_, seed_ ? *seed_ : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()),
                                     trace_);
    start_count_ = SDL_GetPerformanceCounter();
    us_per_count_ = 1e6 / double(SDL_GetPerformanceFrequency());
    run_->root.launch();
    pacer_ = FramePacer(sdl::display_period_us(run_->window.get()));
    trace_.line("frame period " + std::to_string(pacer_.period()) + " us");
}

void DesktopApp::handle(const SDL_Event& e) {
    Running& r = *run_;
    if (e.type == SDL_QUIT) {
        trace_.line("window closed");
        running_ = false;
    } else if (e.type == SDL_WINDOWEVENT) {
        window_changed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) pacer_ = FramePacer(sdl::display_period_us(r.window.get()));
    } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
        r.painter->drop_textures();
        window_changed_ = true;
    } else if (e.type == r.net_event) {
        r.net_posted = false;
        if (trace_.enabled()) {
            std::string seen;
            if (auto list = r.network.list())
                for (const auto& i : *list) seen += " " + i.name + "/" + i.display_name + (i.active ? "/active" : "/inactive");
            else
                seen = " (no list)";
            trace_.line("network change:" + seen);
        }
        r.network.notify_change();
    } else {
        r.pointer.handle(e);
    }
}

// While something moves, frames are drawn at the pacer's deadlines (a change between two
// shows in the next); otherwise only when what is shown changed.
bool DesktopApp::frame_due(bool moving, std::int64_t begun) {
    const bool paced = moving && pacer_.wait(begun) == 0;
    if (moving && !paced && !window_changed_) return false;
    look_ = sdl::drawn_state(run_->stage);
    return window_changed_ || paced || look_ != drawn_look_;
}

void DesktopApp::draw(bool moving, std::int64_t begun) {
    Running& r = *run_;
    r.painter->draw(r.stage);
    SDL_RenderPresent(r.renderer.get());
    ++frames_;
    trace_.line("frame " + std::to_string(frames_) + " presented");
    window_changed_ = false;
    drawn_look_ = look_;
    if (moving) pacer_.drew(begun);
}

std::int64_t DesktopApp::sleep_ms(bool moving) {
    std::int64_t wait = moving ? (pacer_.wait(now_us()) + 999) / 1000 : -1;
    if (const std::int64_t due = run_->sched.next_due(); due >= 0) {
        const std::int64_t until = std::max<std::int64_t>(0, due - now_ms());
        wait = wait < 0 ? until : std::min(wait, until);
    }
    return wait;
}

void DesktopApp::loop() {
    Running& r = *run_;
    while (running_) {
        r.sched.advance_to(now_ms());
        if (r.control.quit_called() || r.root.quit_requested()) break;
        const std::int64_t begun = now_us();
        const bool moving = r.sched.animating();
        if (frame_due(moving, begun)) draw(moving, begun);
        if (!moving) pacer_.stop();

        // Sleep until the next input, notice, timer or (while something moves) frame.
        const std::int64_t wait = sleep_ms(moving);
        SDL_Event e;
        const int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, int(std::min<std::int64_t>(wait, 1 << 30)));
        if (got) {
            handle(e);
            while (running_ && SDL_PollEvent(&e)) handle(e);
        }
    }
    trace_.line("exit after " + std::to_string(frames_) + " frames");
}

std::optional<std::uint64_t> parse_seed(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") != 0 || i + 1 >= argc) throw Fatal(ExitCode::BadInput, "usage: tapsums [--seed N]");
        char* end = nullptr;
        const char* arg = argv[++i];
        const unsigned long long v = std::strtoull(arg, &end, 10);
        if (!end || *end || !*arg) throw Fatal(ExitCode::BadInput, "usage: tapsums [--seed N]");
        seed = v;
    }
    return seed;
}

}  // namespace

int main(int argc, char** argv) {
    sdl::StderrTrace trace(env_set("TAPSUMS_TRACE") && std::strcmp(std::getenv("TAPSUMS_TRACE"), "1") == 0);
    std::unique_ptr<DesktopApp> app;
    // The app stays whole while a fault is reported, and goes only after the line.
    const int code = run_reporting("tapsums", [&] {
        trace.line("launch");
        app = std::make_unique<DesktopApp>(parse_seed(argc, argv), trace);
        app->start();
        app->loop();
        return ExitCode::Ok;
    });
    app.reset();
    return code;
}
