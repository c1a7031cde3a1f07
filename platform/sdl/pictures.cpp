/*
 * Rasterises SVG pictures from memory and measures how much of each one is visible. Drawing and
 * checking share load_sized(); rasterise_picture() then fixes the pixel format, while seen_share()
 * counts pixels on a small surface. picture_checks() wraps that count in one closure per picture,
 * and check_pictures_draw() runs them.
 */
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art/side_by_side.h"

namespace tapsums::sdl {

namespace {

// The picture as SDL_image rasterises it, in the format it chooses.
SurfacePtr load_sized(const PictureFile& picture, int pw, int ph) {
    SDL_RWops* rw = SDL_RWFromConstMem(picture.svg.data(), int(picture.svg.size()));
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, pw, ph));
    // IMG_LoadSizedSVG_RW leaves its source open, so it is closed here whether or not a surface
    // came back.
    SDL_RWclose(rw);
    return s;
}

}  // namespace

SurfacePtr rasterise_picture(const PictureFile& picture, int pw, int ph) {
    SurfacePtr raw = load_sized(picture, pw, ph);
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::optional<double> seen_share(const PictureFile& picture) {
    constexpr float kSide = 64;
    constexpr Uint8 kSeenAlpha = 64;  // a quarter opacity
    // Shrinks but never enlarges: 200 x 50 gets scale 0.32 and becomes 64 x 16, while 30 x 20
    // stays as it is.
    const float scale = std::min(1.0f, kSide / std::max(picture.w, picture.h));
    const int pw = std::max(1, int(std::lround(picture.w * scale)));
    // A very flat picture would round to no rows: 1000 x 2 scales to a height of 0.128, which is
    // raised to 1.
    const int ph = std::max(1, int(std::lround(picture.h * scale)));
    SurfacePtr s = load_sized(picture, pw, ph);
    // SDL_image hands back 32-bit pixels with an alpha channel; anything else is converted.
    if (s && (s->format->BytesPerPixel != 4 || !s->format->Amask))
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) return std::nullopt;
    const SDL_PixelFormat& f = *s->format;
    long seen = 0;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) seen += ((row[x] & f.Amask) >> f.Ashift) >= kSeenAlpha;
    }
    return double(seen) / (double(s->w) * s->h);
}

std::vector<std::function<void()>> picture_checks(const Art& art) {
    SDL_SIMDGetAlignment();  // the processor's features, looked up before the checks share them
    std::vector<std::function<void()>> out;
    for (const auto& [name, file] : art.pictures())
        out.push_back([&kind = name, &picture = file] {
            const std::optional<double> share = seen_share(picture);
            // On a 64 x 64 raster of 4096 pixels the least share of 0.02 takes 82 seen pixels; 40
            // give 0.98% and fail.
            if (share && *share >= kLeastSeenShare) return;
            std::string why = "draws nothing (it cannot be read as SVG)";
            if (share && *share == 0) why = "draws nothing a child can see (no pixel at a quarter opacity or more)";
            if (share && *share > 0) {
                char figures[160];
                std::snprintf(figures, sizeof figures,
                              "barely shows (%.2g%% of its box at a quarter opacity or more; a picture needs %g%%)",
                              *share * 100, kLeastSeenShare * 100);
                why = figures;
            }
            throw ArtError("assets/pictures/" + kind + ".svg: " + why);
        });
    return out;
}

void check_pictures_draw(const Art& art) {
    check_side_by_side(picture_checks(art));
}

}  // namespace tapsums::sdl
