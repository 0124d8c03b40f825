#pragma once
// The pixel formats the software renderer is fastest with. A window's framebuffer is XRGB8888
// (SDL's RGB888) on the desktops this runs on, and SDL blends an ARGB8888 texture onto it with
// its vectorised same-layout blitter; any other pairing (RGBA32 images onto that framebuffer,
// or anything onto an RGBA32 target) takes SDL's generic per-pixel path, about twice as slow.
// Images and glyphs are therefore decoded into TexturePixelFormat, and the headless host and
// the offscreen targets draw into TargetPixelFormat, so their figures hold for a window.
#include <SDL_pixels.h>

namespace Platform::Engine {

inline constexpr Uint32 TexturePixelFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr Uint32 TargetPixelFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace Platform::Engine
