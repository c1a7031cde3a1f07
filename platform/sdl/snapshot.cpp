#include "platform/sdl/snapshot.h"

#include <SDL_image.h>

#include <sys/stat.h>

#include <cmath>
#include <stdexcept>

#include "platform/fatal.h"
#include "platform/sdl/stage_renderer.h"

namespace tapsums {

sdl::SurfacePtr render_stage_surface(Stage& stage, const Art& art, float scale) {
    if (!(scale > 0)) throw std::invalid_argument("snapshot scale must be positive");
    const int w = int(std::lround(kStageWidth * scale)), h = int(std::lround(kStageHeight * scale));
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a surface: ") + SDL_GetError());
    {
        sdl::RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
        if (!r) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a software renderer: ") + SDL_GetError());
        SDL_RenderSetLogicalSize(r.get(), int(kStageWidth), int(kStageHeight));
        sdl::StageRenderer renderer(r.get(), art);
        renderer.draw(stage);
        SDL_RenderPresent(r.get());
    }
    return surface;
}

void save_stage_png(Stage& stage, const Art& art, const std::string& path, float scale) {
    auto surface = render_stage_surface(stage, art, scale);
    // A FIFO or device would block the write or swallow it: only a regular file, or a new one.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw Fatal(ExitCode::BadInput, "cannot write " + path + ": not a regular file");
    SDL_ClearError();
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) throw Fatal(ExitCode::BadInput, "cannot write " + path + ": " + SDL_GetError());
    const bool written = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    // Closing flushes the last bytes: a full disk shows only here.
    const bool closed = SDL_RWclose(out) == 0;
    if (!written || !closed) {
        const std::string why = SDL_GetError();
        throw Fatal(ExitCode::BadInput, "cannot write " + path + (why.empty() ? "" : ": " + why));
    }
}

}  // namespace tapsums
