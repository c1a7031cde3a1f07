// Renders the stage as a person sees it (banner and full-screen placeholders included)
// with SDL's software renderer, into a surface or a PNG file. Needs no window or video
// driver.
#pragma once

#include <string>

#include "art/art.h"
#include "platform/local_ads.h"
#include "platform/sdl/sdl_ptrs.h"
#include "stage/stage.h"

namespace tapsums {

// Throws Fatal with one clear line if the font, a picture or the file fails: a file that
// cannot be written (a write that does not reach the disk, such as to a full one, included)
// is BadInput, the path being the caller's.
// `scale` renders at scale x the stage's logical size.
void save_stage_png(Stage& stage, const Art& art, const std::string& path, float scale = 1);

// The same picture as an ARGB8888 surface of (480 x 800) * scale pixels.
sdl::SurfacePtr render_stage_surface(Stage& stage, const Art& art, float scale = 1);

}  // namespace tapsums
