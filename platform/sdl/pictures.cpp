/*
 * Turns SVG documents held in memory into ARGB8888 surfaces, and checks that each picture of the
 * art yields at least one visible pixel. The check rasterises small versions on four threads,
 * looks through their alpha, and throws only after all the threads have finished.
 */
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace tapsums::sdl {

SurfacePtr rasterise_picture(const PictureFile& picture, int pw, int ph) {
    SDL_RWops* rw = SDL_RWFromConstMem(picture.svg.data(), int(picture.svg.size()));
    if (!rw) return nullptr;
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, pw, ph));
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

namespace {

bool draws_a_pixel(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        // Rows are stepped by pitch in bytes, because a surface may pad its rows.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] & 0xFF000000u) return true;
    }
    return false;
}

}  // namespace

void check_pictures_draw(const Art& art) {
    // Reading each document dominates; a few threads share the pictures.
    constexpr std::size_t kThreads = 4;
    constexpr float kSide = 64;
    std::vector<const std::pair<const std::string, PictureFile>*> all;
    for (const auto& p : art.pictures()) all.push_back(&p);
    std::vector<std::string> faults(all.size());
    auto check = [&](std::size_t first) {
        // Each thread takes every fourth index, so no two write the same element of faults and no
        // lock is needed.
        for (std::size_t i = first; i < all.size(); i += kThreads) {
            const auto& [kind, picture] = *all[i];
            // Shrinks but never enlarges: 128 x 32 gives scale 0.5 and so 64 x 16.
            const float scale = std::min(1.0f, kSide / std::max(picture.w, picture.h));
            const int pw = std::max(1, int(std::lround(picture.w * scale)));
            const int ph = std::max(1, int(std::lround(picture.h * scale)));
            SurfacePtr s = rasterise_picture(picture, pw, ph);
            if (!s || !draws_a_pixel(*s))
                faults[i] = "assets/pictures/" + kind + ".svg: draws nothing (" +
                            (s ? "no shape in it covers a pixel" : "it cannot be read as SVG") + ")";
        }
    };
    std::vector<std::future<void>> parts;
    for (std::size_t t = 1; t < kThreads; ++t) parts.push_back(std::async(std::launch::async, check, t));
    check(0);
    for (auto& p : parts) p.get();
    // Scanning in index order reports the same picture whichever thread finished first.
    for (const auto& f : faults)
        if (!f.empty()) throw ArtError(f);
}

}  // namespace tapsums::sdl
