/*
 * Paints a stage by walking its drawing steps and turning each element's boxes, pictures and lines
 * of text into textures that are copied to an SDL renderer. Each raster goes by a string key: it
 * is looked up among the cached textures, then among the surfaces prepared ahead, and only then
 * rasterised. Without a renderer, draw() makes the same walk but leaves surfaces in prepared_,
 * which the first frame after attach() turns into textures. draw() sets frame_ and scale_ before
 * the walk, as cache ages, raster sizes and pixel snapping rest on them.
 */
#include "platform/sdl/stage_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/sdl/pictures.h"

namespace tapsums::sdl {

namespace {

// Textures unused for this many frames are dropped.
constexpr std::uint64_t kKeepFrames = 30;

// Two hex digits a channel, alpha last: {255, 0, 16, 128} gives ff001080.
std::string colour_key(Colour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return buf;
}

// Clamped first, so that the rounded value fits a byte: 0.5 gives 127.5, which rounds to 128.
std::uint8_t alpha8(float a) { return std::uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)); }

// Coverage of a pixel centre by a rounded rectangle centred in the box (signed distance).
float rounded_cover(float px, float py, float half_w, float half_h, float radius, float cx, float cy) {
    // The inner shape of a thick border can shrink to nothing, and then covers no pixel.
    if (half_w <= 0 || half_h <= 0) return 0;
    // Also lifts to 0 a radius that turned negative when the border's width was taken off it.
    radius = std::clamp(radius, 0.0f, std::min(half_w, half_h));
    // qx and qy measure how far the point lies beyond the rectangle that joins the centres of the
    // corner arcs. Past it on both axes the diagonal distance counts, elsewhere the larger of the
    // two. Less the radius, d is negative inside the shape and positive outside, so a centre half
    // a pixel inside the edge gets cover 1, one on the edge 0.5 and one half a pixel outside 0.
    const float qx = std::fabs(px - cx) - (half_w - radius);
    const float qy = std::fabs(py - cy) - (half_h - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// UTF-8: moves a byte offset forward onto the start of a character.
std::size_t char_start(const std::string& s, std::size_t i) {
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    // An offset past the end of the text comes back as its size.
    return std::min(i, s.size());
}

// The box shaded at pw x ph output pixels, its corners' radius and its border's width (0:
// none) in those pixels.
SurfacePtr shade_box(const Look& look, int pw, int ph, float radius, float bw) {
    // The caller passes a width above 0 only when look.border is set, which the dereference below
    // relies on.
    const bool border = bw > 0;
    // Shaded straight into memory that is written once, then copied into the texture.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) cannot_make("a " + std::to_string(pw) + " x " + std::to_string(ph) + " surface for a box");
    const float hw = pw / 2.0f, hh = ph / 2.0f;
    const Colour fill = look.fill.value_or(Colour{0, 0, 0, 0});
    const Colour edge = border ? *look.border : Colour{0, 0, 0, 0};
    // One pixel's colour; `solid` when it lies wholly inside the fill, as every pixel
    // between it and the box's centre then does too.
    auto shade = [&](int x, int y, bool& solid) {
        // Pixel centres, which keep the mirroring exact: in a box 10 wide, pixels 0 and 9 lie at
        // 0.5 and 9.5, both 4.5 from the middle.
        const float px = x + 0.5f, py = y + 0.5f;
        const float outer = rounded_cover(px, py, hw, hh, radius, hw, hh);
        const float inner = border ? rounded_cover(px, py, hw - bw, hh - bw, radius - bw, hw, hh) : outer;
        solid = outer >= 1 && inner >= 1;
        const float fa = fill.a / 255.0f * inner;
        // The border gets what the outer shape covers and the inner one does not, so a pixel on
        // their common edge is shared between the two colours.
        const float ea = edge.a / 255.0f * std::max(0.0f, outer - inner);
        const float a = fa + ea;
        if (a <= 0) return std::uint32_t(0);
        // Each colour is weighted by its share of the alpha and divided by the sum, which gives
        // straight, not premultiplied, colour. Fill 200 at 0.6 and border 100 at 0.2 make (120 +
        // 20) / 0.8 = 175. The return above keeps the divisor from being 0.
        auto mix = [&](std::uint8_t f, std::uint8_t b) { return std::uint32_t(std::lround((f * fa + b * ea) / a)); };
        return (std::uint32_t(std::lround(a * 255)) << 24) | (mix(fill.r, edge.r) << 16) | (mix(fill.g, edge.g) << 8) |
               mix(fill.b, edge.b);
    };
    // The box is symmetric about both centre lines, and coverage only grows towards the
    // centre: each row of the top half is shaded from both ends inwards until a solid
    // pixel, the span between is filled, and the row is mirrored into the bottom half.
    auto row_at = [&](int y) {
        // Rows lie pitch bytes apart, which can be more than 4 x pw, so the step is made in bytes
        // before the cast.
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch));
    };
    // The bound takes in the middle row of an odd height: ph 5 shades rows 0, 1 and 2, ph 4 only 0
    // and 1.
    for (int y = 0; y <= ph - 1 - y; ++y) {
        std::uint32_t* row = row_at(y);
        for (int x = 0; x <= pw - 1 - x; ++x) {
            bool solid = false;
            const std::uint32_t v = shade(x, y, solid);
            if (solid) {
                // Fills from x up to its mirror pw - 1 - x. With pw 8 and the first solid pixel at
                // 2, that is pixels 2 to 5; the two at either end are already set.
                std::fill(row + x, row + pw - x, v);
                break;
            }
            row[x] = row[pw - 1 - x] = v;
        }
        // The middle row of an odd height is its own mirror, and std::copy may not write onto the
        // start of what it reads.
        if (ph - 1 - y != y) std::copy(row, row + pw, row_at(ph - 1 - y));
    }
    return s;
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const Art& art) : StageRenderer(art) { attach(renderer); }

StageRenderer::StageRenderer(const Art& art)
    : pictures_(art.pictures()),
      background_(art.look_fill(kStageLook)),
      letterbox_(art.look_fill(kLetterboxLook)),
      marked_(art.look_fill(kMarkedLook)),
      dimmed_ink_(art.look_fill(kDimmedLook)) {}

// Textures belong to the renderer that made them, so the cache starts again with a new one. The
// prepared surfaces belong to none and are kept for its first frame.
void StageRenderer::attach(SDL_Renderer* renderer) {
    r_ = renderer;
    drop_textures();
}

StageRenderer::~StageRenderer() = default;

void StageRenderer::drop_textures() {
    cache_.clear();
    white_.reset();
    if (!r_) return;
    // One white pixel, which fill_rect() stretches and colours to draw turned rectangles.
    SurfacePtr one(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!one) cannot_make("a 1 x 1 surface");
    *static_cast<std::uint32_t*>(one->pixels) = 0xFFFFFFFFu;
    white_.reset(SDL_CreateTextureFromSurface(r_, one.get()));
    if (!white_) cannot_make("a 1 x 1 texture");
}

void fit_stage(SDL_Renderer* renderer, float max_scale) {
    // Set anew on every call: this replaces the scale and viewport of an earlier call with SDL's
    // own fit, so that the scale read next is not one already limited.
    SDL_RenderSetLogicalSize(renderer, int(kStageWidth), int(kStageHeight));
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (std::min(sx, sy) <= max_scale) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // The viewport is in logical units, scaled.
    SDL_RenderSetScale(renderer, max_scale, max_scale);
    // The spare room, in logical units, is split evenly. With a 480 x 800 stage, an output of 1920
    // x 1600 and max_scale 1, the viewport starts at (1920 - 480) / 2 = 720 and (1600 - 800) / 2 =
    // 400.
    const SDL_Rect centred{int(std::lround((float(ow) / max_scale - kStageWidth) / 2)), int(std::lround((float(oh) / max_scale - kStageHeight) / 2)),
                           int(kStageWidth), int(kStageHeight)};
    SDL_RenderSetViewport(renderer, &centred);
}

// SDL's own watch fits the logical size again when the window changes size, knowing nothing of
// max_scale; running after it puts the limit back. The watch holds this object's address, so the
// object must stay in place, and the renderer alive, until the destructor removes it.
StageFit::StageFit(SDL_Renderer* renderer, float max_scale) : renderer_(renderer), max_scale_(max_scale) {
    fit_stage(renderer_, max_scale_);
    SDL_AddEventWatch(&StageFit::refit, this);  // after the renderer's own, which SDL added first
}

StageFit::~StageFit() { SDL_DelEventWatch(&StageFit::refit, this); }

// Called for every kind of event, so it picks out those of its renderer's window. A renderer that
// draws on a surface has no window and is passed over. SDL ignores a watch's return value.
int StageFit::refit(void* self, SDL_Event* e) {
    auto& fit = *static_cast<StageFit*>(self);
    SDL_Window* window = SDL_RenderGetWindow(fit.renderer_);
    if (e->type == SDL_WINDOWEVENT && window && e->window.windowID == SDL_GetWindowID(window)) fit_stage(fit.renderer_, fit.max_scale_);
    return 0;
}

// Moves a logical position onto a whole output pixel: at scale 1.5, 10.3 is 15.45 pixels, rounded
// to 15, which is 10 again in logical units.
float StageRenderer::snap(float v) const { return std::round(v * scale_) / scale_; }

class StageRenderer::Painter final : public DrawingVisitor {
public:
    explicit Painter(StageRenderer& r) : r_(r) {}
    void draw(const DrawStep& step) override { r_.draw_element(step); }
    bool enter_pane(const DrawStep& pane) override { return r_.clip_to_pane(pane); }
    void leave_pane(const DrawStep&) override { r_.unclip(); }

private:
    StageRenderer& r_;
};

void StageRenderer::draw(Stage& stage) {
    ++frame_;
    // An exception may have cut an earlier walk short and left entries behind.
    clips_.clear();
    Painter painter(*this);
    if (!r_) {
        // Prepares: what a frame at 1 x rasterises is kept for the renderer to come. The walk
        // lists the pictures and texts; the pictures are rasterised on a thread of their own
        // while the texts are set here (SDL_image and SDL_ttf share nothing but surfaces).
        scale_ = 1;
        // While this is set, picture_texture() and draw_text() only note jobs. Boxes are shaded
        // during the walk itself.
        listing_ = true;
        walk_drawing(stage, painter);
        listing_ = false;
        // The jobs must not change until get() returns, as the thread reads them. An exception in
        // the thread comes out of get(); if a text throws first, the future's destructor still
        // waits for the thread, so that it never outlives this call.
        auto pictures = std::async(std::launch::async, [this] {
            std::vector<SurfacePtr> out;
            for (const auto& job : picture_jobs_) out.push_back(picture_surface(job.picture, job.pw, job.ph));
            return out;
        });
        // The jobs hold pointers to elements, not copies, so the elements must stay in place until
        // this loop ends. With listing_ off and no renderer, each text ends up in prepared_.
        for (const auto& t : text_jobs_) draw_text(*t.e, t.xf, t.colour);
        std::vector<SurfacePtr> rasters = pictures.get();
        // The thread took the jobs in order, so raster i belongs to job i.
        for (std::size_t i = 0; i < rasters.size(); ++i) prepare(std::move(picture_jobs_[i].key), std::move(rasters[i]));
        picture_jobs_.clear();
        text_jobs_.clear();
        return;
    }
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    // The floor keeps scale_ above 0, as positions and text sizes are divided by it.
    scale_ = std::max(0.05f, std::min(sx, sy));

    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, letterbox_.r, letterbox_.g, letterbox_.b, 255);
    // Clears the whole output, whatever the viewport; the fill after it covers the stage alone,
    // which leaves the letterbox colour around it.
    SDL_RenderClear(r_);
    SDL_SetRenderDrawColor(r_, background_.r, background_.g, background_.b, 255);
    const SDL_FRect all{0, 0, kStageWidth, kStageHeight};
    SDL_RenderFillRectF(r_, &all);

    walk_drawing(stage, painter);
    SDL_RenderSetClipRect(r_, nullptr);
    prepared_.clear();  // what a frame prepared and this one did not draw
    sweep();
}

// Runs after the walk, when no pointer into the cache is in use, and looks on every eighth frame
// only. An entry last used in frame 10 is too old from frame 41 on, and so goes in frame 48.
void StageRenderer::sweep() {
    if (frame_ % 8 != 0) return;
    std::erase_if(cache_, [&](const auto& kv) { return kv.second.used + kKeepFrames < frame_; });
    std::erase_if(layouts_, [&](const auto& kv) { return kv.second.used + kKeepFrames < frame_; });
}

void StageRenderer::draw_element(const DrawStep& step) {
    const Element& e = *step.e;
    const Xf xf{step.frame.x, step.frame.y, step.frame.angle, step.alpha, step.dimmed};
    // Alpha is a state: below 1 an element is dimmed. Its boxes and pictures fade by it (a
    // solid part's excepted, a box whose look hides it dimmed left out); every text in it
    // is drawn at full strength in the one dimmed ink.
    if (!(xf.dimmed && e.look.hide_dimmed)) draw_box(e.look, e.w, e.h, xf);
    if (e.picture) draw_picture(*e.picture, e.w, e.h, xf);
    if (e.text) {
        Xf ink = xf;
        if (xf.dimmed) ink.alpha = 1;
        draw_text(e, ink, xf.dimmed ? dimmed_ink_ : e.text->format.colour);
    }
}

// Narrows the clip to the pane's inside and saves the clip in force before it. Every path pushes
// one entry, an empty pane's included, because unclip() pops one without looking. False means that
// nothing of the pane can show.
bool StageRenderer::clip_to_pane(const DrawStep& step) {
    // The content shows through the pane's inside only, moved up by the scroll position.
    const Element& e = *step.e;
    if (!r_) {
        clips_.push_back(std::nullopt);
        return true;
    }
    const float inset = pane_inset(e);
    SDL_Rect pane{int(std::lround(step.frame.x + inset)), int(std::lround(step.frame.y + inset)),
                  int(std::lround(e.w - 2 * inset)), int(std::lround(e.h - 2 * inset))};
    // A pane smaller than its two insets comes out negative: width 10 with inset 6 gives -2, taken
    // as 0.
    pane.w = std::max(0, pane.w);
    pane.h = std::max(0, pane.h);
    std::optional<SDL_Rect> before;
    if (SDL_RenderIsClipEnabled(r_)) {
        before.emplace();
        SDL_RenderGetClipRect(r_, &*before);
        SDL_Rect both;
        // A nested pane shows only where it overlaps the clip around it; without overlap its size
        // becomes 0 and the check below turns it down.
        if (!SDL_IntersectRect(&*before, &pane, &both)) both = SDL_Rect{pane.x, pane.y, 0, 0};
        pane = both;
    }
    clips_.push_back(before);
    if (pane.w <= 0 || pane.h <= 0) return false;
    SDL_RenderSetClipRect(r_, &pane);
    return true;
}

void StageRenderer::unclip() {
    const std::optional<SDL_Rect> before = clips_.back();
    clips_.pop_back();
    // With no clip saved, the null pointer switches clipping off again.
    if (r_) SDL_RenderSetClipRect(r_, before ? &*before : nullptr);
}

void StageRenderer::copy(const Cached& c, const SDL_Rect* src, float lx, float ly, float lw, float lh, const Xf& xf) {
    SDL_SetTextureAlphaMod(c.tex.get(), alpha8(xf.alpha));
    // Upright textures start on a whole output pixel, which keeps them sharp; turned ones are
    // resampled anyway and keep their exact position.
    if (std::fabs(xf.angle) < 0.001f) {
        const float x0 = snap(xf.x + lx), y0 = snap(xf.y + ly);
        const SDL_FRect dst{x0, y0, lw, lh};
        SDL_RenderCopyF(r_, c.tex.get(), src, &dst);
    } else {
        const SDL_FRect dst{xf.x + lx, xf.y + ly, lw, lh};
        // SDL counts the centre from dst's corner, so the negated offset turns everything about
        // the element's origin: with lx 30, the centre lies 30 left of dst.
        const SDL_FPoint centre{-lx, -ly};
        SDL_RenderCopyExF(r_, c.tex.get(), src, &dst, double(xf.angle), &centre, SDL_FLIP_NONE);
    }
}

void StageRenderer::fill_rect(float lx, float ly, float lw, float lh, Colour col, const Xf& xf) {
    if (!r_) return;
    const std::uint8_t a = std::uint8_t(std::lround(col.a * std::clamp(xf.alpha, 0.0f, 1.0f)));
    if (std::fabs(xf.angle) < 0.001f) {
        const float x0 = snap(xf.x + lx), y0 = snap(xf.y + ly);
        // Both edges are snapped rather than the width, so that neighbours meet without a gap. At
        // scale 1, a rectangle ending at 10.4 and one starting there both get the edge 10.
        const float x1 = snap(xf.x + lx + lw), y1 = snap(xf.y + ly + lh);
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, a);
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    // SDL's filled rectangles cannot be turned, a texture can; white times the colour modulation
    // gives the colour itself.
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(white_.get(), col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(white_.get(), a);
    const SDL_FRect dst{xf.x + lx, xf.y + ly, lw, lh};
    const SDL_FPoint centre{-lx, -ly};
    SDL_RenderCopyExF(r_, white_.get(), nullptr, &dst, double(xf.angle), &centre, SDL_FLIP_NONE);
}

void StageRenderer::draw_box(const Look& look, float w, float h, const Xf& xf) {
    const bool border = look.border && look.border_width > 0;
    if ((!look.fill && !border) || w <= 0 || h <= 0) return;
    // A plain rectangle needs no texture. Its fill is set here, as a look with neither fill nor
    // border has returned above.
    if (look.radius <= 0 && !border) {
        fill_rect(0, 0, w, h, *look.fill, xf);
        return;
    }
    // At least one pixel each way: a box 0.4 pixels wide would round to 0, which makes no texture.
    const int pw = std::max(1, int(std::lround(w * scale_))), ph = std::max(1, int(std::lround(h * scale_)));
    if (Cached* c = box_texture(look, pw, ph)) copy(*c, nullptr, 0, 0, w, h, xf);
}

StageRenderer::Cached* StageRenderer::box_texture(const Look& look, int pw, int ph) {
    const bool border = look.border && look.border_width > 0;
    const float radius = look.radius * scale_, bw = border ? look.border_width * scale_ : 0;
    // The key names everything shade_box() draws from, in output pixels. A new input to the
    // shading has to join it, or boxes that differ would share one texture.
    std::string key = "b|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" + std::to_string(radius) + "|" +
                      std::to_string(bw) + "|" + (look.fill ? colour_key(*look.fill) : "-") + "|" +
                      (border ? colour_key(*look.border) : "-");
    if (Cached* c = cached(key)) return c;
    SurfacePtr s = surface_for(key, [&] { return shade_box(look, pw, ph, radius, bw); });
    if (!r_) return prepare(std::move(key), std::move(s));
    TexturePtr t(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph));
    if (!t || SDL_UpdateTexture(t.get(), nullptr, s->pixels, s->pitch) != 0)
        cannot_make("a " + std::to_string(pw) + " x " + std::to_string(ph) + " texture for a box");
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return keep(std::move(key), std::move(t), pw, ph);
}

void StageRenderer::draw_picture(const Picture& p, float w, float h, const Xf& xf) {
    // The art has checked each picture's document and knows its natural size; a picture is
    // rasterised only when it is first drawn, at the size it is drawn.
    auto it = pictures_.find(p.kind);
    if (it == pictures_.end()) throw ArtError("assets/pictures/" + p.kind + ".svg: not found, and the app draws it");
    // Without a size of its own the element takes the picture's natural one, rounded up: 20.3 x 11
    // becomes 21 x 11.
    if (w <= 0 || h <= 0) w = std::ceil(it->second.w), h = std::ceil(it->second.h);
    const int pw = std::max(1, int(std::lround(w * scale_))), ph = std::max(1, int(std::lround(h * scale_)));
    if (Cached* c = picture_texture(p, pw, ph)) copy(*c, nullptr, p.ox, p.oy, w, h, xf);
}

StageRenderer::Cached* StageRenderer::picture_texture(const Picture& p, int pw, int ph) {
    // The offsets ox and oy are left out, as they move the copy and not the raster.
    std::string key = "p|" + p.kind + "|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" +
                      (p.tint ? colour_key(*p.tint) : "-");
    if (Cached* c = cached(key)) return c;
    if (listing_) {
        // One job for each key, however often the picture appears, and none for a raster that an
        // earlier preparing frame left.
        if (!prepared_.count(key) && std::none_of(picture_jobs_.begin(), picture_jobs_.end(), [&](auto& j) { return j.key == key; }))
            picture_jobs_.push_back({std::move(key), p, pw, ph});
        return nullptr;
    }
    SurfacePtr s = surface_for(key, [&] { return picture_surface(p, pw, ph); });
    if (!r_) return prepare(std::move(key), std::move(s));
    TexturePtr t(SDL_CreateTextureFromSurface(r_, s.get()));
    if (!t) cannot_make("a texture for picture " + p.kind + " at " + std::to_string(pw) + " x " + std::to_string(ph));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return keep(std::move(key), std::move(t), s->w, s->h);
}

StageRenderer::Cached* StageRenderer::text_texture(TTF_Font* font, const std::string& key, const std::string& line,
                                                   Colour col) {
    // The line comes last because it may itself contain the separator; the fields before it
    // cannot.
    std::string k = "t|" + key + "|" + colour_key(col) + "|" + line;
    if (Cached* c = cached(k)) return c;
    SurfacePtr s = surface_for(k, [&] {
        SurfacePtr raster(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{col.r, col.g, col.b, col.a}));
        if (!raster) cannot_make("the text " + in_quotes(line));
        return raster;
    });
    if (!r_) return prepare(std::move(k), std::move(s));
    TexturePtr t(SDL_CreateTextureFromSurface(r_, s.get()));
    if (!t) cannot_make("a texture for the text " + in_quotes(line));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return keep(std::move(k), std::move(t), s->w, s->h);
}

// Runs on a second thread while draw() prepares, so it must not write to members or touch the
// caches.
SurfacePtr StageRenderer::picture_surface(const Picture& p, int pw, int ph) const {
    SurfacePtr raster = rasterise_picture(pictures_.at(p.kind), pw, ph);
    if (!raster) cannot_make("picture " + p.kind + " at " + std::to_string(pw) + " x " + std::to_string(ph));
    if (p.tint) {
        // Flat tint: every pixel takes the tint's RGB and keeps its own opacity.
        const std::uint32_t rgb = p.tint->rgb24();
        for (int y = 0; y < raster->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(raster->pixels) + y * raster->pitch);
            // Replaces the low three bytes: with rgb 0xFF0000, the pixel 0x80123456 becomes
            // 0x80FF0000.
            for (int x = 0; x < raster->w; ++x) row[x] = (row[x] & 0xFF000000u) | rgb;
        }
    }
    return raster;
}

// A hit also stamps the entry with the current frame, which is what keeps sweep() from dropping
// it.
StageRenderer::Cached* StageRenderer::cached(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    it->second.used = frame_;
    return &it->second;
}

// A prepared surface is handed out once, since a texture then takes its place. With still no
// renderer, prepare() puts it back under the same key, so a second preparing frame rasterises
// nothing twice.
SurfacePtr StageRenderer::surface_for(const std::string& key, const std::function<SurfacePtr()>& rasterise) {
    auto it = prepared_.find(key);
    if (it == prepared_.end()) return rasterise();
    SurfacePtr s = std::move(it->second);
    prepared_.erase(it);
    return s;
}

// The null tells the drawing methods that there is no texture to copy.
StageRenderer::Cached* StageRenderer::prepare(std::string key, SurfacePtr s) {
    prepared_.insert_or_assign(std::move(key), std::move(s));
    return nullptr;
}

StageRenderer::Cached* StageRenderer::keep(std::string key, TexturePtr t, int w, int h) {
    auto& c = cache_[std::move(key)];
    c = Cached{std::move(t), w, h, frame_};
    return &c;
}

// Sets the text again only when the key changes. Colour is not part of it, so dimming an element
// keeps its layout.
const SetText& StageRenderer::layout(const Element& e) {
    const TextField& t = *e.text;
    const TextFormat& f = t.format;
    // Everything that sets the text: its box, its format and the output scale.
    char geometry[96];
    std::snprintf(geometry, sizeof geometry, "%g|%g|%d|%d|%d|%d|%d|%d|%d|%g|", double(e.w), double(e.h), f.size,
                  f.small_size, int(f.bold), int(f.align), int(f.valign), int(t.auto_size), int(t.word_wrap),
                  double(scale_));
    std::string k = geometry + t.text;
    if (auto it = layouts_.find(k); it != layouts_.end()) {
        it->second.used = frame_;
        return it->second.set;
    }
    auto& slot = layouts_[k];
    slot = Layout{set_text(fonts_, e, scale_), frame_};
    return slot.set;
}

void StageRenderer::draw_text(const Element& e, const Xf& xf, Colour colour) {
    const TextField& t = *e.text;
    if (t.text.empty()) return;
    if (listing_) {
        text_jobs_.push_back({&e, xf, colour});
        return;
    }
    const TextFormat& f = t.format;
    const SetText& L = layout(e);
    const int px = L.px;
    TTF_Font* font = fonts_.get(px, f.bold);
    const std::string key = std::to_string(px) + (f.bold ? "b" : "r");

    const bool selecting = t.selectable && t.sel_end > t.sel_begin;
    // Offsets are bytes and may fall inside a character. Both ends move forward: in a two-byte
    // character at 0, offset 1 becomes 2, so a start there leaves the character out and an end
    // there takes it in.
    const std::size_t sb = selecting ? char_start(t.text, std::size_t(std::max(0, t.sel_begin))) : 0;
    const std::size_t se = selecting ? char_start(t.text, std::size_t(std::max(0, t.sel_end))) : 0;

    for (const SetLine& ln : L.lines) {
        const float lx = ln.x, sy = ln.y + L.drop;
        const std::string s = t.text.substr(ln.begin, ln.end - ln.begin);
        // SDL_ttf can refuse a text of no width, and text_texture() treats a refusal as fatal.
        if (s.empty()) continue;
        Cached* c = text_texture(font, key, s, colour);
        // Null while preparing, so a selection's marked characters are rasterised only when first
        // drawn.
        if (!c) continue;

        // The selection cut to this line: for bytes 10 to 20 and a selection of 15 to 30, s0 is 15
        // and s1 is 20. A line outside the selection gets s0 >= s1 and is copied whole.
        const std::size_t s0 = std::max(sb, ln.begin), s1 = std::min(se, ln.end);
        if (!selecting || s0 >= s1) {
            copy(*c, nullptr, lx, sy, float(c->w) / scale_, float(c->h) / scale_, xf);
            continue;
        }
        // The line in its own colour except the selected columns, which take the marked
        // characters: bold, blue, centred in the room the regular ones take, underlined.
        const int x0 = std::min(text_width(font, t.text.substr(ln.begin, s0 - ln.begin)), c->w);
        // Both cuts are measured from the line's start in the regular font, as they cut the
        // regular texture. The limits keep x0 <= x1 <= c->w, so neither remaining part gets a
        // negative width.
        const int x1 = std::clamp(text_width(font, t.text.substr(ln.begin, s1 - ln.begin)), x0, c->w);
        const SDL_Rect before{0, 0, x0, c->h}, after{x1, 0, c->w - x1, c->h};
        if (before.w > 0) copy(*c, &before, lx, sy, float(before.w) / scale_, float(c->h) / scale_, xf);
        if (after.w > 0)
            copy(*c, &after, lx + float(x1) / scale_, sy, float(after.w) / scale_, float(c->h) / scale_, xf);
        TTF_Font* bold = fonts_.get(px, true);
        const std::string mark = t.text.substr(s0, s1 - s0);
        if (Cached* m = text_texture(bold, std::to_string(px) + "b", mark, marked_)) {
            // Bold may be wider than its room: 44 pixels in a room of 40 start 2 pixels early and
            // end 2 late.
            const float mx = lx + (float(x0) + float(x1 - x0 - m->w) / 2) / scale_;
            copy(*m, nullptr, mx, sy, float(m->w) / scale_, float(m->h) / scale_, xf);
        }
        const float base = sy + float(TTF_FontAscent(font)) / scale_;
        // The underline is one bar thick and starts one bar below the baseline: size 30 gives 3,
        // and sizes under 20 stay at 2.
        const float bar = std::max(2.0f, float(L.size) / 10);
        fill_rect(lx + float(x0) / scale_, base + bar, float(x1 - x0) / scale_, bar, marked_, xf);
    }
}

}  // namespace tapsums::sdl
