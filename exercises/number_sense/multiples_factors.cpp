#include "exercises/families.h"

namespace tapsums {

// Not built yet: its screens show their chrome only.
std::unique_ptr<Exercise> make_multiples(const ScreenRow&, AppRoot&) { return nullptr; }
std::unique_ptr<Exercise> make_factors(const ScreenRow&, AppRoot&) { return nullptr; }

}  // namespace tapsums
