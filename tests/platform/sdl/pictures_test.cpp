// Every picture of the app shows, and one that a child would not see stops the start.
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

// The bound leaves room: the faintest of the app's own pictures shows twice what it needs.
TEST(Pictures, EveryPictureOfTheAppShowsWellAboveTheBound) {
    for (const auto& [kind, pic] : test::art().pictures()) {
        const auto share = sdl::seen_share(pic);
        ASSERT_TRUE(share) << kind;
        EXPECT_GE(*share, 2 * sdl::kLeastSeenShare) << kind;
    }
}

// What a share is: opaque squares in a 64 px picture, and the same square at a quarter
// opacity and just below.
TEST(Pictures, TheSeenShareCountsPixelsAtAQuarterOpacityOrMore) {
    auto share = [](const std::string& body) {
        return sdl::seen_share(PictureFile{"<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>" + body + "</svg>", 64, 64});
    };
    EXPECT_EQ(share("<rect width='64' height='64'/>"), 1.0);
    EXPECT_EQ(share("<rect width='16' height='16'/>"), 1.0 / 16);
    EXPECT_EQ(share("<rect width='64' height='32' fill-opacity='0.26'/>"), 0.5);
    EXPECT_EQ(share("<rect width='64' height='32' fill-opacity='0.24'/>"), 0.0);
}

// The title's arrow replaced by a picture whose root is sane but which a child cannot see.
struct HiddenPicture {
    const char* svg;
    const char* line;  // how the line after the file's name begins
};
class PictureShowsTooLittle : public ::testing::TestWithParam<HiddenPicture> {};

TEST_P(PictureShowsTooLittle, IsABrokenAssetNamingTheFile) {
    const test::TempDir tmp;
    const fs::path dir = tmp / "assets";
    fs::copy(TAPSUMS_TEST_ASSETS, dir, fs::copy_options::recursive);
    std::ofstream(dir / "pictures/next.svg") << GetParam().svg;
    std::string e;
    try {
        sdl::check_pictures_draw(Art::load(dir));
    } catch (const ArtError& err) {
        e = err.what();
    }
    EXPECT_EQ(e.rfind(std::string("assets/pictures/next.svg: ") + GetParam().line, 0), 0u) << e;
}

#define SVG(w, h, body) "<svg xmlns='http://www.w3.org/2000/svg' width='" #w "' height='" #h "'>" body "</svg>"
INSTANTIATE_TEST_SUITE_P(
    Damaged, PictureShowsTooLittle,
    ::testing::Values(
        HiddenPicture{SVG(120, 120, " qwerty %%% <<>> "), "draws nothing"},  // a junk body
        HiddenPicture{SVG(120, 120, "<path d='Q Z x 1' fill='#000'/>"), "draws nothing"},  // path data the rasteriser drops
        HiddenPicture{SVG(1e-30, 1e-30, "<circle r='1' fill='#000'/>"), "draws nothing"},  // a size too small to show
        HiddenPicture{SVG(120, 120, "<rect width='100' height='0'/>"), "draws nothing"},  // a shape of no height
        HiddenPicture{SVG(120, 120, ""), "draws nothing"},                                 // no shape at all
        HiddenPicture{SVG(100, 100, "<rect width='1' height='1'/>"), "barely shows"},      // a speck
        HiddenPicture{SVG(4096, 4096, "<rect width='10' height='10'/>"), "draws nothing"},  // a speck in a large box
        HiddenPicture{SVG(120, 120, "<rect width='0.3' height='0.3'/>"), "draws nothing"},  // a shape under a pixel
        HiddenPicture{SVG(120, 120, "<rect width='120' height='120' fill-opacity='0.004'/>"), "draws nothing"},  // a wash
        HiddenPicture{SVG(64, 64, "<rect width='8' height='8'/>"), "barely shows (1.6% of its box"}));         // a mark
#undef SVG

}  // namespace
}  // namespace tapsums
