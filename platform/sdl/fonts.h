// The app's one typeface, `Font1`: Andika (Debian package fonts-sil-andika), opened once
// per pixel size and weight. Each face's file is mapped into memory once and every size
// opens from there, so loading a glyph reads memory rather than making file calls, and
// only the parts of the file that glyphs use are brought in.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/fatal.h"
#include "platform/sdl/sdl_ptrs.h"

namespace tapsums::sdl {

// The font is missing or cannot be opened: something the machine lacks.
class FontError : public Fatal {
public:
    explicit FontError(const std::string& line) : Fatal(ExitCode::MachineLacks, line) {}
};

// Holds SDL_ttf initialised for its lifetime (TTF_Init counts its callers).
class TtfSession {
public:
    TtfSession() {
        if (TTF_Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + SDL_GetError());
    }
    ~TtfSession() { TTF_Quit(); }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
};

// The folder of Andika's files: the build's TAPSUMS_FONT_DIR setting where the regular
// face is there, else where the system's font lookup (fontconfig) finds it, else the
// setting (so that the error names it).
std::filesystem::path andika_dir();

class Fonts {
public:
    // Checks that the regular and bold faces exist and open; throws FontError with one
    // line naming the missing file and the package otherwise. Needs TTF_Init.
    explicit Fonts(std::filesystem::path dir = andika_dir());
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face at `pixel_size` (at least 1); never null.
    TTF_Font* get(int pixel_size, bool bold);

private:
    struct Face;  // one weight's file, in memory for as long as any font opened from it
    std::unique_ptr<Face> regular_, bold_;
    std::map<std::pair<int, bool>, FontPtr> open_;
};

}  // namespace tapsums::sdl
