#include "framework/ui/GradientBackground.hpp"

#include "framework/ui/ShapeKey.hpp"
#include "framework/ui/ShapeRaster.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Tindrel::UI {

using namespace ::Platform::Engine;

namespace {
constexpr std::uint32_t GradientKind = 0x47524431;  // "GRD1"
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
    _texture.Hold(cache, key);
    Texture* texture = cache.FindGenerated(key);
    if (!texture)
        texture = cache.AddGenerated(key, w, h, [&g](SDL_Surface& s) { ShapeRaster::PaintGradient(s, g); });
    if (!texture || !texture->Sdl())
        return;
    bool opaque = alpha >= 1 && _top.a >= 1 && _bottom.a >= 1;
    SDL_SetTextureBlendMode(texture->Sdl(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    context.CopyRect(texture->Sdl(), 0, 0, w, h, std::floor(x0 + 0.5f), std::floor(y0 + 0.5f), static_cast<float>(w),
                     static_cast<float>(h), Color{1, 1, 1, alpha});
}

}  // namespace Tindrel::UI
