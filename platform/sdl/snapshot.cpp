/*
 * Draws a stage without a window: a software renderer writes into a surface this object owns, and
 * a stage painter draws through that renderer. The constructor builds the three in that order,
 * render() repaints the same surface, and save_png() renders before it encodes the pixels. take()
 * ends the object's use by giving the surface away.
 */
#include "platform/sdl/snapshot.h"

#include <SDL_image.h>

#include <sys/stat.h>

#include <cmath>
#include <stdexcept>

#include "platform/fatal.h"
#include "platform/sdl/stage_renderer.h"

namespace tapsums {

StageSnapshots::StageSnapshots(const Art& art, float scale) {
    // Written as a negation so that a NaN scale is refused too.
    if (!(scale > 0)) throw std::invalid_argument("snapshot scale must be positive");
    const int w = int(std::lround(kStageWidth * scale)), h = int(std::lround(kStageHeight * scale));
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw Fatal(ExitCode::MachineLacks, std::string("cannot make a software renderer: ") + SDL_GetError());
    sdl::fit_stage(renderer_.get());
    painter_ = std::make_unique<sdl::StageRenderer>(renderer_.get(), art);
}

StageSnapshots::~StageSnapshots() = default;

const SDL_Surface& StageSnapshots::render(Stage& stage) {
    painter_->draw(stage);
    SDL_RenderPresent(renderer_.get());
    return *surface_;
}

sdl::SurfacePtr StageSnapshots::take() {
    // The painter draws through the renderer, and the renderer on the surface, so both go before
    // the surface leaves.
    painter_.reset();
    renderer_.reset();
    return std::move(surface_);
}

sdl::SurfacePtr render_stage_surface(Stage& stage, const Art& art, float scale) {
    StageSnapshots shots(art, scale);
    shots.render(stage);
    return shots.take();
}

void StageSnapshots::save_png(Stage& stage, const std::string& path) {
    render(stage);
    // A FIFO or device would block the write or swallow it, and a symbolic link would have
    // the file it points at overwritten: only a regular file, or a new one.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw Fatal(ExitCode::BadInput, "cannot write " + path + (S_ISLNK(st.st_mode) ? ": a symbolic link" : ": not a regular file"));
    // An older SDL error would otherwise be reported as the reason when a failed write sets none.
    SDL_ClearError();
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) throw Fatal(ExitCode::BadInput, "cannot write " + path + ": " + SDL_GetError());
    // The 0 leaves the stream open, so that the close is made here and its result seen.
    const bool written = IMG_SavePNG_RW(surface_.get(), out, 0) == 0;
    // Closing flushes the last bytes: a full disk shows only here.
    const bool closed = SDL_RWclose(out) == 0;
    if (!written || !closed) {
        const std::string why = SDL_GetError();
        throw Fatal(ExitCode::BadInput, "cannot write " + path + (why.empty() ? "" : ": " + why));
    }
}

}  // namespace tapsums
