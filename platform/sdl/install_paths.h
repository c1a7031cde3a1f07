// Where the app and the driver find their art: `TAPSUMS_ASSETS` if set; else, for a program
// in the folder it was built in, the source tree's assets/ that the build was made from;
// else, for an installed copy, PREFIX/share/tapsums/ relative to the folder it runs from,
// wherever the prefix has moved. An installed copy never falls back to the source tree: art
// missing there is reported as missing.
#pragma once

#include <filesystem>

namespace tapsums::sdl {

// Where a program of this build stands when installed, and so where its art is from there.
enum class Installed {
    App,     // PREFIX/bin
    Driver,  // PREFIX/libexec/tapsums
};

struct ArtPlace {
    std::filesystem::path dir;
    bool installed = false;  // an installed copy's art (not TAPSUMS_ASSETS, not the source tree)
};

ArtPlace art_place(Installed as);

// The art folder of a copy installed with its program in `program_dir`.
std::filesystem::path installed_asset_dir(const std::filesystem::path& program_dir, Installed as);

}  // namespace tapsums::sdl
