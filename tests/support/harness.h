// Test harness: the real core on the virtual platform and virtual time, with the art
// loaded once per test binary.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exercises/common/answers.h"
#include "exercises/families.h"
#include "shell/virtual_app.h"

namespace tapsums::test {

const Art& art();

// A launched app (title screen shown), connected, with scripted draws.
struct Harness {
    explicit Harness(ExerciseFactory f = make_exercise) : app(art(), std::move(f)) { app.launch(); }

    AppRoot& root() { return app.root; }
    Element& el(const std::string& name) {
        Element* e = app.find(name);
        if (!e) throw std::runtime_error("no element " + name);
        return *e;
    }
    std::string text(const std::string& name) { return el(name).label_text(); }
    void tap(const std::string& name) {
        if (!app.tap(name)) throw std::runtime_error("no element to tap: " + name);
    }
    void wait(std::int64_t ms) { app.wait(ms); }
    // Scripted draws, consumed in order by the next generators.
    void draws(std::initializer_list<double> rs) {
        for (double r : rs) app.rnd.push(r);
    }
    // Taps the first tile of `numbers1` whose text `santwoord` matches, then lets the
    // correct overlay's delay run out; fails the test if no tile shows the answer.
    void answer_right(std::int64_t overlay_ms = 2000) {
        for (auto& t : root().numbers1)
            if (t && answer_equals(root().santwoord, t->label_text())) {
                tap(t->name);
                wait(overlay_ms);
                return;
            }
        ADD_FAILURE() << "no tile shows the answer on " << root().current_screen();
    }
    // Enters a screen directly (as its section would) with the banner and draws as given.
    void enter(const std::string& label) { root().enter_screen(label); }
    const std::vector<std::string>& requests() { return app.platform.requests; }
    int count_requests(const std::string& r) {
        int n = 0;
        for (auto& q : requests()) n += q == r;
        return n;
    }

    VirtualApp app;
};

// A folder of its own under the system's temporary folder, made fresh and removed with all
// it holds when the object goes (a failed assertion included).
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return dir_ / rel; }

private:
    std::filesystem::path dir_;
};

// The draw r that makes `a + round_half_up(r * n)` give `v` (the middle of its interval).
double draw_for(long long v, long long a, long long n);

}  // namespace tapsums::test
