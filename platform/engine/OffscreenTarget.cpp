/*
 * Makes a 32-bit surface of at least 1x1 with a software renderer drawing into it, then reads the
 * result back by pixel or as a PNG. Both readers flush the renderer first, since SDL may still
 * hold queued commands. Without a surface, At gives a default Pixel and SavePng false.
 */
#include "platform/engine/OffscreenTarget.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/PixelFormat.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace Platform::Engine {

OffscreenTarget::OffscreenTarget(int width, int height)
        : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, TargetPixelFormat);
    if (_surface)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer)
        LOG_ERROR("Cannot create the offscreen renderer: {}", SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it must go first.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

Pixel OffscreenTarget::At(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    if (_renderer)
        SDL_RenderFlush(_renderer);  // queued drawing reaches the surface first
    // The pitch is in bytes and may include row padding, so rows are not stepped by width.
    const auto* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
    Uint32 value;
    SDL_memcpy(&value, p, 4);
    Pixel out;
    // The target format has no alpha channel, so SDL reports 255 for pixels inside the target.
    SDL_GetRGBA(value, _surface->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!_surface)
        return false;
    if (_renderer)
        SDL_RenderFlush(_renderer);
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        LOG_ERROR("Cannot save '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform::Engine
