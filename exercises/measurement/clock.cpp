#include "exercises/families.h"

namespace tapsums {

// Not built yet: its screens show their chrome only.
std::unique_ptr<Exercise> make_clock(const ScreenRow&, AppRoot&) { return nullptr; }

}  // namespace tapsums
