// The smallest window a developer would write with the game's libraries, to measure the
// game against: borderless, shown as it is made, SDL's software renderer with no OpenGL,
// one JPEG through SDL_image, one Cyrillic line through SDL_ttf in a font found by
// fontconfig, then asleep in SDL_WaitEventTimeout and redrawn every 4 s. Dragged with
// the left button held anywhere in it, it moves itself by the pointer's moves.
//
//   baseline_window PICTURE.jpg
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Width = 246, Height = 248, PixelSize = 12, RedrawMs = 4000 };
static const char Text[] = "Крестики-нолики";

// The file of the best match for a Russian sans face; the caller frees it.
static char* fontFile(void) {
    FcPattern* pattern = FcNameParse((const FcChar8*)"DejaVu Sans:lang=ru");
    FcConfigSubstitute(NULL, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(NULL, pattern, &result);
    char* file = NULL;
    FcChar8* name;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
        file = strdup((const char*)name);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

static void draw(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* text, SDL_Rect textAt) {
    SDL_RenderCopy(renderer, picture, NULL, NULL);
    SDL_RenderCopy(renderer, text, NULL, &textAt);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: baseline_window PICTURE.jpg\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 ||
        !(IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG)) {
        fprintf(stderr, "baseline_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                         SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : NULL;
    char* file = fontFile();
    TTF_Font* font = file ? TTF_OpenFont(file, PixelSize) : NULL;
    SDL_Surface* line = font ? TTF_RenderUTF8_Blended(font, Text, (SDL_Color){0, 0, 0, 255}) : NULL;
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : NULL;
    if (!picture || !text) {
        fprintf(stderr, "baseline_window: %s\n", SDL_GetError());
        return 1;
    }
    const SDL_Rect textAt = {8, 8, line->w, line->h};
    draw(renderer, picture, text, textAt);

    Uint64 nextRedraw = SDL_GetTicks64() + RedrawMs;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, now < nextRedraw ? (int)(nextRedraw - now) : 0)) {
            if (e.type == SDL_QUIT) break;
            if (e.type == SDL_MOUSEMOTION && (e.motion.state & SDL_BUTTON_LMASK)) {
                int x, y;
                SDL_GetWindowPosition(window, &x, &y);
                SDL_SetWindowPosition(window, x + e.motion.xrel, y + e.motion.yrel);
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                draw(renderer, picture, text, textAt);
            }
        }
        if (SDL_GetTicks64() >= nextRedraw) {
            draw(renderer, picture, text, textAt);
            nextRedraw += RedrawMs;
        }
    }
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    free(file);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
