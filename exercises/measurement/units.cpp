/*
 * Formats quantities by dividing in double, so 25 with divisor 10 keeps its fraction as 2.5.
 */
#include "exercises/measurement/units.h"

#include "exercises/common/answers.h"

namespace tapsums {

std::string value_in(double quantity, const Unit& u) { return shortest_decimal(quantity / double(u.divisor)); }

std::string written_in(double quantity, const Unit& u) { return value_in(quantity, u) + u.text; }

}  // namespace tapsums
