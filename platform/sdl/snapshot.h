// Renders the stage as a person sees it (banner and full-screen placeholders included)
// with SDL's software renderer, into a surface or a PNG file. Needs no window or video
// driver.
#pragma once

#include <memory>
#include <string>

#include "art/art.h"
#include "platform/sdl/sdl_ptrs.h"
#include "stage/stage.h"

namespace tapsums {

namespace sdl {
class StageRenderer;
}

// Renders the stage at one scale into a surface of its own, keeping its software renderer
// and the textures it has made from one picture to the next (a run of shots rasterises
// each text and picture once). `scale` renders at scale x the stage's logical size.
// The art must outlive it. Throws Fatal if the font or a picture fails.
class StageSnapshots {
public:
    StageSnapshots(const Art& art, float scale = 1);
    ~StageSnapshots();
    StageSnapshots(const StageSnapshots&) = delete;
    StageSnapshots& operator=(const StageSnapshots&) = delete;

    // The stage as it stands now, as an ARGB8888 surface of (480 x 800) * scale pixels;
    // the next render draws over it.
    const SDL_Surface& render(Stage& stage);
    // The same written to a PNG file. Throws Fatal with one clear line if the file fails: a
    // file that cannot be written (a write that does not reach the disk, such as to a full
    // one, included) or a path that names anything but a regular file (a symbolic link
    // included) is BadInput, the path being the caller's.
    void save_png(Stage& stage, const std::string& path);
    // Hands the surface over; the object renders no more.
    sdl::SurfacePtr take();

private:
    // In this order, so that each goes before what it draws on.
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
    std::unique_ptr<sdl::StageRenderer> painter_;
};

// One picture, rendered afresh, that the caller keeps.
sdl::SurfacePtr render_stage_surface(Stage& stage, const Art& art, float scale = 1);

}  // namespace tapsums
