// Rasterising the art's SVG pictures, and the start-up check that each one draws.
#pragma once

#include <optional>

#include "art/art.h"
#include "platform/sdl/sdl_ptrs.h"

namespace tapsums::sdl {

// The picture rasterised to pw x ph pixels as ARGB8888, or null if SDL_image refuses it.
// Needs no SDL_Init and touches no renderer.
SurfacePtr rasterise_picture(const PictureFile& picture, int pw, int ph);

// The share of a picture's box that a child sees: of its pixels, rasterised at its natural
// size (at most 64 px on a side), those drawn at a quarter opacity or more. Nothing if
// SDL_image cannot read it. Needs no SDL_Init.
std::optional<double> seen_share(const PictureFile& picture);

// The least share a picture must show. The faintest of the app's own, the division bracket's
// thin lines, shows 11%; a speck in a large box or a wash of near-zero opacity shows well
// under 1%.
inline constexpr double kLeastSeenShare = 0.02;

// Throws ArtError naming the first picture of `art` that shows less than kLeastSeenShare: a
// document the rasteriser cannot read, path data it drops, a shape too small or too faint to
// see. Takes a few milliseconds, on one thread, with surfaces of its own: SDL's surface
// functions may run on several threads with different surfaces, once the processor's
// features are looked up (SDL_SIMDGetAlignment).
void check_pictures_draw(const Art& art);

}  // namespace tapsums::sdl
