// The automation driver's `dump`: the app's screen, question state, shown tree,
// advertising state and requests as one JSON object (README.md lists its fields).
#pragma once

#include <nlohmann/json.hpp>

#include "shell/virtual_app.h"

namespace tapsums {

nlohmann::json dump(VirtualApp& app);

}  // namespace tapsums
