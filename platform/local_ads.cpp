/*
 * Keeps the state of a pretend advertising service. Each request is recorded first; showing or
 * loading then stops unless serving() holds, while state changes are passed to the listener.
 */
#include "platform/local_ads.h"

namespace tapsums {

void LocalAds::start(const std::string& app_id) {
    record_("start " + app_id);
    started_ = true;
}

void LocalAds::set_child_directed(bool yes) {
    record_(yes ? "child-directed" : "not-child-directed");
    child_directed_ = yes;
}

void LocalAds::show_banner_bottom_centre() {
    record_("banner show");
    if (!serving()) return;
    banner_ = true;
    changed();
}

void LocalAds::remove_banner() {
    record_("banner remove");
    banner_ = false;
    changed();
}

void LocalAds::load_fullscreen(const std::string& unit_id, bool show_when_loaded) {
    record_("fullscreen load " + unit_id);
    if (!serving()) return;
    // Drops the earlier load's timer so only the newest one fires. Loads at 0 and 1000 ms give one
    // result, at 2500 ms.
    if (fullscreen_ == Fullscreen::Loading) sched_.cancel(load_timer_);
    fullscreen_ = Fullscreen::Loading;
    changed();
    load_timer_ = sched_.after_global(kLoadMs, [this, show_when_loaded] {
        fullscreen_ = show_when_loaded ? Fullscreen::Shown : Fullscreen::None;
        changed();
    });
}

void LocalAds::dismiss_fullscreen() {
    if (fullscreen_ != Fullscreen::Shown) return;
    fullscreen_ = Fullscreen::None;
    changed();
}

}  // namespace tapsums
