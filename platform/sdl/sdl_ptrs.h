// SDL resources owned by std::unique_ptr with SDL's own deleters.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "platform/fatal.h"

namespace tapsums::sdl {

// unique_ptr calls its deleter only for a non-null pointer, so none of these checks for null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
// Destroying a renderer frees its textures as well, so a TexturePtr made from it has to go first.
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
// A font has to be closed before TTF_Quit and before the memory it was opened from is released.
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Ends the program (Fatal, MachineLacks) with one line naming what SDL could not make, and
// SDL's reason: no memory, or a texture larger than the renderer takes.
[[noreturn]] inline void cannot_make(const std::string& what) {
    throw Fatal(ExitCode::MachineLacks, "cannot make " + what + ": " + SDL_GetError());
}

}  // namespace tapsums::sdl
