/*
 * Hands the host's services to the root; the stage, declared first, exists before root and
 * placeholders use it.
 */
#include "shell/app.h"

namespace tapsums {

App::App(const Art& art, HostServices host, AdSettings ids, ExerciseFactory factory)
    : root(art, stage, Services{host.sched, host.rnd, host.control, host.net, host.ads, host.trace}, std::move(ids),
           std::move(factory)),
      placeholders(stage, art, host.ads) {}

}  // namespace tapsums
