/*
 * Fades one sibling image in and out by tweening its colour, with the image's raycast flag kept in
 * step: on from the start of a show, off from the start of a hide. The theme handler reads that
 * same flag to tell whether the shade is up. Both fades and the handler ask PaletteColor afresh,
 * so no colour is kept between them.
 */
#include "game/system/ShadingDialogComponent.hpp"

#include "framework/environment/Signals.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/data/Storage.hpp"
#include "game/system/BaseDialogController.hpp"
#include "platform/engine/EventSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem {

using ::Platform::Engine::Color;
namespace Sounds = Tindrel::GameSystem::Sounds;

void ShadingDialogComponent::Construct(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    _dialog = Tindrel::Components::InjectFromParent<BaseDialogController>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void ShadingDialogComponent::FirstInitialisation() {
    Sounds::Preload(Env() != nullptr ? Env()->Sound() : nullptr, _pointerUpSound);
    if (_image != nullptr) {
        Color c = _image->GetColor();
        // Only the alpha is cleared, so the image stays invisible until the first AnimationShow.
        c.a = 0;
        _image->SetColor(c);
    }
    // A theme switched under a shown dialog (the settings' theme button): the shade takes the
    // new theme's colour, as a dialog opened in that theme would have it.
    AddGlobalSubscriber<Tindrel::Environment::ThemeUpdateSignal>([this] {
        // A running fade is left alone, because it keeps writing the image's colour towards the
        // end colour it was given.
        if (_image != nullptr && _image->RaycastTarget() && (_tweens == nullptr || !_tweens->IsTweening(_image))) {
            _image->SetColor(PaletteColor());
        }
    });
}

Color ShadingDialogComponent::PaletteColor() const {
    const auto* env = Env();
    if (env == nullptr || env->GameConfig() == nullptr) {
        // Without a config the shade is black at 0.6 opacity; with a config but no storage, theme
        // 0 is used.
        return Color{0, 0, 0, 0.6f};
    }
    const std::int32_t theme = env->Storage() != nullptr ? env->Storage()->Player().Settings().Theme() : 0;
    return env->GameConfig()->Palette(static_cast<Theme::ThemeType>(theme)).GetColor(_color);
}

::Platform::Tween::Tween ShadingDialogComponent::AnimationShow(float duration) {
    if (_image == nullptr) {
        // An empty interval of the same length keeps the caller's timing when there is no image.
        return _tweens->Interval(duration);
    }
    const Color to = PaletteColor();
    // The start colour shares the target's red, green and blue, so only opacity moves: the
    // fallback runs from (0, 0, 0, 0) to (0, 0, 0, 0.6).
    Color from = to;
    from.a = 0;
    _image->SetColor(from);
    _image->SetRaycastTarget(true);
    return ::Platform::Tween::TweenColor(*_tweens, *_image, to, duration);
}

::Platform::Tween::Tween ShadingDialogComponent::AnimationHide(float duration) {
    if (_image == nullptr) {
        return _tweens->Interval(duration);
    }
    Color to = PaletteColor();
    to.a = 0;
    // Raycasts stop before the fade, so the fading shade no longer catches taps.
    _image->SetRaycastTarget(false);
    return ::Platform::Tween::TweenColor(*_tweens, *_image, to, duration);
}

void ShadingDialogComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    if (_closable && _dialog != nullptr && _dialog->Shown()) {
        auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
        if (_pointerUpSound.empty()) {
            Sounds::PlayDefaultPointerUp(sound);
        } else {
            Sounds::Play(sound, _pointerUpSound);
        }
        // The point is handed over before the hide starts, so that it is in place for that
        // animation.
        _dialog->SetFromTo(::Platform::Engine::Vector2{e.worldPosition.x, e.worldPosition.y});
        _dialog->AnimationHide();
        return;
    }
    ::Platform::Engine::EventSystem::PassClickToParent(Object(), e);
}

}  // namespace Lantrove::GameSystem
