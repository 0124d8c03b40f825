#include "framework/ui/RoundedShape.hpp"

#include "framework/ui/ShapeKey.hpp"
#include "framework/ui/ShapeRaster.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RenderContext.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Tindrel::UI {

using namespace ::Platform::Engine;

namespace {

constexpr std::uint32_t BodyKind = 0x53484231;   // "SHB1"
constexpr std::uint32_t DecorKind = 0x53484431;  // "SHD1"

// Whether a size moved by more than a tenth from the one rasterised.
bool Far(int now, int raster) { return std::abs(now - raster) * 10 > raster; }

std::array<Vector2, 4> Corners(const Affine2& m, Rect q) {
    return {m.Apply({q.x, q.y}), m.Apply({q.x, q.y + q.height}), m.Apply({q.x + q.width, q.y + q.height}),
            m.Apply({q.x + q.width, q.y})};
}

}  // namespace

void RoundedShape::SetStyle(const ShapeStyle& style) {
    _style = style;
    Dirty();
}

void RoundedShape::SetRadius(float radius) {
    _style.radius = radius;
    Dirty();
}

void RoundedShape::SetShadowColor(Color color) {
    if (color == _style.shadowColor)
        return;
    _style.shadowColor = color;
    Dirty();
}

void RoundedShape::SetEdgeColor(Color color) {
    if (color == _style.edgeColor)
        return;
    _style.edgeColor = color;
    Dirty();
}

void RoundedShape::Render(RenderContext& context) {
    Color color = GetColor();
    color.a *= context.Alpha();
    if (color.a <= 0)
        return;
    const RectTransform& t = Object().Transform();
    Affine2 toScreen = context.LocalToScreen(t);
    Rect r = t.LocalRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    float scale = RenderContext::PixelScale(toScreen);
    int w = static_cast<int>(std::lround(r.width * scale));
    int h = static_cast<int>(std::lround(r.height * scale));
    if (w < 1 || h < 1)
        return;
    bool settled = w == _requestW && h == _requestH;
    if (_rasterW == 0 || settled || Far(w, _rasterW) || Far(h, _rasterH)) {
        _rasterW = w;
        _rasterH = h;
    }
    _requestW = w;
    _requestH = h;
    if (w != _rasterW || h != _rasterH)
        Dirty();  // stretched for now: the next frame rasterises the size it settles at

    // Lengths in raster pixels.
    float rs = static_cast<float>(_rasterW) / r.width;
    BoxPixels box;
    box.width = _rasterW;
    box.height = _rasterH;
    const float shorter = static_cast<float>(std::min(_rasterW, _rasterH));
    box.radius = _style.radiusShare > 0 ? shorter * std::min(_style.radiusShare, 0.5f)
                 : _style.radius < 0    ? shorter / 2
                                        : _style.radius * rs;
    box.outline = _style.outline * rs;
    // At least a pixel wide, so the rim shows on a small screen too.
    box.innerEdge = _style.innerEdge > 0 ? std::max(1.0f, _style.innerEdge * rs) : 0;
    box.innerShade = _style.innerShade;

    ResourceCache& cache = context.Cache();
    std::uint64_t bodyKey = ShapeKey(BodyKind)
                                    .Add(box.width)
                                    .Add(box.height)
                                    .Add(box.radius)
                                    .Add(box.outline)
                                    .Add(box.innerEdge)
                                    .Add(box.innerShade * 1000)
                                    .Value();
    _body.Hold(cache, bodyKey);
    Texture* body = cache.FindGenerated(bodyKey);
    if (!body)
        body = cache.AddGenerated(bodyKey, box.width, box.height,
                                  [&box](SDL_Surface& s) { ShapeRaster::PaintBox(s, box); });
    if (body)
        context.DrawQuad(Corners(toScreen, r), color, body, {0, 0}, {1, 1}, GetMaterial().get());

    DecorPixels decor;
    decor.shadowOffsetY = _style.shadowOffsetY * rs;
    decor.shadowBlur = _style.shadowBlur * rs;
    decor.shadow = _style.shadowColor;
    decor.edgeWidth = _style.edgeWidth * rs;
    decor.edge = _style.edgeColor;
    bool hasShadow = decor.shadow.a > 0 && decor.shadowBlur > 0;
    bool hasEdge = decor.edge.a > 0 && decor.edgeWidth > 0;
    if (!hasShadow && !hasEdge) {
        _decor.Hold(cache, 0);
        return;
    }
    if (!hasShadow)
        decor.shadowBlur = decor.shadowOffsetY = 0, decor.shadow = Color::Clear();
    if (!hasEdge)
        decor.edgeWidth = 0, decor.edge = Color::Clear();
    std::uint64_t decorKey = ShapeKey(DecorKind)
                                     .Add(box.width)
                                     .Add(box.height)
                                     .Add(box.radius)
                                     .Add(decor.shadowOffsetY)
                                     .Add(decor.shadowBlur)
                                     .Add(decor.shadow)
                                     .Add(decor.edgeWidth)
                                     .Add(decor.edge)
                                     .Value();
    _decor.Hold(cache, decorKey);
    Texture* around = cache.FindGenerated(decorKey);
    if (!around)
        around = cache.AddGenerated(decorKey, box.width + 2 * ShapeRaster::Margin(decor),
                                    box.height + 2 * ShapeRaster::Margin(decor),
                                    [&box, &decor](SDL_Surface& s) { ShapeRaster::PaintDecor(s, box, decor); });
    if (!around)
        return;
    float m = static_cast<float>(ShapeRaster::Margin(decor));
    float kx = r.width / static_cast<float>(_rasterW), ky = r.height / static_cast<float>(_rasterH);
    Rect outer{r.x - m * kx, r.y - m * ky, r.width + 2 * m * kx, r.height + 2 * m * ky};
    context.DrawQuad(Corners(toScreen, outer), Color{1, 1, 1, color.a}, around, {0, 0}, {1, 1}, GetMaterial().get());
}

}  // namespace Tindrel::UI
