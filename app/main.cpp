// tapsums: the desktop app. Builds the SDL window and platform, the stage and AppRoot, and
// runs the event loop (platform/sdl/event_loop.h).
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>

#include "app_icon.h"
#include "build_settings.h"
#include "exercises/families.h"
#include "platform/fatal.h"
#include "platform/linux/linux_network.h"
#include "platform/linux/netlink_watcher.h"
#include "platform/local_ads.h"
#include "platform/sdl/desktop_control.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/install_paths.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/stderr_trace.h"
#include "platform/sdl/video.h"
#include "platform/sdl/x11_faults.h"
#include "shell/app.h"
#include "stage/drawn.h"
#include "stage/random.h"

using namespace tapsums;

namespace {

constexpr const char* kUsage = "usage: tapsums [--seed N] [--help] [--version]";

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The window, or the line that says why there is none.
sdl::WindowPtr open_window(Trace& trace) {
    sdl::WindowPtr w(SDL_CreateWindow("tapsums", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kStageWidth),
                                      int(kStageHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w) throw Fatal(ExitCode::MachineLacks, std::string("cannot open a window: ") + SDL_GetError());
    trace.line("window open");
    return w;
}

// The window's renderer, or the line that says why there is none.
sdl::RendererPtr stage_renderer(SDL_Window* window, Trace& trace) {
    sdl::RendererPtr r = sdl::open_renderer(window, trace);
    if (!r) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a renderer: ") + SDL_GetError());
    return r;
}

// What needs no display: the app (shell/app.h) on its platform services, launched, and what
// draws it, which has prepared the app's first frame. Made while SDL opens the display.
struct Session {
    Session(Art& art, std::uint64_t seed, sdl::StderrTrace& trace);

    linux_net::LinuxNetwork network;
    Scheduler sched;
    SeededRandom rnd;
    LocalAds ads;
    sdl::DesktopControl control;
    App app;
    std::unique_ptr<sdl::StageRenderer> painter;  // goes to the window's renderer
    sdl::SurfacePtr icon;                         // the menu's icon, for the window
};

Session::Session(Art& art, std::uint64_t seed, sdl::StderrTrace& trace)
    : rnd(seed),
      ads(sched, [&trace](const std::string& r) { trace.line("ad " + r); }),
      control(trace),
      app(art, HostServices{sched, rnd, control, network, ads, trace}, AdSettings{TAPSUMS_AD_APP_ID, TAPSUMS_AD_FULLSCREEN_ID},
          make_exercise),
      painter(std::make_unique<sdl::StageRenderer>(art)) {
    auto icon_raster = std::async(std::launch::async, [] { return sdl::rasterise_picture(PictureFile{kAppIconSvg, 128, 128}, 64, 64); });
    app.root.launch();
    painter->draw(app.stage);
    icon = icon_raster.get();
}

// What runs once SDL is there: the window, what draws on it and the input from it.
struct Running {
    Running(Session& s, sdl::StderrTrace& trace);

    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
    sdl::StageFit fit;
    std::unique_ptr<sdl::StageRenderer> painter;
    // Network change notices: the watcher's thread posts one SDL event at a time; the
    // listener runs on the loop's thread.
    Uint32 net_event = SDL_RegisterEvents(1);
    std::atomic<bool> net_posted{false};
    linux_net::NetlinkWatcher watcher;
    sdl::PointerInput pointer;
};

Running::Running(Session& s, sdl::StderrTrace& trace)
    : window(open_window(trace)),
      renderer(stage_renderer(window.get(), trace)),
      fit(renderer.get()),
      painter(std::move(s.painter)),
      watcher([this] {
          if (net_event == Uint32(-1) || net_posted.exchange(true)) return;
          SDL_Event ev{};
          ev.type = net_event;
          if (SDL_PushEvent(&ev) <= 0) net_posted = false;
      }),
      pointer(s.app.stage, trace) {
    painter->attach(renderer.get());
    sdl::watch_x11_window(window.get());
    if (s.icon)
        SDL_SetWindowIcon(window.get(), s.icon.get());
    else
        trace.line(std::string("no window icon: ") + SDL_GetError());
    if (!watcher.running()) trace.line("no network notices: " + watcher.error());
}

// How to run the app where there is no display, for this copy of it.
std::string without_a_display(bool installed) {
    return std::string("without one, run it under Xvfb (Debian package xvfb): ") +
           (installed ? "xvfb-run -a tapsums" : "xvfb-run -a bash scripts/play.sh");
}

class DesktopApp {
public:
    DesktopApp(std::optional<std::uint64_t> seed, sdl::StderrTrace& trace, const sdl::ArtPlace& art_place)
        : seed_(seed), trace_(trace), place_(art_place) {}

    // Loads the art, opens the display, the window and the services, and shows the title.
    // Throws a Fatal (broken art among them: it is reported before what the machine lacks).
    void start();
    // Runs until the window closes or the app quits.
    void loop();

private:
    void open_display();
    void handle(const SDL_Event& e);

    std::optional<std::uint64_t> seed_;
    sdl::StderrTrace& trace_;
    sdl::ArtPlace place_;
    std::unique_ptr<Art> art_;
    std::optional<sdl::SdlSession> sdl_;  // before everything SDL made, so that it ends last
    std::unique_ptr<Session> session_;
    std::unique_ptr<Running> run_;
    std::optional<sdl::SdlClock> clock_;
    sdl::SdlEvents events_;
    std::unique_ptr<sdl::EventLoop> loop_;
};

// SDL started on a driver that shows a window; otherwise the line that says why not.
void DesktopApp::open_display() {
    sdl::answer_x11_faults("tapsums");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (env_set("SDL_VIDEODRIVER")) {  // the user's own choice, as SDL takes it
        if (!sdl_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS).failure().empty())
            throw Fatal(ExitCode::MachineLacks, sdl_->failure());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string drivers = sdl::window_drivers(display, wayland, std::getenv("XDG_RUNTIME_DIR"));
    if (drivers.empty())
        throw Fatal(ExitCode::MachineLacks,
                    env_set("WAYLAND_DISPLAY") ? "no display: WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR is not; " + without_a_display(place_.installed)
                                               : "no display (DISPLAY and WAYLAND_DISPLAY are not set); " + without_a_display(place_.installed));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (const std::string why = sdl_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS).failure(); !why.empty()) {
        std::string named;
        if (env_set("DISPLAY")) named = std::string("DISPLAY=") + display;
        if (env_set("WAYLAND_DISPLAY")) named += std::string(named.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + wayland;
        throw Fatal(ExitCode::MachineLacks, "no display: " + named + " names none that answers (" + why + "); " +
                                                without_a_display(place_.installed));
    }
}

void DesktopApp::start() {
    // The art is read and checked, and the app made and its first frame prepared, on threads
    // of their own while SDL opens the display. Their SDL calls are SDL_image's rasteriser,
    // SDL_ttf (used by them alone until they are joined) and SDL's surfaces, which may be
    // used from any thread on surfaces of its own (the format list is locked); the one thing
    // they share unlocked, the processor's features that SDL looks up the first time it needs
    // them, is looked up here first. The threads are joined before anything else is made on
    // SDL, and before SDL is shut down (the session ends after start() returns or throws).
#if defined(__SANITIZE_ADDRESS__)
    // This build's allocator is not safe across a fork, and opening the display can fork (the
    // session bus starts itself): a child forked while the art thread allocates hangs. Here the
    // art is read first, with no other thread running.
    constexpr bool fork_safe = false;
#else
    constexpr bool fork_safe = true;
#endif
    SDL_SIMDGetAlignment();
    const std::uint64_t seed = seed_ ? *seed_ : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    struct Made {
        std::unique_ptr<Art> art;
        std::unique_ptr<Session> session;
        std::exception_ptr fault;  // the session's: reported once the display is open
    };
    auto loading = std::async(fork_safe ? std::launch::async : std::launch::deferred, [dir = place_.dir, seed, this] {
        Made made{std::make_unique<Art>(Art::load(dir)), nullptr, nullptr};
        // The app is made and its first frame prepared beside the checks, which only read the
        // art too (the pictures among them, checked through SDL_image, which rasterises on any
        // thread). It is shown only once they pass: a fault they find is the one reported.
        auto session = std::async(std::launch::async | std::launch::deferred, [&made, seed, this] {
            try {
                made.session = std::make_unique<Session>(*made.art, seed, trace_);
            } catch (...) {
                made.fault = std::current_exception();
            }
        });
        try {
            check_app_art(*made.art, sdl::picture_checks(*made.art));
        } catch (...) {
            session.wait();
            throw;
        }
        session.get();
        return made;
    });
    if (!fork_safe) loading.wait();
    Made made;
    auto take_art = [&] {
        made = loading.get();
        art_ = std::move(made.art);
        session_ = std::move(made.session);
        trace_.line("art loaded");
    };
    try {
        open_display();
    } catch (...) {
        take_art();  // a broken asset is reported first
        throw;
    }
    trace_.line("display open");
    take_art();
    if (made.fault) std::rethrow_exception(made.fault);

    run_ = std::make_unique<Running>(*session_, trace_);
    clock_.emplace();  // the scheduler's time 0
    loop_ = std::make_unique<sdl::EventLoop>(
        session_->sched, *clock_, events_,
        sdl::EventLoop::Hooks{[this](const SDL_Event& e) { handle(e); }, [this] { return drawn_state(session_->app.stage); },
                              [this] {
                                  run_->painter->draw(session_->app.stage);
                                  SDL_RenderPresent(run_->renderer.get());
                                  trace_.line("frame " + std::to_string(loop_->frames() + 1) + " presented");
#ifdef __GLIBC__
                                  // What the start freed (the checks' screens, the prepared
                                  // rasters) goes back to the system.
                                  if (loop_->frames() == 0) malloc_trim(0);
#endif
                              },
                              [this] { return session_->control.quit_called() || session_->app.root.quit_requested(); }});
    loop_->set_frame_period(sdl::display_period_us(run_->window.get()));
    trace_.line("frame period " + std::to_string(loop_->frame_period()) + " us");
}

void DesktopApp::handle(const SDL_Event& e) {
    Running& r = *run_;
    Session& s = *session_;
    if (e.type == SDL_QUIT) {
        trace_.line("window closed");
        loop_->stop();
    } else if (e.type == SDL_WINDOWEVENT) {
        loop_->redraw();
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) loop_->set_frame_period(sdl::display_period_us(r.window.get()));
    } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
        r.painter->drop_textures();
        loop_->redraw();
    } else if (e.type == r.net_event) {
        r.net_posted = false;
        if (trace_.enabled()) {
            std::string seen;
            if (auto list = s.network.list())
                for (const auto& i : *list) seen += " " + i.name + "/" + i.display_name + (i.active ? "/active" : "/inactive");
            else
                seen = " (no list)";
            trace_.line("network change:" + seen);
        }
        s.network.notify_change();
    } else {
        r.pointer.handle(e);
    }
}

void DesktopApp::loop() {
    loop_->run();
    trace_.line("exit after " + std::to_string(loop_->frames()) + " frames");
}

// The arguments: --seed N, or --help / --version (answered here: false to exit at once).
bool parse_args(int argc, char** argv, std::optional<std::uint64_t>& seed) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s\n"
                        "Maths practice for children in the fourth school grade, played by tapping.\n"
                        "\n"
                        "  --seed N    fix the random draws: every run asks the same questions\n"
                        "  --help      print this and exit\n"
                        "  --version   print the version and exit\n"
                        "\n"
                        "TAPSUMS_ASSETS=DIR reads the art from DIR; TAPSUMS_TRACE=1 writes diagnostic lines to stderr.\n"
                        "Exit status: 0 quit; 1 the machine lacks something (a display, the font, memory);\n"
                        "2 bad input (broken art, a bad argument); 3 a fault in the program itself.\n",
                        kUsage);
            return false;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tapsums %s\n", TAPSUMS_VERSION);
            return false;
        }
        if (std::strcmp(argv[i], "--seed") != 0 || i + 1 >= argc) throw Fatal(ExitCode::BadInput, kUsage);
        const char* arg = argv[++i];
        seed = parse_seed(arg);
        if (!seed) throw Fatal(ExitCode::BadInput, seed_refusal(arg));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // The start's threads (four for the checks, beside the app being made) share four malloc
    // arenas: one for each thread would only keep what each freed (some 0.3 MB), and makes
    // the start no faster.
    mallopt(M_ARENA_MAX, 4);
#endif
    sdl::StderrTrace trace(env_set("TAPSUMS_TRACE") && std::strcmp(std::getenv("TAPSUMS_TRACE"), "1") == 0);
    const sdl::ArtPlace art_place = sdl::art_place(sdl::Installed::App);
    std::unique_ptr<DesktopApp> app;
    // The app stays whole while a fault is reported, and goes only after the line.
    const int code = run_reporting("tapsums", [&] {
        trace.line("launch");
        std::optional<std::uint64_t> seed;
        if (!parse_args(argc, argv, seed)) return ExitCode::Ok;
        try {
            app = std::make_unique<DesktopApp>(seed, trace, art_place);
            app->start();
            app->loop();
        } catch (const ArtError& e) {
            throw ArtError(named_in(e.what(), art_place.dir));
        }
        return ExitCode::Ok;
    });
    app.reset();
    return code;
}
