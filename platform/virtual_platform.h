// The platform that the automation driver and the tests run the app on: it records every
// app and advertising request in order, holds a settable list of network interfaces, and
// runs the local advertising stand-in on the virtual clock.
#pragma once

#include <string>
#include <vector>

#include "platform/app_control.h"
#include "platform/local_ads.h"
#include "platform/network_info.h"
#include "platform/trace.h"

namespace tapsums {

class VirtualPlatform : public AppControl, public NetworkInfo, public Trace {
public:
    explicit VirtualPlatform(Scheduler& s)
        : ads(s, [this](const std::string& r) { requests.push_back(r); }) {}

    // AppControl
    void stop_all_sounds() override {
        requests.push_back("stop-sounds");
        if (on_stop_sounds) on_stop_sounds();
    }
    void quit() override {
        requests.push_back("quit");
        quit_called = true;
    }

    // NetworkInfo
    std::optional<std::vector<NetworkInterface>> list() override {
        ++list_reads;
        return interfaces;
    }
    void set_change_listener(std::function<void()> fn) override {
        ++listener_registrations;
        listener = std::move(fn);
    }
    // Sends a change notice, as the platform would after `interfaces` changed.
    void notify_change() {
        if (listener) listener();
    }
    // A connected device (an active wifi link) or an unconnected one (loopback only).
    void set_connected(bool on);

    // Trace
    void line(const std::string& s) override { trace_lines.push_back(s); }

    LocalAds ads;
    std::vector<std::string> requests;
    std::optional<std::vector<NetworkInterface>> interfaces;
    std::function<void()> listener;
    std::vector<std::string> trace_lines;
    bool quit_called = false;
    int list_reads = 0;
    int listener_registrations = 0;
    std::function<void()> on_stop_sounds;  // lets a test look at the app at that moment
};

inline void VirtualPlatform::set_connected(bool on) {
    interfaces = std::vector<NetworkInterface>{{"lo", "lo", true}};
    if (on) interfaces->push_back({"wifi", "wlan0", true});
}

}  // namespace tapsums
