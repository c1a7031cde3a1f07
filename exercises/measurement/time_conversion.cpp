#include "exercises/families.h"

namespace tapsums {

// Not built yet: its screens show their chrome only.
std::unique_ptr<Exercise> make_time_conversion(const ScreenRow&, AppRoot&) { return nullptr; }

}  // namespace tapsums
