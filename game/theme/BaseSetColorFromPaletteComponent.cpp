/*
 * Paints a target with a colour named by palette type and repaints it when the theme changes.
 * Setters and animations all end in SetColor, which keeps the unmodified colour in `_source`,
 * applies the opacity factors and hands the result to Set. The colour type has a raw value, which
 * animations change at once, and a prepared value, which UpdateColor paints from.
 */
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

#include "game/data/Storage.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::Theme {

using ::Platform::Tween::Tween;

void BaseSetColorFromPaletteComponent::Construct(::Platform::DI::Injector& in) {
    _colorType = Data::PreparingValue<ColorPaletteType>(_sceneColorType);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    // Called last, so the colour type and the tween manager are already in place for it.
    ConstructTarget(in);
}

void BaseSetColorFromPaletteComponent::FirstInitialisation() {
    // The type stays the same on a theme change; looking it up again gives the new theme's colour.
    AddGlobalSubscriber<Tindrel::Environment::ThemeUpdateSignal>([this] { UpdateColor(); });
}

void BaseSetColorFromPaletteComponent::Reinitialise() { UpdateColor(); }

const ColorPaletteGame& BaseSetColorFromPaletteComponent::Palette() const {
    static const ColorPaletteGame none;  // without a storage every colour shows red
    if (Env() == nullptr || Env()->Storage() == nullptr) {
        return none;
    }
    return Env()->Storage()->Player().Settings().Palette();
}

void BaseSetColorFromPaletteComponent::SetColor(Color source) {
    _source = source;
    // Source alpha 0.8 with `_alpha` 0.5 gives 0.4, and a disabled element with a factor of 0.5
    // gives 0.2. `_source` keeps its 0.8, so repeated calls do not compound the factors.
    float opacity = source.a * _alpha;
    if (!_enableElement) {
        opacity *= Palette().Disable();
    }
    _color = source.WithAlpha(opacity);
    Set(_color);
}

void BaseSetColorFromPaletteComponent::UpdateColor() { SetColor(Palette().GetColor(_colorType.PreparedValue())); }

void BaseSetColorFromPaletteComponent::SetColorType(ColorPaletteType type) {
    _colorType.Set(type, true, true);
    UpdateColor();
}

void BaseSetColorFromPaletteComponent::SetAlpha(float alpha) {
    _alpha = alpha;
    UpdateColor();
}

void BaseSetColorFromPaletteComponent::SetEnableElement(bool enable) {
    _enableElement = enable;
    UpdateColor();
}

Tween BaseSetColorFromPaletteComponent::AnimationColor(ColorPaletteType type, float duration) {
    // The raw type names the destination from the start, so a hide begun midway fades towards the
    // new colour. The prepared type follows on completion.
    _colorType.SetRawValue(type);
    Color target = Palette().GetColor(type);
    // Without a tween manager the final colour is applied immediately and the returned tween is
    // empty.
    if (_tweens == nullptr) {
        LOG_ERROR("palette colour of '{}' cannot animate without a tween manager", Object().Name());
        _colorType.SetPreparedValue(type);
        UpdateColor();
        return {};
    }
    // From the colour before the opacity factors, so they act exactly once at every step.
    return _tweens->To<Color>([this] { return _source; }, [this](Color c) { SetColor(c); }, target, duration)
            .SetTarget(this)
            .SetOwner(this)
            .OnComplete([this, type] {
                _colorType.SetPreparedValue(type);
                // The theme may have changed while the colour moved.
                UpdateColor();
            });
}

Tween BaseSetColorFromPaletteComponent::AnimationAlpha(float alpha, float duration) {
    if (_tweens == nullptr) {
        SetAlpha(alpha);
        return {};
    }
    return _tweens
            ->To<float>([this] { return _alpha; },
                        [this](float a) {
                            _alpha = a;
                            // Repaints from `_source` and not through UpdateColor, which would
                            // throw away the colour reached by a colour animation running at the
                            // same time.
                            SetColor(_source);
                        },
                        alpha, duration)
            .SetTarget(this)
            .SetOwner(this);
}

Tween BaseSetColorFromPaletteComponent::AnimationColorHide(float duration) {
    // The target must be read before the raw type becomes Empty on the next line; it keeps the hue
    // and takes only the alpha to 0.
    Color target = Palette().GetColor(_colorType.RawValue()).WithAlpha(0);
    _colorType.SetRawValue(ColorPaletteType::Empty);
    if (_tweens == nullptr) {
        _colorType.SetPreparedValue(ColorPaletteType::Empty);
        UpdateColor();
        return {};
    }
    return _tweens->To<Color>([this] { return _source; }, [this](Color c) { SetColor(c); }, target, duration)
            .SetTarget(this)
            .SetOwner(this)
            .OnComplete([this] { _colorType.SetPreparedValue(ColorPaletteType::Empty); });
}

}  // namespace Lantrove::Theme
