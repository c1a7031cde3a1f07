/*
 * Resolves the art folder in order: the TAPSUMS_ASSETS variable as it stands, an installed copy
 * that holds symbols.json, and last the folder fixed at build time.
 */
#include "platform/sdl/install_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "build_settings.h"

namespace tapsums::sdl {

std::filesystem::path installed_asset_dir(const std::filesystem::path& program_dir) {
    return program_dir.parent_path() / "share" / "tapsums";
}

std::filesystem::path asset_dir() {
    if (const char* env = std::getenv("TAPSUMS_ASSETS")) return env;
    if (char* base = SDL_GetBasePath()) {  // the program's folder, with a trailing slash
        // With the trailing slash, parent_path drops only the slash: /usr/bin/ gives /usr/bin, and
        // then /usr/share/tapsums.
        const std::filesystem::path installed = installed_asset_dir(std::filesystem::path(base).parent_path());
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_regular_file(installed / "symbols.json", ec)) return installed;
    }
    return TAPSUMS_ASSET_DIR;
}

}  // namespace tapsums::sdl
