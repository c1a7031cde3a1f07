// Every picture of the app draws, and one that would draw nothing stops the start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/pictures.h"
#include "support/harness.h"

namespace tapsums {
namespace {

namespace fs = std::filesystem;

int drawn_pixels(const SDL_Surface& s) {
    int n = 0;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) n += (row[x] >> 24) != 0;
    }
    return n;
}

TEST(Pictures, EveryPictureOfTheAppDrawsAtItsNaturalSize) {
    const Art& a = test::art();
    ASSERT_FALSE(a.pictures().empty());
    for (const auto& [kind, pic] : a.pictures()) {
        auto s = sdl::rasterise_picture(pic, int(std::ceil(pic.w)), int(std::ceil(pic.h)));
        ASSERT_TRUE(s) << kind;
        EXPECT_GT(drawn_pixels(*s), 0) << kind << " draws nothing";
    }
    EXPECT_NO_THROW(sdl::check_pictures_draw(a));
}

// The title's arrow replaced by a picture whose root is sane but which draws nothing.
class PictureDrawsNothing : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureDrawsNothing, IsABrokenAssetNamingTheFile) {
    const test::TempDir tmp;
    const fs::path dir = tmp / "assets";
    fs::copy(TAPSUMS_TEST_ASSETS, dir, fs::copy_options::recursive);
    std::ofstream(dir / "pictures/next.svg") << GetParam();
    std::string e;
    try {
        sdl::check_pictures_draw(Art::load(dir));
    } catch (const ArtError& err) {
        e = err.what();
    }
    EXPECT_EQ(e.rfind("assets/pictures/next.svg: draws nothing", 0), 0u) << e;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, PictureDrawsNothing,
    ::testing::Values(
        // a junk body
        "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'> qwerty %%% <<>> </svg>",
        // path data the rasteriser drops
        "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'><path d='Q Z x 1' fill='#000'/></svg>",
        // a size too small to show
        "<svg xmlns='http://www.w3.org/2000/svg' width='1e-30' height='1e-30'><circle r='1' fill='#000'/></svg>",
        // a shape of no height
        "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'><rect width='100' height='0'/></svg>",
        // no shape at all
        "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'></svg>"));

}  // namespace
}  // namespace tapsums
