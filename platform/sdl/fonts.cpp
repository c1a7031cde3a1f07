/*
 * Finds the folder that holds Andika, keeps the bytes of its two weights in memory and opens
 * SDL_ttf fonts over those bytes on request. andika_dir() picks the folder, the Fonts constructor
 * builds one Face per weight from it, and get() opens a size when it is first asked for and then
 * serves it from open_. An open font goes on reading its Face's bytes, so the faces must outlive
 * the fonts in open_.
 */
#include "platform/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>

#include "art/read_file.h"
#include "build_settings.h"

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define TAPSUMS_MAP_FILES 1
#endif

namespace tapsums::sdl {

namespace {

FontError unusable(const std::filesystem::path& p, const std::string& why) {
    return FontError("font " + p.string() + " cannot be opened (" + why + "); install the Debian package fonts-sil-andika");
}

// Where fontconfig finds Andika's regular face, or empty.
std::filesystem::path looked_up_andika() {
    std::filesystem::path found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("Andika:style=Regular"));
    // Both substitutions come before the match, as fontconfig requires: the configuration's rules
    // first, then defaults for what the pattern leaves open.
    if (want && FcConfigSubstitute(config, want, FcMatchPattern)) {
        FcDefaultSubstitute(want);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, want, &result)) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            // A match always comes back; only one of the family itself will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                std::string(reinterpret_cast<const char*>(family)) == "Andika")
                found = reinterpret_cast<const char*>(file);
            // family and file point into the match, so the path had to be copied into found before
            // this frees them.
            FcPatternDestroy(match);
        }
    }
    if (want) FcPatternDestroy(want);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::filesystem::path andika_dir() {
    const std::filesystem::path setting = TAPSUMS_FONT_DIR;
    std::error_code ec;
    if (std::filesystem::is_regular_file(setting / "Andika-Regular.ttf", ec)) return setting;
    // Only the regular face is looked up; the Fonts constructor expects the bold file beside it.
    if (auto found = looked_up_andika(); !found.empty()) return found.parent_path();
    return setting;
}

// One weight's bytes, held in map or, when that is null, in copy; size counts whichever is in use.
struct Fonts::Face {
    explicit Face(std::filesystem::path p) : path(std::move(p)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            throw FontError("font Font1 (Andika) not found at " + path.string() +
                            "; install the Debian package fonts-sil-andika");
#ifdef TAPSUMS_MAP_FILES
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // mmap refuses a length of zero, so an empty file is left to the read below, as is one
        // that fails to open or map.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* m = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) map = m, size = std::size_t(st.st_size);
        }
        // A mapping outlives its descriptor, so the file need not stay open.
        if (fd >= 0) ::close(fd);
        if (map) return;
#endif
        std::optional<std::string> read = read_file(path, std::uintmax_t(INT_MAX));
        if (!read || read->size() > std::size_t(INT_MAX)) throw unusable(path, "cannot be read");
        copy = std::move(*read);
        size = copy.size();
    }
    ~Face() {
#ifdef TAPSUMS_MAP_FILES
        if (map) ::munmap(map, size);
#endif
    }
    // A copied Face would unmap the same memory twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    const void* data() const { return map ? map : copy.data(); }

    std::filesystem::path path;
    void* map = nullptr;
    std::string copy;  // where the file could not be mapped
    std::size_t size = 0;
};

Fonts::Fonts(std::filesystem::path dir)
    : regular_(std::make_unique<Face>(dir / "Andika-Regular.ttf")), bold_(std::make_unique<Face>(dir / "Andika-Bold.ttf")) {
    // Each weight is opened once to know that it opens, and closed: a size stays open once
    // a text is set in it (an open size holds some 90 KB, more once it has drawn).
    get(20, false);
    get(20, true);
    open_.clear();
}

Fonts::~Fonts() {
    open_.clear();  // every font closes before the memory it reads from goes
}

TTF_Font* Fonts::get(int pixel_size, bool bold) {
    // Clamped before the lookup, so sizes 0, -5 and 1 share one font.
    pixel_size = std::max(1, pixel_size);
    auto& slot = open_[{pixel_size, bold}];
    if (!slot) {
        const Face& face = bold ? *bold_ : *regular_;
        SDL_RWops* rw = SDL_RWFromConstMem(face.data(), int(face.size));
        // The 1 hands rw to SDL_ttf, which closes it even when the open fails.
        slot.reset(rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr);
        if (!slot) {
            // The lookup above inserted an empty slot; it is taken out again so that open_ holds
            // only opened fonts.
            open_.erase({pixel_size, bold});
            throw unusable(face.path, SDL_GetError());
        }
    }
    return slot.get();
}

}  // namespace tapsums::sdl
