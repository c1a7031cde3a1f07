// Rasterising the art's SVG pictures, and the start-up check that each one draws.
#pragma once

#include "art/art.h"
#include "platform/sdl/sdl_ptrs.h"

namespace tapsums::sdl {

// The picture rasterised to pw x ph pixels as ARGB8888, or null if SDL_image refuses it.
// Needs no SDL_Init and touches no renderer.
SurfacePtr rasterise_picture(const PictureFile& picture, int pw, int ph);

// Rasterises every picture of `art` at its natural size (at most 64 px on a side) and
// throws ArtError naming the first one that draws no pixel at all: a document the
// rasteriser cannot read, path data it drops, or a size too small to show. Takes a few
// milliseconds, on one thread: SDL_image and SDL's surfaces are not documented as safe to
// use from two threads at once, so no other thread may call SDL meanwhile.
void check_pictures_draw(const Art& art);

}  // namespace tapsums::sdl
