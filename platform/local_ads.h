// A local stand-in for the mobile advertising library, used on the desktop and by the
// automation driver: it keeps the banner and full-screen state that a real service would
// show, records every request, and "loads" a full-screen advertisement in a fixed time on
// the scheduler's clock. What it shows is announced to a change listener, which shows
// the placeholders (see shell/ad_placeholders.h).
//
// Like a service that was never started, it records the requests it cannot serve and
// shows nothing for them: no banner and no full-screen advertisement appears until it has
// been started and its requests have been marked child-directed.
#pragma once

#include <functional>
#include <string>

#include "platform/ad_service.h"
#include "stage/scheduler.h"

namespace tapsums {

class LocalAds : public AdService {
public:
    enum class Fullscreen { None, Loading, Shown };
    static constexpr std::int64_t kLoadMs = 1500;

    LocalAds(Scheduler& s, std::function<void(const std::string&)> record)
        : sched_(s), record_(std::move(record)) {}

    void set_supported(bool yes) { supported_ = yes; }

    bool supported() override { return supported_; }
    void start(const std::string& app_id) override;
    void set_child_directed(bool yes) override;
    void show_banner_bottom_centre() override;
    void remove_banner() override;
    void load_fullscreen(const std::string& unit_id, bool show_when_loaded) override;

    bool banner_shown() const { return banner_; }
    Fullscreen fullscreen() const { return fullscreen_; }
    void dismiss_fullscreen();
    bool started() const { return started_; }
    // Started and marked child-directed: only then are advertisements shown.
    bool serving() const { return started_ && child_directed_; }
    // Called after each change of the banner or the full-screen state.
    void set_change_listener(std::function<void()> fn) { changed_ = std::move(fn); }

private:
    Scheduler& sched_;
    std::function<void(const std::string&)> record_;
    bool supported_ = true;
    bool started_ = false;
    bool child_directed_ = false;
    bool banner_ = false;
    Fullscreen fullscreen_ = Fullscreen::None;
    TimerId load_timer_ = 0;
    std::function<void()> changed_;
    void changed() {
        if (changed_) changed_();
    }
};

}  // namespace tapsums
