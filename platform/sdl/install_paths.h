// Where the app and the driver find their art: `TAPSUMS_ASSETS` if set; else, for an
// installed copy, share/tapsums/ beside the bin/ folder the program runs from; else the
// source tree's assets/ that the build was made from.
#pragma once

#include <filesystem>

namespace tapsums::sdl {

std::filesystem::path asset_dir();

// The art folder of a copy installed with its programs in `program_dir` (bin/).
std::filesystem::path installed_asset_dir(const std::filesystem::path& program_dir);

}  // namespace tapsums::sdl
