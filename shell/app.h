// The app as a host runs it: the stage, AppRoot on the host's services, and the
// placeholders of the local advertising stand-in, built in this order. The desktop
// (app/main.cpp) and the virtual app that the automation driver and the tests run
// (shell/virtual_app.h) each give it their own services, so both run this one graph.
//
// Ownership: the art and everything the services name must outlive the app.
// Single-threaded: everything runs on the event-loop thread.
#pragma once

#include "art/art.h"
#include "platform/local_ads.h"
#include "shell/ad_placeholders.h"
#include "shell/app_root.h"

namespace tapsums {

// What a host gives the app: its clock, its draws, its control, its network interfaces,
// its trace, and the advertising stand-in whose placeholders the app shows.
struct HostServices {
    Scheduler& sched;
    Random& rnd;
    AppControl& control;
    NetworkInfo& net;
    LocalAds& ads;
    Trace& trace;
};

class App {
public:
    App(const Art& art, HostServices host, AdSettings ids, ExerciseFactory factory);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Stage stage;
    AppRoot root;
    AdPlaceholders placeholders;
};

}  // namespace tapsums
