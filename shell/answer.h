// `santwoord`, the right answer of the current question or step: unset, a text, or a
// number that a tile's text matches by value (exercises/common/answers.h judges a tap).
#pragma once

#include <string>
#include <variant>

namespace tapsums {

using Answer = std::variant<std::monostate, std::string, double>;

}  // namespace tapsums
