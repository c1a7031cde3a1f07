// tapsums-script: drives the real app core and renderer headless on virtual time.
// Reads one command a line from the file named on the command line, or from stdin, and
// handles each line as it arrives. See README.md for the commands.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "exercises/families.h"
#include "platform/fatal.h"
#include "platform/sdl/install_paths.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/snapshot.h"
#include "shell/dump.h"
#include "shell/virtual_app.h"
#include "stage/random.h"

using namespace tapsums;

namespace {

// The virtual clock stops here: far beyond any run, and far enough below the largest
// time that no delay the app starts can overflow it.
constexpr long long kMaxClockMs = 1'000'000'000'000'000;  // about 31,700 years

using Args = std::vector<std::string>;

[[noreturn]] void refuse(const std::string& msg) { throw Fatal(ExitCode::BadInput, msg); }

long long parse_int(const std::string& s, const std::string& what) {
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != s.size()) refuse(what + " must be a whole number, not '" + s + "'");
    return v;
}

bool on_off(const std::string& cmd, const std::string& arg) {
    if (arg != "on" && arg != "off") refuse("'" + cmd + "' takes on or off");
    return arg == "on";
}

class Driver {
public:
    explicit Driver(const Art& art)
        : art_(art), app_(art, make_exercise, 1, AdSettings{TAPSUMS_AD_APP_ID, TAPSUMS_AD_FULLSCREEN_ID}) {}

    // Runs one line; a fault throws.
    void run(const std::string& line);

private:
    struct Command {
        const char* name;
        std::size_t min_args, max_args;
        const char* takes;  // what the arguments are, for the line when they are wrong
        void (Driver::*action)(const Args&);
    };
    static const Command kCommands[];

    void launch() {
        if (!launched_) {
            launched_ = true;
            app_.launch();
        }
    }
    void seed(const Args& a);
    void net(const Args& a) { app_.set_network(on_off("net", a[0]), launched_); }
    void ads(const Args& a);
    void tap(const Args& a);
    void tap_at(const Args& a);
    void wait(const Args& a);
    void dump(const Args& a);
    void shot(const Args& a);

    const Art& art_;
    VirtualApp app_;
    std::map<long long, StageSnapshots> shots_;  // by scale in percent, each made at its first shot
    bool launched_ = false;
    bool tapped_ = false;
};

const Driver::Command Driver::kCommands[] = {
    {"seed", 1, 1, "1 argument", &Driver::seed},
    {"net", 1, 1, "1 argument", &Driver::net},
    {"ads", 1, 1, "1 argument", &Driver::ads},
    {"tap", 1, 1, "1 argument", &Driver::tap},
    {"tap-at", 2, 2, "2 arguments", &Driver::tap_at},
    {"wait", 1, 1, "1 argument", &Driver::wait},
    {"dump", 0, 0, "0 arguments", &Driver::dump},
    {"shot", 1, 2, "a file and an optional scale in percent", &Driver::shot},
};

void Driver::run(const std::string& line) {
    std::istringstream ls(line);
    std::string cmd;
    if (!(ls >> cmd) || cmd[0] == '#') return;
    Args args;
    for (std::string a; ls >> a;) args.push_back(a);
    for (const Command& c : kCommands) {
        if (cmd != c.name) continue;
        if (args.size() < c.min_args || args.size() > c.max_args) refuse("'" + cmd + "' takes " + c.takes);
        (this->*c.action)(args);
        return;
    }
    refuse("unknown command '" + cmd + "'");
}

void Driver::seed(const Args& a) {
    if (tapped_) refuse("'seed' must come before the first tap");
    app_.rnd.clear();
    const std::optional<std::uint64_t> seed = parse_seed(a[0]);
    if (!seed) refuse(seed_refusal(a[0]));
    app_.rnd.reseed(*seed);
}

void Driver::ads(const Args& a) {
    const bool on = on_off("ads", a[0]);
    if (launched_) refuse("'ads' must come before the app starts (before any tap, wait, dump or shot)");
    app_.platform.ads.set_supported(on);
}

void Driver::tap(const Args& a) {
    launch();
    tapped_ = true;
    if (app_.root.quit_requested()) return;
    if (const std::string why = app_.tap_refusal(a[0]); !why.empty()) refuse(why);
    app_.tap(a[0]);
}

void Driver::tap_at(const Args& a) {
    launch();
    tapped_ = true;
    app_.tap_at(float(parse_int(a[0], "X")), float(parse_int(a[1], "Y")));
}

void Driver::wait(const Args& a) {
    launch();
    const long long ms = parse_int(a[0], "the time");
    if (ms < 0) refuse("'wait' takes a time of 0 ms or more");
    if (ms > kMaxClockMs - app_.sched.now())
        refuse("'wait " + a[0] + "' would run the virtual clock past " + std::to_string(kMaxClockMs) + " ms");
    app_.wait(ms);
}

void Driver::dump(const Args&) {
    launch();
    errno = 0;
    std::cout << tapsums::dump(app_).dump() << std::endl;
    if (!std::cout)
        refuse(std::string("cannot write the dump to standard output") + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

// An optional window scale in percent renders the stage as a larger window shows it.
void Driver::shot(const Args& a) {
    const long long percent = a.size() == 2 ? parse_int(a[1], "the scale") : 100;
    if (percent < 25 || percent > 400) refuse("the scale must be 25 to 400 percent");
    launch();
    auto shots = shots_.try_emplace(percent, art_, float(percent) / 100.0f).first;
    shots->second.save_png(app_.stage, a[0]);
}

// Where a fault came from: the command line being run, if any.
std::string at_line(int number) { return number ? "line " + std::to_string(number) + ": " : ""; }

// The commands' source: the file named, or stdin.
std::istream& open_commands(int argc, char** argv, std::ifstream& file) {
    if (argc > 2) refuse("usage: tapsums-script [COMMANDS-FILE]");
    if (argc < 2) return std::cin;
    std::error_code ec;
    if (std::filesystem::is_directory(argv[1], ec)) refuse(std::string("cannot read ") + argv[1] + ": it is a folder");
    file.open(argv[1]);
    if (!file) refuse(std::string("cannot read ") + argv[1]);
    return file;
}

// Makes a closed or vanished standard output a write that fails, which `dump` reports, rather
// than a death by SIGPIPE or a later file opened on descriptor 1.
void fail_writes_to_a_closed_stdout() {
    std::signal(SIGPIPE, SIG_IGN);
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // read-only: a write fails
        if (fd >= 0 && fd != STDOUT_FILENO) {
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    fail_writes_to_a_closed_stdout();
    const int code = run_reporting("tapsums-script", [&] {
        std::ifstream file;
        std::istream& in = open_commands(argc, argv, file);
        const std::filesystem::path art_dir = sdl::art_place(sdl::Installed::Driver).dir;
        int number = 0;
        try {
            const Art art = load_app_art(art_dir);
            sdl::check_pictures_draw(art);
            Driver driver(art);
            for (std::string line; std::getline(in, line);) {
                ++number;
                driver.run(line);
            }
        } catch (const ArtError& e) {
            // A screen that lacks an element its code reaches is a broken asset: one line,
            // like a bad command, naming the art's file as it stands on disk.
            throw ArtError(at_line(number) + named_in(e.what(), art_dir));
        } catch (...) {
            const Fatal f = current_fault();
            throw Fatal(f.code(), at_line(number) + f.what());
        }
        return ExitCode::Ok;
    });
    SDL_Quit();  // frees what SDL keeps for its error messages
    return code;
}
