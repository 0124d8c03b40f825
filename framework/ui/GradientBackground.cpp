#include "framework/ui/GradientBackground.hpp"

#include "framework/ui/ShapeKey.hpp"
#include "framework/ui/ShapeRaster.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/PixelFormat.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Tindrel::UI {

using namespace ::Platform::Engine;

namespace {
constexpr std::uint32_t GradientKind = 0x47524432;  // "GRD2"
}

Color GradientBackground::GetSlotColor(Slot slot) const {
    switch (slot) {
        case Slot::Top:
            return _top;
        case Slot::Bottom:
            return _bottom;
        case Slot::Glow:
            return _glow;
    }
    return _top;
}

void GradientBackground::SetSlotColor(Slot slot, Color color) {
    Color& target = slot == Slot::Top ? _top : slot == Slot::Bottom ? _bottom : _glow;
    if (target == color)
        return;
    target = color;
    Dirty();
}

void GradientBackground::SetGlow(Vector2 centre, float radius) {
    if (centre.x == _glowCentre.x && centre.y == _glowCentre.y && radius == _glowRadius)
        return;
    _glowCentre = centre;
    _glowRadius = radius;
    Dirty();
}

void GradientBackground::SetVignette(float amount) {
    _vignette = amount;
    Dirty();
}

void GradientBackground::OnDisable() { _texture.Release(); }

void GradientBackground::Render(RenderContext& context) {
    float alpha = GetColor().a * context.Alpha();
    if (alpha <= 0)
        return;
    const RectTransform& t = Object().Transform();
    Affine2 toScreen = context.LocalToScreen(t);
    Rect r = t.LocalRect();
    Vector2 p0 = toScreen.Apply({r.x, r.y + r.height});
    Vector2 p1 = toScreen.Apply({r.x + r.width, r.y});
    float x0 = std::min(p0.x, p1.x), y0 = std::min(p0.y, p1.y);
    int w = static_cast<int>(std::lround(std::fabs(p1.x - p0.x)));
    int h = static_cast<int>(std::lround(std::fabs(p1.y - p0.y)));
    if (w < 1 || h < 1)
        return;
    GradientPixels g;
    g.width = w;
    g.height = h;
    g.top = _top;
    g.bottom = _bottom;
    g.glow = _glow;
    g.glowCentre = _glowCentre;
    g.glowRadius = _glowRadius;
    g.vignette = _vignette;
    std::uint64_t key = ShapeKey(GradientKind)
                                .Add(w)
                                .Add(h)
                                .Add(_top)
                                .Add(_bottom)
                                .Add(_glow)
                                // Shares: the key keeps quarter units, so thousandths.
                                .Add(_glowCentre.x * 1000)
                                .Add(_glowCentre.y * 1000)
                                .Add(_glowRadius * 1000)
                                .Add(_vignette * 1000)
                                .Value();
    ResourceCache& cache = context.Cache();
    // Opaque pixels in the target's own format: SDL copies (and stretches) them without
    // converting, and fades them by one alpha for the whole copy.
    const bool opaquePixels = _top.a >= 1 && _bottom.a >= 1;
    const int rw = std::max(1, (w + RasterStep - 1) / RasterStep), rh = std::max(1, (h + RasterStep - 1) / RasterStep);
    _texture.Hold(cache, key);
    Texture* texture = cache.FindGenerated(key);
    if (!texture)
        texture = cache.AddGenerated(
                key, rw, rh, [&g](SDL_Surface& s) { ShapeRaster::PaintGradient(s, g); },
                opaquePixels ? TargetPixelFormat : TexturePixelFormat);
    if (!texture || !texture->Sdl())
        return;
    bool opaque = alpha >= 1 && opaquePixels;
    SDL_SetTextureBlendMode(texture->Sdl(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Nearest keeps the dither's levels; a linear stretch averages them away and rounds down,
    // which brings back the bands the dither is there to break.
    SDL_SetTextureScaleMode(texture->Sdl(), SDL_ScaleModeNearest);
    SDL_Rect dst{static_cast<int>(std::floor(x0 + 0.5f)), static_cast<int>(std::floor(y0 + 0.5f)), w, h};
    SDL_Rect src{0, 0, rw, rh};
    // SDL's software renderer stretches a copy that reaches past the target through a scratch
    // surface of the copy's whole size: only the part on the target is drawn, from the part of
    // the raster that maps onto it.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(context.Sdl(), &outW, &outH) == 0 && outW > 0 && outH > 0) {
        const SDL_Rect view{0, 0, outW, outH};
        SDL_Rect visible{};
        if (!SDL_IntersectRect(&dst, &view, &visible))
            return;
        if (visible.w != dst.w || visible.h != dst.h) {
            const auto first = [](int from, int size, int rasterSize) {
                return static_cast<int>(static_cast<long long>(from) * rasterSize / size);
            };
            const auto last = [](int to, int size, int rasterSize) {
                return static_cast<int>((static_cast<long long>(to) * rasterSize + size - 1) / size);
            };
            const int sx0 = first(visible.x - dst.x, w, rw), sx1 = last(visible.x + visible.w - dst.x, w, rw);
            const int sy0 = first(visible.y - dst.y, h, rh), sy1 = last(visible.y + visible.h - dst.y, h, rh);
            src = {sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
            dst = visible;
        }
    }
    context.CopyRect(texture->Sdl(), src.x, src.y, src.w, src.h, static_cast<float>(dst.x), static_cast<float>(dst.y),
                     static_cast<float>(dst.w), static_cast<float>(dst.h), Color{1, 1, 1, alpha});
}

}  // namespace Tindrel::UI
