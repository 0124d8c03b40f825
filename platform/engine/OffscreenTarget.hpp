#pragma once
// A drawing target without a window: a surface in the window's pixel format (PixelFormat.hpp)
// with SDL's software renderer on it. Tests and benchmarks render into it and read pixels back
// or save it as a PNG.
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform::Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Null if SDL could not make the surface or the renderer (logged).
    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Surface* Surface() const { return _surface; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The pixel at (x, y) from the top-left; a transparent black one outside the target.
    Pixel At(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    int _width, _height;
    SDL_Surface* _surface = nullptr;    // owned
    SDL_Renderer* _renderer = nullptr;  // owned
};

}  // namespace Platform::Engine
