/*
 * Rounds by flooring v + 0.5, so -2.5 gives -2.
 */
#include "stage/random.h"

#include <cmath>

namespace tapsums {

long long round_half_up(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

}  // namespace tapsums
