#pragma once
// The main camera: orthographic, 10 world units high (size 5), centred on the origin, looking
// at the screen plane. Converts between screen pixels (origin top-left, y down), viewport
// coordinates (0..1, origin bottom-left) and world units (y up).
#include "platform/engine/Math.hpp"

namespace Platform::Engine {

class Camera {
public:
    static constexpr float OrthographicSize = 5.0f;

    void SetScreenSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float PixelsPerUnit() const { return _height / (2 * OrthographicSize); }
    float Aspect() const { return static_cast<float>(_width) / _height; }

    Vector2 ScreenToWorld(Vector2 px) const {
        float ppu = PixelsPerUnit();
        return {(px.x - _width / 2.0f) / ppu, (_height / 2.0f - px.y) / ppu};
    }
    Vector2 WorldToScreen(Vector2 w) const {
        float ppu = PixelsPerUnit();
        return {w.x * ppu + _width / 2.0f, _height / 2.0f - w.y * ppu};
    }
    Vector2 ScreenToViewport(Vector2 px) const { return {px.x / _width, 1.0f - px.y / _height}; }
    Vector2 ViewportToWorld(Vector2 v) const { return ScreenToWorld({v.x * _width, (1.0f - v.y) * _height}); }
    Vector2 WorldToViewport(Vector2 w) const { return ScreenToViewport(WorldToScreen(w)); }

private:
    int _width = 540;
    int _height = 960;
};

}  // namespace Platform::Engine
