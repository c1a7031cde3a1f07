/*
 * Checks that the local ad service shows a banner and a fullscreen ad only after it has been both
 * started and marked child-directed. Each parameter row brings the service to one stage of that
 * setup, then asks for both kinds of ad. The callback collects the requests, which must be the
 * same in every row, even where nothing is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_ads.h"

namespace tapsums {
namespace {

// How far the app got with the service before it asks for advertisements.
struct Start {
    const char* what;
    bool start, child_directed;
    bool shows;
};

class StandInAds : public ::testing::TestWithParam<Start> {};

TEST_P(StandInAds, ShowOnlyOnceStartedAndMarkedChildDirected) {
    Scheduler sched;
    std::vector<std::string> requests;
    LocalAds ads(sched, [&](const std::string& r) { requests.push_back(r); });
    if (GetParam().start) ads.start("app");
    if (GetParam().child_directed) ads.set_child_directed(true);
    // Drops whatever the setup calls recorded, so that the final comparison sees only the two ad
    // requests.
    requests.clear();

    ads.show_banner_bottom_centre();
    ads.load_fullscreen("unit", true);
    // The fullscreen ad appears only once its load time has passed on the scheduler, which is
    // advanced by hand.
    sched.advance_by(LocalAds::kLoadMs);
    EXPECT_EQ(ads.banner_shown(), GetParam().shows);
    EXPECT_EQ(ads.fullscreen(), GetParam().shows ? LocalAds::Fullscreen::Shown : LocalAds::Fullscreen::None);
    // every request is recorded, served or not
    EXPECT_EQ(requests, (std::vector<std::string>{"banner show", "fullscreen load unit"}));
}

INSTANTIATE_TEST_SUITE_P(Starts, StandInAds,
                         ::testing::Values(Start{"never started", false, false, false},
                                           Start{"started, not yet child-directed", true, false, false},
                                           Start{"started and child-directed", true, true, true}),
                         [](const auto& start) {
                             std::string n = start.param.what;
                             // Test names may hold only letters, digits and underscores, so "never
                             // started" becomes "never_started".
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
}  // namespace tapsums
