#pragma once
// The design's named sizes (reference canvas units, 1080 x 1920 portrait) and the look of a
// rounded shape. Screens use these names rather than numbers of their own, so corners,
// spacing and type stay consistent across the game.
#include "platform/engine/Math.hpp"

namespace Tindrel::UI {

// Corner radii.
namespace Radius {
inline constexpr float Small = 8;
inline constexpr float Medium = 16;
inline constexpr float Large = 28;
// Half the shorter side: circles and pills.
inline constexpr float Full = -1;
}  // namespace Radius

// Spacing steps; SafeMargin keeps content off the column's sides.
namespace Space {
inline constexpr float XSmall = 8;
inline constexpr float Small = 16;
inline constexpr float Medium = 24;
inline constexpr float Large = 32;
inline constexpr float XLarge = 48;
inline constexpr float SafeMargin = 48;
}  // namespace Space

// The type scale. Twice the design's base steps on the reference canvas, so the smallest step
// stays above 12 screen pixels in a 540-wide window.
namespace FontSize {
inline constexpr float Caption = 28;
inline constexpr float Body = 36;
inline constexpr float Label = 48;
inline constexpr float Title = 64;
inline constexpr float Heading = 88;
inline constexpr float Display = 128;
}  // namespace FontSize

// Control sizes.
namespace Size {
inline constexpr float ButtonHeight = 132;
inline constexpr float SmallButtonHeight = 104;
inline constexpr float IconButton = 128;
inline constexpr float ColumnWidth = 1080;
}  // namespace Size

// The press and hover feedback of every button.
namespace Motion {
inline constexpr float PressScale = 0.95f;
inline constexpr float HoverScale = 1.03f;
inline constexpr float FeedbackDuration = 0.12f;
inline constexpr float PressTint = 0.14f;  // black opacity over a pressed shape
}  // namespace Motion

// How a rounded shape looks, besides its fill colour (the graphic's colour). Lengths in the
// shape's own units (reference pixels under the canvas); colours are set by the palette
// setters of the game.
struct ShapeStyle {
    float radius = Radius::Medium;  // Radius::Full for circles and pills
    // > 0: the radius is this share of the shorter side instead (cells that take any size
    // keep their proportions).
    float radiusShare = 0;
    float outline = 0;        // > 0: only a ring this wide (focus rings)
    float innerEdge = 0;      // > 0: a rim this wide inside the edge, in a darker tint
    float innerShade = 1;     // the rim's brightness as a share of the fill's
    float shadowOffsetY = 0;  // down
    float shadowBlur = 0;
    ::Platform::Engine::Color shadowColor{0, 0, 0, 0};
    float edgeWidth = 0;  // a light line along the top edge
    ::Platform::Engine::Color edgeColor{0, 0, 0, 0};

    // The design's soft panel shadow (offset 4, blur 14 at the reference size) with a 1-wide
    // top edge; which of the two shows is up to the palette (a clear colour hides one).
    static constexpr ShapeStyle Raised(float radius) {
        ShapeStyle s = Flat(radius);
        s.shadowOffsetY = 6;
        s.shadowBlur = 18;
        s.edgeWidth = 2;
        return s;
    }
    // Raised with corners a share of the shorter side and a shadow scaled for small tiles.
    static constexpr ShapeStyle RaisedShare(float share, float shadowOffsetY, float shadowBlur) {
        ShapeStyle s = Raised(0);
        s.radiusShare = share;
        s.shadowOffsetY = shadowOffsetY;
        s.shadowBlur = shadowBlur;
        return s;
    }
    // The same with a darker rim inside the edge.
    static constexpr ShapeStyle RaisedShareWithRim(float share, float shadowOffsetY, float shadowBlur, float rim,
                                                   float shade) {
        ShapeStyle s = RaisedShare(share, shadowOffsetY, shadowBlur);
        s.innerEdge = rim;
        s.innerShade = shade;
        return s;
    }
    static constexpr ShapeStyle Flat(float radius) {
        ShapeStyle s;
        s.radius = radius;
        return s;
    }
    static constexpr ShapeStyle Ring(float radius, float width) {
        ShapeStyle s = Flat(radius);
        s.outline = width;
        return s;
    }
};

}  // namespace Tindrel::UI
