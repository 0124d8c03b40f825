// The yardstick for start-up: a bare SDL window that clears and presents one frame, with the
// same renderer choice the game makes, then exits.
#include <SDL.h>

#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    bool software = argc > 1 && std::strcmp(argv[1], "--software") == 0;
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    if (!r)
        return 1;
    SDL_SetRenderDrawColor(r, 35, 31, 32, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
