// Draws a Stage's display tree, bottom to top, and over it the stage's top layer, on an
// SDL renderer whose logical size is the stage's.
//
// Text and pictures are rasterised at the renderer's output resolution (its scale from
// the logical size), so they stay crisp when the stage is scaled. Rasterised text,
// pictures and rounded boxes are cached as textures; a texture not used for a while is
// dropped, so a long run keeps only what it shows.
//
// What it reads of an element is what stage/drawn.h lists (drawn_fields): the redraw check
// hashes that list, and the tests hold each field of it to the pixels.
//
// Made before there is a renderer, it prepares: draw() rasterises what a frame at 1 x shows
// (text, pictures, boxes; no SDL renderer is called), on any thread, and keeps it for the
// renderer it is given (attach), which makes its first frame's textures from it. From then
// on it is used on the thread that drives SDL.
//
// Ownership: the SDL_Renderer and the Art must outlive this object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/art.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_ptrs.h"
#include "platform/sdl/text_layout.h"
#include "stage/drawn.h"
#include "stage/stage.h"

namespace tapsums::sdl {

// The largest scale the stage is drawn at: 800 px x 5.4 = 4320, the height of an 8K display.
// Beyond it a larger output shows the stage at this scale, centred and letterboxed, so that
// what the renderer rasterises at the output resolution (text, pictures, boxes) stays the
// size a display can show.
inline constexpr float kMaxStageScale = 5.4f;

// Fits the stage to the renderer's output: its logical size (scaled to fit, letterboxed),
// the scale no more than `max_scale`.
void fit_stage(SDL_Renderer* renderer, float max_scale = kMaxStageScale);

// Keeps a window's renderer fitted by fit_stage for this object's lifetime. SDL refits the
// stage itself, uncapped, as each event of the window is queued, and maps the pointer events
// queued after it by that fit: this refits at once, before them. Make it after the renderer,
// on the thread that drives SDL.
class StageFit {
public:
    explicit StageFit(SDL_Renderer* renderer, float max_scale = kMaxStageScale);
    ~StageFit();
    StageFit(const StageFit&) = delete;
    StageFit& operator=(const StageFit&) = delete;

private:
    static int refit(void* self, SDL_Event* e);
    SDL_Renderer* renderer_;
    float max_scale_;
};

class StageRenderer {
public:
    // Draws the art's pictures from the documents the art read and checked, each rasterised
    // when first drawn; `art` must outlive the renderer. A missing font throws FontError,
    // a missing look ArtError.
    StageRenderer(SDL_Renderer* renderer, const Art& art);
    // Without a renderer yet: draw() prepares until attach().
    explicit StageRenderer(const Art& art);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // From now on draws on `renderer`, with what was prepared.
    void attach(SDL_Renderer* renderer);

    // Clears the target and draws one whole frame (it does not present); without a
    // renderer, prepares what that frame rasterises.
    void draw(Stage& stage);

    // Forgets every cached texture (after the renderer reported that it lost them).
    void drop_textures();
    std::size_t cached_textures() const { return cache_.size(); }
    std::size_t prepared_rasters() const { return prepared_.size(); }  // not yet made textures

private:
    struct Xf {
        float x = 0, y = 0;  // the element's origin in stage coordinates
        float angle = 0;     // degrees, clockwise
        float alpha = 1;
        bool dimmed = false;  // the element or what holds it is dimmed
    };
    struct Cached {
        TexturePtr tex;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Layout {
        SetText set;
        std::uint64_t used = 0;
    };
    // Draws each element where the stage's walk (walk_drawing) takes it, clipping scroll
    // content to its pane.
    class Painter;
    void draw_element(const DrawStep& step);
    bool clip_to_pane(const DrawStep& pane);  // false: nothing of the pane's inside shows
    void unclip();                            // back to the clip before the last pane's
    void draw_box(const Look& look, float w, float h, const Xf& xf);
    void draw_picture(const Picture& p, float w, float h, const Xf& xf);
    void draw_text(const Element& e, const Xf& xf, Colour colour);
    void fill_rect(float lx, float ly, float lw, float lh, Colour c, const Xf& xf);
    void copy(const Cached& c, const SDL_Rect* src, float lx, float ly, float lw, float lh, const Xf& xf);

    // Each texture is cached by a key: what makes it, at the output scale.
    Cached* text_texture(TTF_Font* font, const std::string& key, const std::string& line, Colour c);
    Cached* picture_texture(const Picture& p, int pw, int ph);
    Cached* box_texture(const Look& look, int pw, int ph);
    SurfacePtr picture_surface(const Picture& p, int pw, int ph) const;  // on any thread
    Cached* cached(const std::string& key);
    // The surface prepared for `key`, taken, or else `rasterise`d now.
    SurfacePtr surface_for(const std::string& key, const std::function<SurfacePtr()>& rasterise);
    Cached* prepare(std::string key, SurfacePtr s);  // kept for the renderer to come; null
    Cached* keep(std::string key, TexturePtr t, int w, int h);
    const SetText& layout(const Element& e);
    void sweep();
    float snap(float v) const;

    SDL_Renderer* r_ = nullptr;
    TtfSession ttf_;
    Fonts fonts_;
    const std::map<std::string, PictureFile>& pictures_;  // the art's, which outlives the renderer
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<std::string, SurfacePtr> prepared_;  // by the texture key; until the first frame drawn
    // While a preparing walk lists what it will rasterise.
    struct PictureJob {
        std::string key;
        Picture picture;
        int pw, ph;
    };
    struct TextJob {
        const Element* e;
        Xf xf;
        Colour colour;
    };
    bool listing_ = false;
    std::vector<PictureJob> picture_jobs_;
    std::vector<TextJob> text_jobs_;
    std::unordered_map<std::string, Layout> layouts_;
    TexturePtr white_;
    Colour background_, letterbox_, marked_, dimmed_ink_;
    // The clip in force before each pane's content was clipped to it (none: unclipped).
    std::vector<std::optional<SDL_Rect>> clips_;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace tapsums::sdl
