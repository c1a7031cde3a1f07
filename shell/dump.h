// The app's state and shown tree as JSON, for the automation driver and the tests.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/app_root.h"

namespace tapsums {

// One node and its shown children: name, type, x, y, w, h, alpha, rotation, handlers,
// children, and text/selection on text fields, tint on tinted pictures.
nlohmann::json dump_element(const Element& e);
// The shown tree, bottom to top: the screen's placed elements, then what code added.
nlohmann::json dump_tree(Stage& stage);
// number, answered, maxnumbers, santwoord, antwoord1 (null where never written).
nlohmann::json dump_state(const AppRoot& root);
nlohmann::json answer_json(const Answer& a);

}  // namespace tapsums
