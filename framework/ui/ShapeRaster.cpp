#include "framework/ui/ShapeRaster.hpp"

#include "platform/engine/PixelFormat.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tindrel::UI {

using ::Platform::Engine::Color;

namespace {

SDL_Surface* NewSurface(int w, int h) {
    if (w <= 0 || h <= 0)
        return nullptr;
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, ::Platform::Engine::TexturePixelFormat);
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// The same rounding by adding a half (the values are never negative), without a library call
// per channel: the gradient fills every pixel of the view.
Uint8 FastByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// FastByte clamped after the rounding, in integers (the same value for every input the
// gradient makes): float comparisons keep the compiler from running the gradient's loop several
// pixels at a time.
inline Uint32 LaneByte(float v) {
    const int i = static_cast<int>(v * 255.0f + 0.5f);
    return static_cast<Uint32>(std::min(255, std::max(0, i)));
}

// Signed distance from a point to a rounded box centred at the origin (negative inside).
float BoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // For half sizes 50 by 20 and radius 10, the side point (50, 0) gives qx 10 and qy -10, so the
    // distance is 10 - 10 = 0. The square corner (50, 20) gives 14.1 - 10 = 4.1, outside the arc.
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    float outside = (ox > 0 || oy > 0) ? std::sqrt(ox * ox + oy * oy) : 0.0f;
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The ramp is one pixel wide, centred on the outline: full at -0.5, half at 0, none at 0.5.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// A radius above half the shorter side would make the inner box in BoxDistance negative; 30 on a
// 40 by 100 box becomes 20.
float ClampRadius(const BoxPixels& box) {
    float limit = static_cast<float>(std::min(box.width, box.height)) / 2;
    return std::clamp(box.radius, 0.0f, limit);
}

// The box's coverage at a point given relative to its centre, ring included.
float BoxCoverage(float x, float y, const BoxPixels& box, float radius) {
    float hw = static_cast<float>(box.width) / 2, hh = static_cast<float>(box.height) / 2;
    float d = BoxDistance(x, y, hw, hh, radius);
    float c = Coverage(d);
    // The ring is the shape minus itself moved inwards by the outline. With an outline of 2, a
    // point 1 deep keeps 1 - 0, and one 5 deep gets 1 - 1 = 0.
    if (box.outline > 0)
        c -= Coverage(d + box.outline);
    return std::max(0.0f, c);
}

bool HasRim(const BoxPixels& box) { return box.innerEdge > 0 && box.outline <= 0 && box.innerShade < 1; }

// The edge fades out down the sides: full along the top, gone this far below it.
float EdgeFade(const DecorPixels& decor, float radius) { return std::max(radius, 1.0f) * 1.5f + decor.edgeWidth; }

}  // namespace

int ShapeRaster::Band(const BoxPixels& box) {
    // Past the radius a pixel's distance to the edge is its distance to the nearest side alone.
    const float radius = ClampRadius(box);
    return static_cast<int>(std::ceil(std::max({radius, box.outline, HasRim(box) ? box.innerEdge : 0.0f}))) + 1;
}

ShapeRaster::DecorBands ShapeRaster::Bands(const BoxPixels& box, const DecorPixels& decor) {
    const int margin = Margin(decor);
    const float band = static_cast<float>(Band(box));
    const bool edge = decor.edge.a > 0 && decor.edgeWidth > 0;
    const bool shadow = decor.shadow.a > 0 && decor.shadowBlur > 0;
    const float down = shadow ? std::max(decor.shadowOffsetY, 0.0f) : 0.0f;
    const float up = shadow ? std::max(-decor.shadowOffsetY, 0.0f) : 0.0f;
    DecorBands b;
    // Where the box's own edge is soft, the shadow shows through; it must not depend on the
    // column there either, which holds once the columns are as far in as the shadow is moved.
    b.side = margin + static_cast<int>(std::ceil(band + down + up));
    // The shadow is the box's moved down: its straight part starts that much lower.
    b.top = margin +
            static_cast<int>(std::ceil(std::max(band + down, edge ? EdgeFade(decor, ClampRadius(box)) : 0.0f)));
    b.bottom = margin + static_cast<int>(std::ceil(band + up));
    return b;
}

int ShapeRaster::Margin(const DecorPixels& decor) {
    if (decor.shadow.a <= 0 || decor.shadowBlur <= 0)
        return decor.edgeWidth > 0 ? 1 : 0;
    // One and a half blurs are three of the sigmas Decor uses (half the blur), where the shadow
    // has all but faded. Blur 8 and offset 4 give 12 + 4 + 1 = 17.
    return static_cast<int>(std::ceil(decor.shadowBlur * 1.5f + std::fabs(decor.shadowOffsetY))) + 1;
}

SDL_Surface* ShapeRaster::Box(const BoxPixels& box) {
    SDL_Surface* s = NewSurface(box.width, box.height);
    if (s)
        PaintBox(*s, box);
    return s;
}

void ShapeRaster::PaintBox(SDL_Surface& surface, const BoxPixels& box) {
    SDL_Surface* s = &surface;
    float radius = ClampRadius(box);
    float hw = static_cast<float>(box.width) / 2, hh = static_cast<float>(box.height) / 2;
    // Rows and columns clear of the corners and of the ring are wholly covered: only the
    // border band is computed.
    const bool rim = HasRim(box);
    const int band = Band(box);
    for (int y = 0; y < box.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        bool edgeRow = y < band || y >= box.height - band;
        for (int x = 0; x < box.width; ++x) {
            float c;
            float shade = 1;
            if (!edgeRow && x >= band && x < box.width - band) {
                c = box.outline > 0 ? 0.0f : 1.0f;
            } else {
                const float px = static_cast<float>(x) + 0.5f - hw, py = static_cast<float>(y) + 0.5f - hh;
                c = BoxCoverage(px, py, box, radius);
                if (rim) {
                    // 0 on the rim, 1 inside it, anti-aliased over a pixel.
                    const float inside =
                            std::clamp(-BoxDistance(px, py, hw, hh, radius) - box.innerEdge + 0.5f, 0.0f, 1.0f);
                    shade = box.innerShade + (1 - box.innerShade) * inside;
                }
            }
            const Uint8 v = Byte(shade);
            row[x] = SDL_MapRGBA(s->format, v, v, v, Byte(c));
        }
    }
}

SDL_Surface* ShapeRaster::Decor(const BoxPixels& box, const DecorPixels& decor) {
    int margin = Margin(decor);
    SDL_Surface* s = NewSurface(box.width + 2 * margin, box.height + 2 * margin);
    if (s)
        PaintDecor(*s, box, decor);
    return s;
}

void ShapeRaster::PaintDecor(SDL_Surface& surface, const BoxPixels& box, const DecorPixels& decor) {
    SDL_Surface* s = &surface;
    int margin = Margin(decor);
    float radius = ClampRadius(box);
    float hw = static_cast<float>(box.width) / 2, hh = static_cast<float>(box.height) / 2;
    float sigma = std::max(0.5f, decor.shadowBlur / 2);
    bool shadow = decor.shadow.a > 0 && decor.shadowBlur > 0;
    bool edge = decor.edge.a > 0 && decor.edgeWidth > 0;
    // The edge fades out down the sides: full along the top, gone a little below the corners.
    float edgeFade = EdgeFade(decor, radius);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        float py = static_cast<float>(y - margin) + 0.5f - hh;
        for (int x = 0; x < s->w; ++x) {
            float px = static_cast<float>(x - margin) + 0.5f - hw;
            float d = BoxDistance(px, py, hw, hh, radius);
            float body = Coverage(d);
            float as = 0;
            if (shadow) {
                float ds = BoxDistance(px, py - decor.shadowOffsetY, hw, hh, radius);
                as = decor.shadow.a * 0.5f * std::erfc(ds / (sigma * 1.41421356f)) * (1 - body);
            }
            float ae = 0;
            if (edge) {
                float ring = std::max(0.0f, body - Coverage(d + decor.edgeWidth));
                float fromTop = py + hh;
                ae = decor.edge.a * ring * std::clamp(1 - fromTop / edgeFade, 0.0f, 1.0f);
            }
            float a = ae + as * (1 - ae);
            if (a <= 0) {
                row[x] = 0;
                continue;
            }
            float r = (decor.edge.r * ae + decor.shadow.r * as * (1 - ae)) / a;
            float g = (decor.edge.g * ae + decor.shadow.g * as * (1 - ae)) / a;
            float b = (decor.edge.b * ae + decor.shadow.b * as * (1 - ae)) / a;
            row[x] = SDL_MapRGBA(s->format, Byte(r), Byte(g), Byte(b), Byte(a));
        }
    }
}

SDL_Surface* ShapeRaster::Gradient(const GradientPixels& g) {
    SDL_Surface* s = NewSurface(g.width, g.height);
    if (s)
        PaintGradient(*s, g);
    return s;
}

void ShapeRaster::PaintGradient(SDL_Surface& surface, const GradientPixels& g) {
    SDL_Surface* s = &surface;
    float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    // A surface smaller than the gradient holds its values at the centres of the blocks it is
    // stretched over (SDL's nearest stretch gives each of its pixels w / s->w of the view).
    const float stepX = w / static_cast<float>(s->w), stepY = h / static_cast<float>(s->h);
    float cx = g.glowCentre.x * w, cy = g.glowCentre.y * h;
    float glowR = std::max(1.0f, g.glowRadius * h);
    float diag = std::sqrt(w * w + h * h) / 2;
    // A 4x4 ordered dither of a quarter step keeps the long, gentle ramps free of bands.
    static constexpr float Dither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Both terms split into a column part and a row part: the glow's exp(-2.5 (dx^2 + dy^2) / r^2)
    // is the product of one exponential per axis, the vignette's squared distance the sum of the
    // two squares. A full-view background is half a million pixels, and one exponential and one
    // square root for each took most of the game screen's first frame.
    const float glowScale = -2.5f / (glowR * glowR);
    const float vignetteScale = g.vignette / (diag * diag);
    const int width = s->w;
    std::vector<float> glowX(static_cast<std::size_t>(width)), vignetteX(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const float px = (static_cast<float>(x) + 0.5f) * stepX;
        const float dx = px - cx;
        const float ex = px - w / 2;
        glowX[static_cast<std::size_t>(x)] = std::exp(glowScale * dx * dx);
        vignetteX[static_cast<std::size_t>(x)] = ex * ex;
    }
    // The dither's quarter steps per column, one line for each of its four rows, so the loop
    // over a row's pixels is plain arithmetic on arrays that the compiler runs several at a time.
    std::vector<float> ditherLines(4 * static_cast<std::size_t>(width));
    for (int i = 0; i < 4; ++i) {
        for (int x = 0; x < width; ++x)
            ditherLines[static_cast<std::size_t>(i * width + x)] = (Dither[i][x & 3] / 16.0f - 0.5f) / 255.0f;
    }
    const SDL_PixelFormat* f = s->format;
    const Uint32 rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift, am = f->Amask;
    const float* gx = glowX.data();
    const float* vx = vignetteX.data();
    // Read once (width above too): the pixel stores could otherwise change them for all the
    // compiler knows.
    const int height = s->h;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        const float py = (static_cast<float>(y) + 0.5f) * stepY;
        float t = py / h;
        t = t * t * (3 - 2 * t);
        const Color base = Color::Lerp(g.top, g.bottom, t);
        const float dy = py - cy;
        const float ey = py - h / 2;
        const float glowY = g.glow.a * std::exp(glowScale * dy * dy);
        const float vignetteY = ey * ey;
        // Per channel: the row's colour eased towards the glow, then darkened by the vignette;
        // the alpha is the row's throughout.
        const float glowK = g.glow.a > 0 ? glowY : 0.0f;
        const float br = base.r, bg = base.g, bb = base.b;
        const float dr = g.glow.r - br, dg = g.glow.g - bg, db = g.glow.b - bb;
        const float vignetteK = g.vignette > 0 ? vignetteScale : 0.0f;
        const Uint32 alpha = (Uint32{FastByte(base.a)} << as) & am;
        const float* dither = ditherLines.data() + static_cast<std::size_t>((y & 3) * width);
        for (int x = 0; x < width; ++x) {
            const float k = glowK * gx[x];
            const float v = 1 - vignetteK * (vx[x] + vignetteY);
            const float d = dither[x];
            row[x] = (LaneByte((br + dr * k) * v + d) << rs) | (LaneByte((bg + dg * k) * v + d) << gs) |
                     (LaneByte((bb + db * k) * v + d) << bs) | alpha;
        }
    }
}

}  // namespace Tindrel::UI
