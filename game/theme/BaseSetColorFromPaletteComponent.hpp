#pragma once
// The base of the components that colour one graphic from the palette. The scene names the
// palette type; the component applies that type's colour of the current theme's palette, times
// its own opacity factor (and the palette's `disable` factor while the element is disabled),
// whenever it becomes active and whenever the theme changes.
//
// The type is a two-stage value: the raw stage is the type asked for, the prepared stage the
// type whose colour is applied. A colour animation moves the raw stage at once and the prepared
// one when it ends, so a theme change during the animation re-applies the old type.
#include "game/core/BaseGameComponent.hpp"
#include "game/data/PreparingValue.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::Theme {

class BaseSetColorFromPaletteComponent : public BaseGameComponent {
public:
    using Color = ::Platform::Engine::Color;

    ColorPaletteType ColorType() const { return _colorType.RawValue(); }
    // Sets both stages and re-applies.
    void SetColorType(ColorPaletteType type);
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool EnableElement() const { return _enableElement; }
    void SetEnableElement(bool enable);
    // The colour last applied (opacity factors included).
    Color AppliedColor() const { return _color; }
    // The type whose colour is applied.
    ColorPaletteType PreparedColorType() const { return _colorType.PreparedValue(); }

    // Each answers its tween, targeted at this component.
    ::Platform::Tween::Tween AnimationColor(ColorPaletteType type, float duration);
    ::Platform::Tween::Tween AnimationAlpha(float alpha, float duration);
    ::Platform::Tween::Tween AnimationColorHide(float duration);

    // Applies the palette colour of the prepared type.
    void UpdateColor();

protected:
    // `colorType` is the scene's choice.
    explicit BaseSetColorFromPaletteComponent(ColorPaletteType colorType) : _sceneColorType(colorType) {}

    // Applies a colour to the concrete target.
    virtual void Set(Color color) = 0;
    // The concrete target's injection.
    virtual void ConstructTarget(::Platform::DI::Injector& in) = 0;

    void Construct(::Platform::DI::Injector& in) final;
    void FirstInitialisation() override;
    void Reinitialise() override;

private:
    const ColorPaletteGame& Palette() const;
    void SetColor(Color source);

    ColorPaletteType _sceneColorType;
    Data::PreparingValue<ColorPaletteType> _colorType;
    float _alpha = 1;
    bool _enableElement = true;
    // The colour before the opacity factors (what animations start from) and after them.
    Color _source = ColorPaletteGame::Clear;
    Color _color = ColorPaletteGame::Clear;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::Theme
