/*
 * Picks the art folder from the environment or, failing that, from where the running program lies.
 */
#include "platform/sdl/install_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "build_settings.h"

namespace tapsums::sdl {

std::filesystem::path installed_asset_dir(const std::filesystem::path& program_dir, Installed as) {
    return (program_dir / (as == Installed::App ? TAPSUMS_ART_FROM_BIN : TAPSUMS_ART_FROM_LIBEXEC)).lexically_normal();
}

ArtPlace art_place(Installed as) {
    if (const char* env = std::getenv("TAPSUMS_ASSETS")) return {env, false};
    std::filesystem::path program_dir;
    if (char* base = SDL_GetBasePath()) {  // the program's folder, with a trailing slash
        // parent_path() only drops the trailing slash here: /opt/bin/ becomes /opt/bin.
        program_dir = std::filesystem::path(base).parent_path();
        SDL_free(base);
    }
    std::error_code ec;
    // equivalent() compares the folders on disk, so a link to the build folder matches; where that
    // folder does not exist it returns false, and the copy counts as installed.
    if (program_dir.empty() || std::filesystem::equivalent(program_dir, TAPSUMS_BUILD_DIR, ec))
        return {TAPSUMS_ASSET_DIR, false};
    return {installed_asset_dir(program_dir, as), true};
}

}  // namespace tapsums::sdl
