// tapsums-script: drives the real app core and renderer headless on virtual time.
// Reads one command a line from the file named on the command line, or from stdin, and
// handles each line as it arrives. See README.md for the commands.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "exercises/families.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/snapshot.h"
#include "shell/dump.h"
#include "shell/virtual_app.h"

using namespace tapsums;

namespace {

// The virtual clock stops here: far beyond any run, and far enough below the largest
// time that no delay the app starts can overflow it.
constexpr long long kMaxClockMs = 1'000'000'000'000'000;  // about 31,700 years

[[noreturn]] void fail(int line, const std::string& msg) {
    std::cerr << "tapsums-script: line " << line << ": " << msg << std::endl;
    SDL_Quit();  // frees what SDL keeps for its error messages
    std::exit(2);
}

long long parse_int(const std::string& s, int line, const std::string& what) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(s, &used);
        if (used != s.size()) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        fail(line, what + " must be a whole number, not '" + s + "'");
    }
}

const char* fullscreen_name(LocalAds::Fullscreen f) {
    switch (f) {
        case LocalAds::Fullscreen::None: return "none";
        case LocalAds::Fullscreen::Loading: return "loading";
        case LocalAds::Fullscreen::Shown: return "shown";
    }
    return "none";
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (argc > 2) {
        std::cerr << "usage: tapsums-script [COMMANDS-FILE]" << std::endl;
        return 2;
    }
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tapsums-script: cannot read " << argv[1] << std::endl;
            return 2;
        }
        in = &file;
    }
    const char* env_assets = std::getenv("TAPSUMS_ASSETS");
    std::unique_ptr<Art> art;
    try {
        art = std::make_unique<Art>(load_app_art(env_assets ? env_assets : TAPSUMS_ASSET_DIR));
        sdl::check_pictures_draw(*art);
    } catch (const ArtError& e) {
        std::cerr << "tapsums-script: " << e.what() << std::endl;
        return 2;
    }
    VirtualApp app(*art, make_exercise, 1, AdSettings{TAPSUMS_AD_APP_ID, TAPSUMS_AD_FULLSCREEN_ID});
    bool launched = false;
    bool tapped = false;
    auto launch = [&] {
        if (!launched) {
            launched = true;
            app.launch();
        }
    };

    std::string raw;
    int line = 0;
    // A screen that lacks an element its code reaches is a broken asset: one line, like the rest.
    try {
        while (std::getline(*in, raw)) {
            ++line;
            std::istringstream ls(raw);
            std::string cmd;
            if (!(ls >> cmd) || cmd[0] == '#') continue;
            std::vector<std::string> args;
            for (std::string a; ls >> a;) args.push_back(a);
            auto need = [&](std::size_t n) {
                if (args.size() != n)
                    fail(line, "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
            };
            if (cmd == "seed") {
                need(1);
                if (tapped) fail(line, "'seed' must come before the first tap");
                app.rnd.clear();
                app.rnd.reseed(std::uint64_t(parse_int(args[0], line, "the seed")));
            } else if (cmd == "net") {
                need(1);
                if (args[0] != "on" && args[0] != "off") fail(line, "'net' takes on or off");
                app.set_network(args[0] == "on", launched);
            } else if (cmd == "ads") {
                need(1);
                if (args[0] != "on" && args[0] != "off") fail(line, "'ads' takes on or off");
                if (launched) fail(line, "'ads' must come before the app starts (before any tap, wait, dump or shot)");
                app.platform.ads.set_supported(args[0] == "on");
            } else if (cmd == "tap") {
                need(1);
                launch();
                tapped = true;
                if (app.root->quit_requested()) continue;
                if (!app.find(args[0])) fail(line, "no element named '" + args[0] + "' is shown");
                app.tap(args[0]);
            } else if (cmd == "tap-at") {
                need(2);
                launch();
                tapped = true;
                app.tap_at(float(parse_int(args[0], line, "X")), float(parse_int(args[1], line, "Y")));
            } else if (cmd == "wait") {
                need(1);
                launch();
                long long ms = parse_int(args[0], line, "the time");
                if (ms < 0) fail(line, "'wait' takes a time of 0 ms or more");
                if (ms > kMaxClockMs - app.sched.now())
                    fail(line, "'wait " + args[0] + "' would run the virtual clock past " + std::to_string(kMaxClockMs) +
                                   " ms");
                app.wait(ms);
            } else if (cmd == "dump") {
                need(0);
                launch();
                nlohmann::json d;
                d["screen"] = app.root->current_screen();
                d["state"] = dump_state(*app.root);
                d["elements"] = dump_tree(app.stage);
                d["banner"] = app.platform.ads.banner_shown() ? "shown" : "none";
                d["fullscreen"] = fullscreen_name(app.platform.ads.fullscreen());
                d["requests"] = app.platform.requests;
                d["quit"] = app.root->quit_requested();
                std::cout << d.dump() << std::endl;
            } else if (cmd == "shot") {
                // An optional window scale in percent renders the stage as a larger window shows it.
                if (args.size() != 1 && args.size() != 2) fail(line, "'shot' takes a file and an optional scale in percent");
                long long percent = args.size() == 2 ? parse_int(args[1], line, "the scale") : 100;
                if (percent < 25 || percent > 400) fail(line, "the scale must be 25 to 400 percent");
                launch();
                try {
                    save_stage_png(app.stage, app.platform.ads, *art, args[0], float(percent) / 100.0f);
                } catch (const std::exception& e) {
                    fail(line, e.what());
                }
            } else {
                fail(line, "unknown command '" + cmd + "'");
            }
        }
    } catch (const std::logic_error& e) {
        fail(line, e.what());
    }
    return 0;
}
