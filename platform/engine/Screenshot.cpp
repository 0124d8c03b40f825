/*
 * Copies the renderer's output into a temporary surface and writes that as a PNG. Call it after
 * drawing and before presenting, since SDL does not promise to keep the back buffer afterwards.
 * The surface is freed whether or not reading and writing succeed.
 */
#include "platform/engine/Screenshot.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace Platform::Engine {

bool SavePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        LOG_ERROR("Screenshot '{}': no renderer output", path);
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok)
        LOG_ERROR("Screenshot '{}': cannot read pixels: {}", path, SDL_GetError());
    if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
        LOG_ERROR("Screenshot '{}': cannot write: {}", path, IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace Platform::Engine
