#include "exercises/families.h"

namespace tapsums {

// Not built yet: its screens show their chrome only.
std::unique_ptr<Exercise> make_place_value(const ScreenRow&, AppRoot&) { return nullptr; }

}  // namespace tapsums
