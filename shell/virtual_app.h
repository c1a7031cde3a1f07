// The whole app on virtual time and the virtual platform: what the automation driver and
// the tests run. Time moves only when `wait` is called; draws come from a scripted
// sequence (falling back to a seeded source once the script is used up).
#pragma once

#include <memory>
#include <string>

#include "platform/virtual_platform.h"
#include "shell/app.h"

namespace tapsums {

// The virtual platform's parts, made before the app that runs on them (a base of
// VirtualApp, so that they are built first).
struct VirtualHost {
    explicit VirtualHost(std::uint64_t seed);
    Scheduler sched;
    ScriptedRandom rnd;
    VirtualPlatform platform;  // connected
};

class VirtualApp : public VirtualHost, public App {
public:
    VirtualApp(const Art& art, ExerciseFactory factory, std::uint64_t seed = 1,
               AdSettings ids = {"test-app-id", "test-fullscreen-id"});

    // Starts the app: the title screen is shown.
    void launch();
    void wait(std::int64_t ms) { sched.advance_by(ms); }
    // The shown element with that instance name that a finger would tap (the topmost one
    // in drawing order), or null.
    Element* find(const std::string& name);
    // Why a finger cannot tap the element with that name at its centre, or "" if it can:
    // it is not there, or not shown (it or a parent at alpha 0), or what a press at its
    // centre reaches (Stage::reach) lies over it: a cover that takes every press there, or
    // another element that takes the tap.
    std::string tap_refusal(const std::string& name);
    // Taps the centre of the element through hit testing; false if no such element.
    bool tap(const std::string& name);
    void tap_at(float x, float y);
    void set_network(bool on, bool notify = true);

    const Art& art;
};

// The topmost element named `name` below `e` (e included), in drawing order.
Element* find_topmost(Element& e, const std::string& name);

}  // namespace tapsums
