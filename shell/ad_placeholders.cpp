/*
 * Builds both placeholders once on the top layer, then only switches their alpha between 0 and 1
 * as the ad state changes.
 */
#include "shell/ad_placeholders.h"

namespace tapsums {

AdPlaceholders::AdPlaceholders(Stage& stage, const Art& art, LocalAds& ads) : ads_(ads) {
    Element& top = stage.top_layer();
    banner_ = top.add_child(art.build_symbol(kBanner, "adbanner")).handle();
    fullscreen_ = top.add_child(art.build_symbol(kFullscreen, "adfullscreen")).handle();
    fullscreen_->add_listener("adfullscreen_dismiss", [this](Element&) { ads_.dismiss_fullscreen(); });
    ads_.set_change_listener([this] { show(); });
    // The listener only hears later changes, so the starting state is set here.
    show();
}

// The listener captures this object, so it must not outlive it.
AdPlaceholders::~AdPlaceholders() { ads_.set_change_listener(nullptr); }

void AdPlaceholders::show() {
    if (Element* b = banner_.get()) b->alpha = ads_.banner_shown() ? 1 : 0;
    if (Element* f = fullscreen_.get()) f->alpha = ads_.fullscreen() == LocalAds::Fullscreen::Shown ? 1 : 0;
}

}  // namespace tapsums
