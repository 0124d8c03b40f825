#pragma once
// A rectangle drawn in a solid colour or with a sprite (an SVG or PNG from the assets), tinted
// by the colour and faded by the canvas groups above it. A filled image shows only a share of
// itself (horizontally from the left or right edge, or radially clockwise from the top), as
// progress bars and timers do. The material picks an effect: grayscale variants, the
// screen-change "cover" (a disc growing from "_Position" to cover the view as "_Progress" goes
// 0..1, then a hole growing from the same point as it goes 1..2) or a moving "shine" band.
#include "platform/engine/Graphic.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Platform::Engine {

class Texture;
struct CacheReleases;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    enum class FillOrigin { Left, Right, Top };

    Image() = default;
    explicit Image(std::string sprite) : _sprite(std::move(sprite)) {}
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Asset path of the sprite; empty for a solid colour.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string path);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v);
    Type GetType() const { return _type; }
    void SetType(Type t);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin o);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool v);

    void Render(RenderContext& context) override;
    // For a cover in its second half (the view covered but for a hole) drawn opaque: the screen
    // pixels [x0, x1) x [y0, y1) that hold the hole, within a `width` x `height` screen. Nothing
    // drawn beneath the cover shows outside them.
    struct ScreenBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::optional<ScreenBox> CoverHole(int width, int height) const;

private:
    void RenderCover(RenderContext& context, const Material& material, Color color);
    void RenderShine(RenderContext& context, const Material& material, const Affine2& toScreen, Rect rect,
                     Texture* texture, Color color);

    std::string _sprite;
    // The sprite and size bucket drawn last (bucket 0: none), released to the resource cache
    // when the image moves on to another.
    std::string _drawnSprite;
    int _drawnBucket = 0;
    std::weak_ptr<CacheReleases> _releases;  // where the drawn one goes when the image does
    bool _preserveAspect = false;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
    bool _clockwise = true;
};

}  // namespace Platform::Engine
