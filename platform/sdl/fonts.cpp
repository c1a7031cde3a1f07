#include "platform/sdl/fonts.h"

#include <algorithm>
#include <fstream>

namespace tapsums::sdl {

namespace {

FontError unusable(const std::filesystem::path& p, const std::string& why) {
    return FontError("font " + p.string() + " cannot be opened (" + why + "); install the Debian package fonts-sil-andika");
}

std::string read_face(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec))
        throw FontError("font Font1 (Andika) not found at " + p.string() + "; install the Debian package fonts-sil-andika");
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    std::string data(in ? std::size_t(in.tellg()) : 0, '\0');
    if (!in.seekg(0) || !in.read(data.data(), std::streamsize(data.size()))) throw unusable(p, "cannot be read");
    return data;
}

}  // namespace

Fonts::Fonts(std::filesystem::path dir)
    : regular_{dir / "Andika-Regular.ttf", {}}, bold_{dir / "Andika-Bold.ttf", {}} {
    regular_.data = read_face(regular_.path);
    bold_.data = read_face(bold_.path);
    get(20, false);
    get(20, true);
}

TTF_Font* Fonts::get(int pixel_size, bool bold) {
    pixel_size = std::max(1, pixel_size);
    auto& slot = open_[{pixel_size, bold}];
    if (!slot) {
        const Face& face = bold ? bold_ : regular_;
        SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), int(face.data.size()));
        slot.reset(rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr);
        if (!slot) {
            open_.erase({pixel_size, bold});
            throw unusable(face.path, SDL_GetError());
        }
    }
    return slot.get();
}

}  // namespace tapsums::sdl
