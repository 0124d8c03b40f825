#pragma once
// Rasterises the design's shapes at the exact pixel size they are drawn at: rounded boxes
// (a circle or pill when the radius is half the shorter side), their rings, the soft shadow and
// the light top edge that sit around them, and screen backgrounds (a vertical gradient with a
// soft glow). Edges are anti-aliased from the box's signed distance, shadows follow a Gaussian
// fall-off, so a shape is crisp at every size and pixel density. Everything answers a surface in
// the textures' drawing format (TexturePixelFormat) that the caller owns (nullptr for an empty
// size), so making its texture converts nothing.
#include "platform/engine/Math.hpp"

struct SDL_Surface;

namespace Tindrel::UI {

struct BoxPixels {
    int width = 0;
    int height = 0;
    float radius = 0;   // clamped to half the shorter side
    float outline = 0;  // > 0: only a ring this wide, inside the box's edge
    // > 0: a band this wide inside the edge is shaded to `innerShade` of white, so the tinted
    // box shows a darker rim of its own colour (cells read as slots on a like background).
    float innerEdge = 0;
    float innerShade = 1;
};

struct DecorPixels {
    float shadowOffsetY = 0;  // pixels, down
    float shadowBlur = 0;     // pixels, the shadow's fall-off width
    ::Platform::Engine::Color shadow{0, 0, 0, 0};
    float edgeWidth = 0;  // pixels; the light edge along the top
    ::Platform::Engine::Color edge{0, 0, 0, 0};
};

struct GradientPixels {
    int width = 0;
    int height = 0;
    ::Platform::Engine::Color top{};
    ::Platform::Engine::Color bottom{};
    ::Platform::Engine::Color glow{0, 0, 0, 0};          // mixed in by its opacity at the glow's centre
    ::Platform::Engine::Vector2 glowCentre{0.5f, 0.6f};  // share of width, share of height from the top
    float glowRadius = 0.5f;                             // share of the height
    float vignette = 0;                                  // darkening of the corners, 0..1
};

class ShapeRaster {
public:
    // The same drawn into a surface of the caller's (32-bit, of the size the shape needs: the
    // box's, or for the decor the box's plus Margin on every side), so a texture's own pixels
    // can be drawn in place.
    static void PaintBox(SDL_Surface& s, const BoxPixels& box);
    static void PaintDecor(SDL_Surface& s, const BoxPixels& box, const DecorPixels& decor);
    // The gradient's surface may be smaller than its width x height: it then holds the values at
    // the centres of the blocks of the view each of its pixels is stretched over.
    static void PaintGradient(SDL_Surface& s, const GradientPixels& gradient);

    // White, with the box's coverage as opacity: tinted by the graphic's colour when drawn.
    static SDL_Surface* Box(const BoxPixels& box);
    // The box's surroundings, `Margin` pixels wider on every side: the shadow (cut out where the
    // box covers it, so a translucent box does not darken itself) and the top edge, in their
    // own colours.
    static SDL_Surface* Decor(const BoxPixels& box, const DecorPixels& decor);
    static int Margin(const DecorPixels& decor);

    // How far in from each side a box's pixels depend on its size. Beyond this band every row
    // of the top and bottom edges repeats along them, every column of the sides down them, and
    // the middle is one plain colour (or empty, for a ring): a box of any larger size is the
    // same corners, edge runs and middle, so it can be drawn in pieces of a small one.
    static int Band(const BoxPixels& box);
    // The same for the decor's picture (shadow and edge, Margin included), whose middle is empty:
    // the shadow falls lower than the box and the edge fades out down the sides, so its top and
    // bottom bands differ.
    struct DecorBands {
        int side = 0, top = 0, bottom = 0;
    };
    static DecorBands Bands(const BoxPixels& box, const DecorPixels& decor);
    // Opaque when both ends are.
    static SDL_Surface* Gradient(const GradientPixels& gradient);
};

}  // namespace Tindrel::UI
