/* The benchmark's baseline: an empty 480 x 800 SDL2 window with the same libraries as the
 * app (SDL2, SDL2_ttf, SDL2_image), one line of Andika and one filled box, redrawn only
 * when the window changes or is clicked. Its window is titled "floor". */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>

int main(int argc, char** argv) {
    const char* font_path = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800, 0);
    /* A failed window leaves the renderer NULL too, so the one check below covers both. */
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) {
        fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* text = NULL;
    TTF_Font* font = TTF_OpenFont(font_path, 40);
    if (font) {
        SDL_Color ink = {30, 40, 90, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, "6 + 7 = ?", ink);
        /* The texture holds its own copy of the pixels, so the surface and the font can go before
           the loop. */
        if (s) text = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        TTF_CloseFont(font);
    }
    /* dirty starts at 1, so the first event of any type brings a draw, unless a quit comes with
       it. */
    int running = 1, dirty = 1;
    while (running) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) break;
        /* Drains the queue before drawing, so a burst of events costs one redraw. */
        do {
            if (e.type == SDL_QUIT) running = 0;
            if (e.type == SDL_WINDOWEVENT || e.type == SDL_MOUSEBUTTONDOWN) dirty = 1;
        } while (SDL_PollEvent(&e));
        /* Other events, such as mouse motion, lead back to the blocking wait without a draw; after
           a quit this ends the loop. */
        if (!dirty || !running) continue;
        SDL_SetRenderDrawColor(renderer, 255, 249, 236, 255);
        SDL_RenderClear(renderer);
        SDL_Rect box = {160, 120, 160, 160};
        SDL_SetRenderDrawColor(renderer, 80, 160, 90, 255);
        SDL_RenderFillRect(renderer, &box);
        if (text) {
            int w, h;
            SDL_QueryTexture(text, NULL, NULL, &w, &h);
            /* Centres the line: a text 200 wide starts at x = 140. */
            SDL_Rect at = {(480 - w) / 2, 400, w, h};
            SDL_RenderCopy(renderer, text, NULL, &at);
        }
        SDL_RenderPresent(renderer);
        dirty = 0;
    }
    /* The texture belongs to the renderer, so it must go first. */
    if (text) SDL_DestroyTexture(text);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
