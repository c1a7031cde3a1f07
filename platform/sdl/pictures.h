// Rasterising the art's SVG pictures, and the start-up check that each one draws.
#pragma once

#include <functional>
#include <optional>
#include <vector>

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

// One check for each picture of `art`, in the art's order: each throws ArtError naming its
// picture when it shows less than kLeastSeenShare: a document the rasteriser cannot read,
// path data it drops, a shape too small or too faint to see. Each uses surfaces of its own
// and may run on any thread, beside the others: SDL's surface functions may run on several
// threads with different surfaces, once the processor's features are looked up (this looks
// them up, with SDL_SIMDGetAlignment, on the calling thread).
std::vector<std::function<void()>> picture_checks(const Art& art);

// Runs the picture checks side by side; throws what the first picture that fails throws.
// Takes a few milliseconds.
void check_pictures_draw(const Art& art);

}  // namespace tapsums::sdl
