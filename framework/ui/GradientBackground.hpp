#pragma once
// A screen's background: a vertical gradient from a top to a bottom colour with a soft glow and
// an optional vignette, filling the object's rectangle (stretched over the whole canvas, it
// fills the sides of a wide window too). Rasterised once per pixel size and colours into the
// resource cache's generated textures, at half the resolution on each axis, and drawn as one copy
// stretched by repeating pixels, without blending when opaque. The gradient changes by a small
// fraction of a colour level over two pixels, so the blocks differ from the full-size raster by
// its dither alone (at most a level), for a quarter of the memory; the screen's largest picture,
// and at the completion dialog two are shown at once. The texture goes while the background is
// switched off.
#include "platform/engine/GeneratedHold.hpp"
#include "platform/engine/Graphic.hpp"

namespace Tindrel::UI {

class GradientBackground : public ::Platform::Engine::Graphic {
public:
    enum class Slot { Top, Bottom, Glow };

    ::Platform::Engine::Color GetSlotColor(Slot slot) const;
    void SetSlotColor(Slot slot, ::Platform::Engine::Color color);
    // Where the glow sits (shares of width and of height from the top) and how far it reaches
    // (share of the height).
    void SetGlow(::Platform::Engine::Vector2 centre, float radius);
    void SetVignette(float amount);

    void Render(::Platform::Engine::RenderContext& context) override;
    // A hidden screen's background is the largest picture it holds: it goes while the screen is
    // switched off and is rasterised again when the screen comes back.
    void OnDisable() override;

    // View pixels per raster pixel along each axis.
    static constexpr int RasterStep = 2;

private:
    ::Platform::Engine::Color _top{1, 1, 1, 1};
    ::Platform::Engine::Color _bottom{1, 1, 1, 1};
    ::Platform::Engine::Color _glow{0, 0, 0, 0};
    ::Platform::Engine::Vector2 _glowCentre{0.5f, 0.62f};
    float _glowRadius = 0.45f;
    float _vignette = 0;
    ::Platform::Engine::GeneratedHold _texture;  // released when the look changes
};

}  // namespace Tindrel::UI
