// Random taps anywhere, random waits and random network changes on every screen.
#include <random>
#include <set>

#include "support/harness.h"

namespace tapsums::test {

namespace {

void collect_tappable(Element& e, std::vector<Element*>& out) {
    if (e.alpha <= 0) return;
    if (e.has_listeners()) out.push_back(&e);
    for (auto& c : e.children()) collect_tappable(*c, out);
    if (e.scroll && e.scroll->content) collect_tappable(*e.scroll->content, out);
}

bool answers(const Element& e) {
    for (auto& n : e.listener_names())
        if (n.size() >= 11 && n.compare(n.size() - 11, 11, "numberclick") == 0) return true;
    return false;
}

// What must hold after every event.
void check_sane(Harness& h, const std::string& where) {
    AppRoot& r = h.root();
    const std::string& s = r.current_screen();
    ASSERT_TRUE(s == "Hoof" || s == "Keuse" || find_row(s)) << where;
    ASSERT_FALSE(h.app.stage.screen_layer().children().empty()) << where;
    int panels = 0;
    for (auto& c : h.app.stage.root().children()) {
        panels += c->name == "Networkbutton";
        if (s == "Keuse" || s == "Hoof") {  // nothing of an exercise screen survives leaving it
            ASSERT_TRUE(c->name == "screen" || c->name == "Networkbutton") << where << ": " << c->name;
        }
    }
    ASSERT_LE(panels, 1) << where;
    if (s == "Keuse" || s == "Hoof") {
        ASSERT_EQ(h.app.sched.pending_screen_delays(), 0u) << where;
    }
    if (find_row(s)) {
        // while the correct overlay shows, the question's tiles are silent
        Element* ok = r.find_placed("correct");
        ASSERT_NE(ok, nullptr) << where;
        if (ok->alpha > 0) {
            for (auto& t : r.numbers1) {
                if (Element* e = t.get()) {
                    ASSERT_FALSE(answers(*e)) << where << ": " << e->name << " still answers";
                }
            }
        }
    }
}

}  // namespace

TEST(Monkey, ThousandsOfRandomEventsKeepTheAppSane) {
    std::mt19937 gen(20261226);
    std::uniform_real_distribution<float> px(0, 480), py(0, 800);
    std::set<std::string> screens_seen;
    const auto& rows = screen_rows();
    for (int run = 0; run < int(rows.size()) * 2; ++run) {
        // A run that quits the app starts it again on its screen until it has had its events.
        for (int k = 0; k < 400;) {
            Harness h;
            h.app.rnd.reseed(std::uint64_t(run) + 1);
            h.tap("hoofvolgende");
            // every screen gets its own runs; taps move on from there as they fall
            h.enter(rows[std::size_t(run) % rows.size()].label);
            screens_seen.insert(h.root().current_screen());
            check_sane(h, "run " + std::to_string(run) + " on entry to " + h.root().current_screen());
            if (::testing::Test::HasFatalFailure()) return;
            for (; k < 400 && !h.root().quit_requested(); ++k) {
                const int what = int(gen() % 100);
                std::string where = "run " + std::to_string(run) + " event " + std::to_string(k) + " on " +
                                    h.root().current_screen();
                if (what < 45) {
                    // mostly taps on things that listen, so that the sections move on
                    std::vector<Element*> t;
                    collect_tappable(h.app.stage.root(), t);
                    std::erase_if(t, [](Element* e) {
                        return e->name == "hooftotsiens" || e->name == "totsiens" || e->name == "exitbutton";
                    });
                    if (!t.empty()) {
                        Element* e = t[gen() % t.size()];
                        float x, y;
                        e->stage_origin(x, y);
                        h.app.tap_at(x + e->w / 2, y + e->h / 2);
                    }
                } else if (what < 75) {
                    h.app.tap_at(px(gen), py(gen));
                } else if (what < 95) {
                    h.wait(std::int64_t(gen() % 4000));
                } else {
                    h.app.set_network(gen() % 3 != 0);
                }
                screens_seen.insert(h.root().current_screen());
                check_sane(h, where);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
    EXPECT_EQ(screens_seen.size(), rows.size() + 1);  // every exercise screen and the menu
}

}  // namespace tapsums::test
