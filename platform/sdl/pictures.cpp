#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tapsums::sdl {

namespace {

// The picture as SDL_image rasterises it, in the format it chooses.
SurfacePtr load_sized(const PictureFile& picture, int pw, int ph) {
    SDL_RWops* rw = SDL_RWFromConstMem(picture.svg.data(), int(picture.svg.size()));
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, pw, ph));
    SDL_RWclose(rw);
    return s;
}

bool draws_a_pixel(const SDL_Surface& s) {
    const Uint32 alpha = s.format->Amask;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] & alpha) return true;
    }
    return false;
}

}  // namespace

SurfacePtr rasterise_picture(const PictureFile& picture, int pw, int ph) {
    SurfacePtr raw = load_sized(picture, pw, ph);
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void check_pictures_draw(const Art& art) {
    constexpr float kSide = 64;
    for (const auto& [kind, picture] : art.pictures()) {
        const float scale = std::min(1.0f, kSide / std::max(picture.w, picture.h));
        const int pw = std::max(1, int(std::lround(picture.w * scale)));
        const int ph = std::max(1, int(std::lround(picture.h * scale)));
        SurfacePtr s = load_sized(picture, pw, ph);
        // SDL_image hands back 32-bit pixels with an alpha channel; anything else is converted.
        if (s && (s->format->BytesPerPixel != 4 || !s->format->Amask))
            s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s || !draws_a_pixel(*s))
            throw ArtError("assets/pictures/" + kind + ".svg: draws nothing (" +
                           (s ? "no shape in it covers a pixel" : "it cannot be read as SVG") + ")");
    }
}

}  // namespace tapsums::sdl
