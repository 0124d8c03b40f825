/*
 * Turns scene geometry into SDL draw calls in screen pixels. Local points reach the screen through
 * the world transform and a camera matrix set once at construction. A quad takes the cheapest
 * route that fits: an upright one becomes a rectangle fill or a texture copy, any other becomes
 * two triangles. Greyscale effects reduce to one share from 0 to 1, which either mixes the colour
 * directly or lays a texture's grey twin over it. Textures are shared between draws, so tints,
 * alpha and additive blending set on one are put back to neutral afterwards.
 */
#include "platform/engine/RenderContext.hpp"

#include "platform/engine/Camera.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

namespace {

// Clamps before scaling, so a tint of 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// The tolerance, a hundredth of a pixel where DrawQuad uses it, absorbs float error from the
// matrix products, which would otherwise push upright quads onto the slower triangle path.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, ResourceCache& cache, const Camera& camera, double time)
        : _renderer(renderer), _cache(cache), _camera(camera), _time(time) {
    float ppu = camera.PixelsPerUnit();
    // World y grows upwards and screen y downwards, hence the negative d; the world origin lands
    // at the centre of the view. With 100 pixels per unit and an 800 x 1000 view, world (1, 2)
    // becomes (400 + 100, 500 - 200) = (500, 300).
    _worldToScreen = {ppu, 0, 0, -ppu, camera.Width() / 2.0f, camera.Height() / 2.0f};
}

Affine2 RenderContext::LocalToScreen(const RectTransform& t) const { return _worldToScreen * t.LocalToWorld(); }

// Averages the lengths of the two transformed unit axes, so rotation does not change the result; a
// scale of 2 by 4 gives 3.
float RenderContext::PixelScale(const Affine2& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    return (sx + sy) / 2;
}

float RenderContext::GrayAmount(const Material* m) {
    if (!m)
        return 0;
    const std::string& e = m->Effect();
    if (e == "grayscale")
        return 1;
    if (e == "halfGrayscale")
        return 0.5f;
    // A material that never set "_Progress" counts as fully grey.
    if (e == "dynamicGrayscale")
        return Clamp01(m->GetFloat("_Progress", 1));
    return 0;
}

Color RenderContext::ToGray(Color c, float amount) {
    if (amount <= 0)
        return c;
    // The weights add up to 1, so white stays white and greys keep their brightness. Pure red at
    // amount 0.5 has l = 0.299 and becomes about (0.65, 0.15, 0.15); alpha is untouched.
    float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {c.r + (l - c.r) * amount, c.g + (l - c.g) * amount, c.b + (l - c.b) * amount, c.a};
}

void RenderContext::DrawRaw(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                            SDL_Texture* texture, bool additive) {
    if (vertices.empty())
        return;
    // Keeps its capacity between calls, so steady frames do not allocate here.
    thread_local std::vector<SDL_Vertex> sdl;
    sdl.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& v = vertices[i];
        sdl[i].position = {v.position.x, v.position.y};
        sdl[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        sdl[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Only untextured geometry qualifies, since a texture may hold transparent pixels even when
    // every vertex is opaque.
    if (!texture && !additive) {
        // Opaque solid geometry needs no blending, which the software renderer does per pixel.
        bool opaque = true;
        for (const SDL_Vertex& v : sdl)
            opaque = opaque && v.color.a == 255;
        if (opaque)
            mode = SDL_BLENDMODE_NONE;
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer, texture, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    // The blend mode stays with the texture, and the plain copies in CopyRect and DrawQuad do not
    // set one; left additive, they would brighten what lies beneath.
    if (texture && additive)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void RenderContext::CopyRect(SDL_Texture* texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
                             float dh, Color color) {
    SDL_Rect src{sx, sy, sw, sh};
    SDL_FRect dst{dx, dy, dw, dh};
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    SDL_RenderCopyF(_renderer, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Returns false when nothing was drawn, and the caller must then make the plain copy itself.
bool RenderContext::CopyPrepared(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color color) {
    // The same whole pixels as SDL's software renderer picks for the float rectangle (it
    // truncates each field), so the copy lands exactly where the plain one would.
    const auto x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
    const auto w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    // Packed with red in the top byte, so white at half alpha is 0xFFFFFF80 and an untinted opaque
    // copy is 0xFFFFFFFF.
    const std::uint32_t rgba = (std::uint32_t{Byte(color.r)} << 24) | (std::uint32_t{Byte(color.g)} << 16) |
                               (std::uint32_t{Byte(color.b)} << 8) | Byte(color.a);
    if (w == src.w && h == src.h && rgba == 0xFFFFFFFFu)
        return false;  // a plain copy is already the fast one
    SDL_Texture* prepared = texture.Prepared(src, w, h, rgba, _cache.Frame());
    _cache.NotePrepared(&texture);
    if (!prepared)
        return false;
    // Size and tint were already part of the request to Prepared, so the whole texture is copied
    // unscaled and without colour or alpha mods.
    SDL_Rect to{x0, y0, w, h};
    SDL_RenderCopy(_renderer, prepared, nullptr, &to);
    return true;
}

void RenderContext::FillRect(const SDL_Rect& r, Color color) {
    if (r.w <= 0 || r.h <= 0 || color.a <= 0)
        return;
    // Smaller fills are not worth the copies' own cost.
    constexpr int MinTiledPixels = 64 * 64;
    const Uint8 red = Byte(color.r), green = Byte(color.g), blue = Byte(color.b), alpha = Byte(color.a);
    if (alpha < 255 && r.w * r.h >= MinTiledPixels && _cache.SoftwareRenderer()) {
        // Alpha is left out of the tile's key and applied as a mod, so a fade of one colour keeps
        // asking for the same tile.
        const std::uint32_t rgb =
                (std::uint32_t{red} << 24) | (std::uint32_t{green} << 16) | (std::uint32_t{blue} << 8);
        if (SDL_Texture* tile = _cache.FillTile(rgb)) {
            SDL_SetTextureAlphaMod(tile, alpha);
            for (int y = r.y; y < r.y + r.h; y += ResourceCache::FillTileHeight) {
                for (int x = r.x; x < r.x + r.w; x += ResourceCache::FillTileWidth) {
                    // The last column and row are cut to what remains: over a width of 100, tiles
                    // 64 wide would give copies of 64 and 36. Copies must not overlap, as
                    // translucent pixels blended twice would show as seams.
                    const SDL_Rect src{0, 0, std::min(ResourceCache::FillTileWidth, r.x + r.w - x),
                                       std::min(ResourceCache::FillTileHeight, r.y + r.h - y)};
                    const SDL_Rect dst{x, y, src.w, src.h};
                    SDL_RenderCopy(_renderer, tile, &src, &dst);
                }
            }
            SDL_SetTextureAlphaMod(tile, 255);
            return;
        }
    }
    // Reached for small or opaque fills, for other renderers, and when the cache has no tile to
    // give.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, red, green, blue, alpha);
    SDL_RenderFillRect(_renderer, &r);
}

void RenderContext::DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                                  Texture* texture, const Material* material) {
    float gray = GrayAmount(material);
    if (!texture) {
        if (gray <= 0) {
            DrawRaw(vertices, indices, nullptr);
            return;
        }
        std::vector<RenderVertex> v = vertices;
        for (auto& x : v)
            x.color = ToGray(x.color, gray);
        DrawRaw(v, indices, nullptr);
        return;
    }
    // At a share of 1 the grey twin replaces the colour pass altogether.
    if (gray < 1)
        DrawRaw(vertices, indices, texture->Sdl());
    if (gray > 0) {
        // The greyscale twin over the colour one at the grey share: a cross-fade.
        std::vector<RenderVertex> v = vertices;
        for (auto& x : v) {
            x.color = ToGray(x.color, 1);
            // The twin's alpha is scaled by the share: at gray 0.5 a vertex alpha of 0.8 becomes
            // 0.4 for the second pass.
            if (gray < 1)
                x.color.a *= gray;
        }
        DrawRaw(v, indices, texture->Gray());
    }
}

// Corners come in the order of RectTransform::WorldCorners: bottom-left, top-left, top-right,
// bottom-right. On screen c[1] is therefore the minimum corner and takes uvMin, while c[3] takes
// uvMax.
void RenderContext::DrawQuad(const std::array<Vector2, 4>& c, Color color, Texture* texture, Vector2 uvMin,
                             Vector2 uvMax, const Material* material) {
    if (color.a <= 0)
        return;
    // Axis-aligned and not mirrored: a plain (scaled) copy or fill, much cheaper in software.
    bool aligned = Near(c[0].x, c[1].x) && Near(c[1].y, c[2].y) && Near(c[2].x, c[3].x) && Near(c[3].y, c[0].y) &&
                   c[0].x < c[3].x && c[1].y < c[0].y;
    float gray = GrayAmount(material);
    if (aligned) {
        SDL_FRect dst{c[1].x, c[1].y, c[3].x - c[1].x, c[3].y - c[1].y};
        if (!texture) {
            // The whole pixels SDL's software renderer fills for the float rectangle (it
            // truncates each field, at least a pixel wide).
            const SDL_Rect fill{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                                std::max(static_cast<int>(dst.h), 1)};
            FillRect(fill, ToGray(color, gray));
            return;
        }
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        SDL_Rect src{static_cast<int>(std::lround(uvMin.x * tw)), static_cast<int>(std::lround(uvMin.y * th)), 0, 0};
        // Both edges are rounded and then subtracted, so neighbouring slices meet without gap or
        // overlap: on a texture 100 wide, u from 0.333 to 0.666 covers pixels 33 to 67, and the
        // next slice starts at 67.
        src.w = static_cast<int>(std::lround(uvMax.x * tw)) - src.x;
        src.h = static_cast<int>(std::lround(uvMax.y * th)) - src.y;
        if (src.w <= 0 || src.h <= 0)
            return;
        auto copy = [&](SDL_Texture* t, Color col) {
            SDL_SetTextureColorMod(t, Byte(col.r), Byte(col.g), Byte(col.b));
            SDL_SetTextureAlphaMod(t, Byte(col.a));
            SDL_RenderCopyF(_renderer, t, &src, &dst);
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        };
        // The same cross-fade as in DrawTriangles; just the colour pass tries a prepared copy.
        if (gray < 1 && !CopyPrepared(*texture, src, dst, color))
            copy(texture->Sdl(), color);
        if (gray > 0) {
            Color g = ToGray(color, 1);
            if (gray < 1)
                g.a *= gray;
            copy(texture->Gray(), g);
        }
        return;
    }
    // A turned or mirrored quad (a rotating pointer, a flipped icon): four vertices in a buffer
    // that keeps its room, so the frames that draw it allocate nothing.
    thread_local std::vector<RenderVertex> v;
    v.assign({
            {c[0], color, {uvMin.x, uvMax.y}},
            {c[1], color, {uvMin.x, uvMin.y}},
            {c[2], color, {uvMax.x, uvMin.y}},
            {c[3], color, {uvMax.x, uvMax.y}},
    });
    // Two triangles sharing the diagonal from c[0] to c[2].
    static const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    DrawTriangles(v, quad, texture, material);
}

}  // namespace Platform::Engine
