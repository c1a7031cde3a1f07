#include "platform/sdl/snapshot.h"

#include <stdexcept>

namespace tapsums {

void save_stage_png(Stage&, const LocalAds&, const Art&, const std::string& path, float) {
    throw std::runtime_error("cannot write " + path + ": the renderer is not built yet");
}

}  // namespace tapsums
