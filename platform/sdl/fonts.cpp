#include "platform/sdl/fonts.h"

#include <algorithm>

namespace tapsums::sdl {

namespace {

FontPtr open(const std::filesystem::path& p, int size) {
    FontPtr f(TTF_OpenFont(p.c_str(), size));
    if (!f)
        throw FontError("font " + p.string() + " cannot be opened (" + SDL_GetError() +
                        "); install the Debian package fonts-sil-andika");
    return f;
}

}  // namespace

Fonts::Fonts(std::filesystem::path dir)
    : regular_(dir / "Andika-Regular.ttf"), bold_(dir / "Andika-Bold.ttf") {
    for (const auto& p : {regular_, bold_}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec))
            throw FontError("font Font1 (Andika) not found at " + p.string() +
                            "; install the Debian package fonts-sil-andika");
    }
    open_[{20, false}] = open(regular_, 20);
    open_[{20, true}] = open(bold_, 20);
}

TTF_Font* Fonts::get(int pixel_size, bool bold) {
    pixel_size = std::max(1, pixel_size);
    auto& slot = open_[{pixel_size, bold}];
    if (!slot) slot = open(bold ? bold_ : regular_, pixel_size);
    return slot.get();
}

}  // namespace tapsums::sdl
