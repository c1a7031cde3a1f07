// Shows the local advertising stand-in's placeholders on the stage's top layer, built from
// the art: the banner while the stand-in shows one, the full-screen placeholder while it
// is shown. A press on the full-screen placeholder dismisses it (and goes no further).
//
// Ownership: the stage, the art and the stand-in must outlive this object; the elements
// belong to the stage. Single-threaded.
#pragma once

#include "art/art.h"
#include "platform/local_ads.h"
#include "stage/stage.h"

namespace tapsums {

class AdPlaceholders {
public:
    static constexpr const char* kBanner = "AdBanner";
    static constexpr const char* kFullscreen = "AdFullscreen";

    AdPlaceholders(Stage& stage, const Art& art, LocalAds& ads);
    ~AdPlaceholders();
    AdPlaceholders(const AdPlaceholders&) = delete;
    AdPlaceholders& operator=(const AdPlaceholders&) = delete;

private:
    void show();

    LocalAds& ads_;
    Handle banner_, fullscreen_;
};

}  // namespace tapsums
