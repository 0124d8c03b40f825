#pragma once
// A rounded box, circle or pill with an optional soft shadow and light top edge: the panels,
// buttons, tiles and cells of the design. It is an Image, so the palette setters, colour tweens
// and press tints that colour images colour it too (its sprite is ignored).
//
// The shape is rasterised at the pixel size it is drawn at and kept in the resource cache's
// generated textures, shared by every shape of the same size and look (so the cells of a field
// make one texture). A shape larger than a few times its corners is drawn in pieces of a small
// model instead (corners, runs of its edges, a filled middle), which serves every size with the
// same corners: a panel costs a few kilobytes, and a dialog growing through sizes makes no new
// raster for each. The colour is painted into the pixels once it stands still, so a drawn shape
// is a plain copy. While its size moves (a press, an opening dialog) the texture of the last
// size is stretched until the size has stood still for a frame or moved by more than a tenth;
// then the exact size is rasterised, so a shape at rest is always crisp. The texture of a size
// left behind is released to the cache, which drops it unless another shape still draws it. An
// idle frame only looks its textures up, which allocates nothing.
#include "framework/ui/ShapeStyle.hpp"
#include "platform/engine/GeneratedHold.hpp"
#include "platform/engine/Image.hpp"

#include <cstdint>

namespace Platform::Engine {
class Texture;
}

namespace Tindrel::UI {

class RoundedShape : public ::Platform::Engine::Image {
public:
    RoundedShape() = default;
    explicit RoundedShape(const ShapeStyle& style) : _style(style) {}

    const ShapeStyle& Style() const { return _style; }
    void SetStyle(const ShapeStyle& style);
    void SetRadius(float radius);
    void SetShadowColor(::Platform::Engine::Color color);
    void SetEdgeColor(::Platform::Engine::Color color);

    void Render(::Platform::Engine::RenderContext& context) override;
    // Switched off (a hidden screen, a closed dialog), the shape lets its textures go; they are
    // made again when it is drawn next.
    void OnDisable() override;

    // The pixel size last rasterised (for tests), 0 before the first draw.
    int RasterWidth() const { return _rasterW; }
    int RasterHeight() const { return _rasterH; }

private:
    ShapeStyle _style;
    int _rasterW = 0, _rasterH = 0;    // the size the drawn textures were made at
    float _rasterScale = 1;            // and the screen pixels per unit then
    int _requestW = 0, _requestH = 0;  // the size asked for by the last frame
    bool _drawn = false;
    std::uint32_t _drawnRgba = 0;  // the colour (R in the top byte) the last frame drew
    // The textures drawn last, released to the cache when the shape moves on to other ones, so
    // the sizes an animation passes through do not pile up.
    ::Platform::Engine::GeneratedHold _body, _decor;
};

}  // namespace Tindrel::UI
