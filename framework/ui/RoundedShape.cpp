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
#include <functional>
#include <vector>

#include <SDL.h>

namespace Tindrel::UI {

using namespace ::Platform::Engine;

namespace {

constexpr std::uint32_t BodyKind = 0x53484231;        // "SHB1"
constexpr std::uint32_t DecorKind = 0x53484431;       // "SHD1"
constexpr std::uint32_t BodyModelKind = 0x53484D31;   // "SHM1"
constexpr std::uint32_t DecorModelKind = 0x53444D31;  // "SDM1"
constexpr std::uint32_t White = 0xFFFFFFFFu;
// The length of the run a sliced shape's model keeps between its bands: its edges are drawn as
// copies of the run laid end to end (unscaled copies are the software renderer's fast path).
constexpr int Run = 64;

// Whether a size moved by more than a tenth from the one rasterised.
bool Far(int now, int raster) { return std::abs(now - raster) * 10 > raster; }

// Each corner goes through the matrix by itself, so the quad follows rotation as well as scale.
std::array<Vector2, 4> Corners(const Affine2& m, Rect q) {
    return {m.Apply({q.x, q.y}), m.Apply({q.x, q.y + q.height}), m.Apply({q.x + q.width, q.y + q.height}),
            m.Apply({q.x + q.width, q.y})};
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

std::uint32_t PackColor(Color c) {
    return (std::uint32_t{Byte(c.r)} << 24) | (std::uint32_t{Byte(c.g)} << 16) | (std::uint32_t{Byte(c.b)} << 8) |
           Byte(c.a);
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// The whole screen pixels a shape covers: where SDL's software renderer puts a copy of its
// rectangle (it truncates the position), at the shape's rounded size.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Upright and not mirrored, as RenderContext::DrawQuad tells it.
bool AxisAligned(const std::array<Vector2, 4>& c, ScreenRect& box) {
    if (!(Near(c[0].x, c[1].x) && Near(c[1].y, c[2].y) && Near(c[2].x, c[3].x) && Near(c[3].y, c[0].y) &&
          c[0].x < c[3].x && c[1].y < c[0].y))
        return false;
    box.x = static_cast<int>(c[1].x);
    box.y = static_cast<int>(c[1].y);
    box.w = static_cast<int>(std::lround(c[3].x - c[1].x));
    box.h = static_cast<int>(std::lround(c[3].y - c[1].y));
    return box.w > 0 && box.h > 0;
}

// One axis of a picture drawn in pieces: sliced, its model is `head` pixels, a run and `tail`
// pixels long; otherwise the model is `whole` long and stretched to the drawn length.
struct Axis {
    bool sliced = false;
    int head = 0, tail = 0, whole = 0;
    int Model() const { return sliced ? head + Run + tail : whole; }
};

struct Segment {
    int at, length;      // drawn pixels from the picture's start
    int from, fromSize;  // model pixels
    bool middle;         // a piece of the run
};

void Segments(const Axis& axis, int length, std::vector<Segment>& out) {
    out.clear();
    if (!axis.sliced) {
        out.push_back({0, length, 0, axis.whole, false});
        return;
    }
    out.push_back({0, axis.head, 0, axis.head, false});
    for (int at = axis.head; at < length - axis.tail; at += Run) {
        const int n = std::min(Run, length - axis.tail - at);
        out.push_back({at, n, axis.head, n, true});
    }
    out.push_back({length - axis.tail, axis.tail, axis.head + Run, axis.tail, false});
}

// Copies of `model` pieces making up a w x h picture at (x, y), tinted by `mod`; where both
// axes are in their runs the model is one colour, drawn as a fill of `fill` (none when clear).
void DrawPieces(RenderContext& context, Texture& model, const Axis& ax, const Axis& ay, int x, int y, int w, int h,
                Color mod, std::uint32_t fill) {
    thread_local std::vector<Segment> xs, ys;
    Segments(ax, w, xs);
    Segments(ay, h, ys);
    SDL_Renderer* renderer = context.Sdl();
    SDL_Texture* texture = model.Sdl();
    if (!texture)
        return;
    SDL_SetTextureColorMod(texture, Byte(mod.r), Byte(mod.g), Byte(mod.b));
    SDL_SetTextureAlphaMod(texture, Byte(mod.a));
    for (const Segment& sy : ys) {
        for (const Segment& sx : xs) {
            if (sx.middle && sy.middle)
                continue;
            const SDL_Rect src{sx.from, sy.from, sx.fromSize, sy.fromSize};
            const SDL_Rect dst{x + sx.at, y + sy.at, sx.length, sy.length};
            SDL_RenderCopy(renderer, texture, &src, &dst);
        }
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (ax.sliced && ay.sliced && (fill & 0xFFu) != 0) {
        const SDL_Rect middle{x + ax.head, y + ay.head, w - ax.head - ax.tail, h - ay.head - ay.tail};
        auto share = [fill](int shift) { return static_cast<float>((fill >> shift) & 0xFFu) / 255.0f; };
        context.FillRect(middle, Color{share(24), share(16), share(8), share(0)});
    }
}

// A plain copy of a texture's pixels tinted by `mod` (white: the fast path).
void Copy(RenderContext& context, Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, Color mod) {
    SDL_Texture* t = texture.Sdl();
    if (!t)
        return;
    SDL_SetTextureColorMod(t, Byte(mod.r), Byte(mod.g), Byte(mod.b));
    SDL_SetTextureAlphaMod(t, Byte(mod.a));
    SDL_RenderCopy(context.Sdl(), t, &src, &dst);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
}

// Whether the model of a shape drawn `drawn` long, rasterised `raster` long, pays: it must be
// shorter than the whole, and the drawn length must hold both bands.
bool Slices(int raster, int drawn, int head, int tail) {
    return raster > head + Run + tail && drawn >= head + tail + 1;
}

Texture* FindOrPaint(ResourceCache& cache, GeneratedHold& hold, std::uint64_t key, int w, int h,
                     const std::function<void(SDL_Surface&)>& paint) {
    hold.Hold(cache, key);
    if (Texture* t = cache.FindGenerated(key))
        return t;
    Texture* t = cache.AddGenerated(key, w, h, paint);
    // Models are copied unscaled but for an axis they do not slice, and nearest sampling keeps
    // their runs exact.
    if (t && t->Sdl())
        SDL_SetTextureScaleMode(t->Sdl(), SDL_ScaleModeNearest);
    return t;
}

// The key of a body picture `width` x `height` (the whole box or its model) of `box`'s corners.
std::uint64_t BodyKey(std::uint32_t kind, int width, int height, const BoxPixels& box, std::uint32_t tint) {
    return ShapeKey(kind)
            .Add(width)
            .Add(height)
            .Add(box.radius)
            .Add(box.outline)
            .Add(box.innerEdge)
            .Add(box.innerShade * 1000)
            .Add(tint)
            .Value();
}

// The key of a decor picture around a box `width` x `height` (the whole box or its model).
std::uint64_t DecorKey(std::uint32_t kind, int width, int height, const BoxPixels& box, const DecorPixels& decor,
                       std::uint32_t tint) {
    return ShapeKey(kind)
            .Add(width)
            .Add(height)
            .Add(box.radius)
            .Add(decor.shadowOffsetY)
            .Add(decor.shadowBlur)
            .Add(decor.shadow)
            .Add(decor.edgeWidth)
            .Add(decor.edge)
            .Add(tint)
            .Value();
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
    // An unchanged colour returns early, so setting the same value again does not dirty the shape.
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

void RoundedShape::OnDisable() {
    _body.Release();
    _decor.Release();
    _drawn = false;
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
        _rasterScale = scale;
    }
    _requestW = w;
    _requestH = h;
    if (w != _rasterW || h != _rasterH)
        Dirty();  // stretched for now: the next frame rasterises the size it settles at

    // Lengths in raster pixels: the scale the raster was made at, so shapes of any size under
    // the same scale have the same corners (and share their model).
    const float rs = _rasterScale;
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

    DecorPixels decor;
    decor.shadowOffsetY = _style.shadowOffsetY * rs;
    decor.shadowBlur = _style.shadowBlur * rs;
    decor.shadow = _style.shadowColor;
    decor.edgeWidth = _style.edgeWidth * rs;
    decor.edge = _style.edgeColor;
    const bool hasShadow = decor.shadow.a > 0 && decor.shadowBlur > 0;
    const bool hasEdge = decor.edge.a > 0 && decor.edgeWidth > 0;
    if (!hasShadow)
        decor.shadowBlur = decor.shadowOffsetY = 0, decor.shadow = Color::Clear();
    if (!hasEdge)
        decor.edgeWidth = 0, decor.edge = Color::Clear();

    // The colour is painted into the pixels, so the shape is a plain copy (the software
    // renderer's fast path) and no tinted copy sits beside a white one. While the colour moves
    // (a fade, a press tint) the white pixels are tinted as they are drawn instead, until the
    // colour stands still for a frame.
    const Material* material = GetMaterial().get();
    const bool grey = RenderContext::GrayAmount(material) > 0;
    const std::uint32_t rgba = PackColor(color);
    const bool paintColour = !grey && (!_drawn || rgba == _drawnRgba);
    _drawn = true;
    _drawnRgba = rgba;
    if (!paintColour && !grey)
        Dirty();  // the next frame paints the colour in if it stays
    const std::uint32_t bodyTint = paintColour ? rgba : White;
    const std::uint32_t decorTint = paintColour ? (White & ~0xFFu) | (rgba & 0xFFu) : White;
    const Color bodyMod = paintColour ? Color{1, 1, 1, 1} : color;
    const Color decorMod = paintColour ? Color{1, 1, 1, 1} : Color{1, 1, 1, color.a};

    ResourceCache& cache = context.Cache();
    const std::array<Vector2, 4> quad = Corners(toScreen, r);
    ScreenRect screen;
    const bool upright = AxisAligned(quad, screen) && !grey;
    const int band = ShapeRaster::Band(box);
    const bool sliceX = upright && Slices(box.width, screen.w, band, band);
    const bool sliceY = upright && Slices(box.height, screen.h, band, band);
    if (sliceX || sliceY) {
        // In pieces of a model a few bands across: corners, edge runs and a filled middle. Its
        // pixels are those of the whole shape (the rasteriser's pixels past the bands do not
        // depend on the size), and it serves every size of the same corners and colour.
        const Axis ax{sliceX, band, band, box.width}, ay{sliceY, band, band, box.height};
        BoxPixels model = box;
        model.width = ax.Model();
        model.height = ay.Model();
        const std::uint64_t key = BodyKey(BodyModelKind, model.width, model.height, box, bodyTint);
        Texture* body = FindOrPaint(cache, _body, key, model.width, model.height, [&model, bodyTint](SDL_Surface& s) {
            ShapeRaster::PaintBox(s, model);
            Texture::Modulate(s, bodyTint);
        });
        if (body)
            DrawPieces(context, *body, ax, ay, screen.x, screen.y, screen.w, screen.h, bodyMod,
                       box.outline > 0 ? 0 : rgba);
        if (!hasShadow && !hasEdge) {
            _decor.Hold(cache, 0);
            return;
        }
        const int margin = ShapeRaster::Margin(decor);
        const ShapeRaster::DecorBands bands = ShapeRaster::Bands(box, decor);
        const bool decorX = Slices(box.width + 2 * margin, screen.w + 2 * margin, bands.side, bands.side);
        const bool decorY = Slices(box.height + 2 * margin, screen.h + 2 * margin, bands.top, bands.bottom);
        const Axis dx{decorX, bands.side, bands.side, box.width + 2 * margin};
        const Axis dy{decorY, bands.top, bands.bottom, box.height + 2 * margin};
        BoxPixels around = box;
        around.width = dx.Model() - 2 * margin;
        around.height = dy.Model() - 2 * margin;
        const std::uint64_t decorKey = DecorKey(DecorModelKind, around.width, around.height, box, decor, decorTint);
        Texture* picture = FindOrPaint(cache, _decor, decorKey, dx.Model(), dy.Model(),
                                       [&around, &decor, decorTint](SDL_Surface& s) {
                                           ShapeRaster::PaintDecor(s, around, decor);
                                           Texture::Modulate(s, decorTint);
                                       });
        if (picture)
            DrawPieces(context, *picture, dx, dy, screen.x - margin, screen.y - margin, screen.w + 2 * margin,
                       screen.h + 2 * margin, decorMod, 0);
        return;
    }

    const std::uint64_t bodyKey = BodyKey(BodyKind, box.width, box.height, box, bodyTint);
    _body.Hold(cache, bodyKey);
    Texture* body = cache.FindGenerated(bodyKey);
    if (!body)
        body = cache.AddGenerated(bodyKey, box.width, box.height, [&box, bodyTint](SDL_Surface& s) {
            ShapeRaster::PaintBox(s, box);
            Texture::Modulate(s, bodyTint);
        });
    // At rest and upright the texture is the drawn size: copied as it is.
    const bool exact = upright && screen.w == box.width && screen.h == box.height;
    if (body && exact)
        Copy(context, *body, {0, 0, box.width, box.height}, {screen.x, screen.y, box.width, box.height}, bodyMod);
    else if (body)
        context.DrawQuad(quad, bodyMod, body, {0, 0}, {1, 1}, material);

    if (!hasShadow && !hasEdge) {
        _decor.Hold(cache, 0);
        return;
    }
    const std::uint64_t decorKey = DecorKey(DecorKind, box.width, box.height, box, decor, decorTint);
    const int margin = ShapeRaster::Margin(decor);
    _decor.Hold(cache, decorKey);
    Texture* around = cache.FindGenerated(decorKey);
    if (!around)
        around = cache.AddGenerated(decorKey, box.width + 2 * margin, box.height + 2 * margin,
                                    [&box, &decor, decorTint](SDL_Surface& s) {
                                        ShapeRaster::PaintDecor(s, box, decor);
                                        Texture::Modulate(s, decorTint);
                                    });
    if (!around)
        return;
    if (exact) {
        Copy(context, *around, {0, 0, around->Width(), around->Height()},
             {screen.x - margin, screen.y - margin, around->Width(), around->Height()}, decorMod);
        return;
    }
    float m = static_cast<float>(margin);
    float kx = r.width / static_cast<float>(_rasterW), ky = r.height / static_cast<float>(_rasterH);
    Rect outer{r.x - m * kx, r.y - m * ky, r.width + 2 * m * kx, r.height + 2 * m * ky};
    context.DrawQuad(Corners(toScreen, outer), decorMod, around, {0, 0}, {1, 1}, material);
}

}  // namespace Tindrel::UI
