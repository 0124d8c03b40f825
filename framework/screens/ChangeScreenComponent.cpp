/*
 * Runs the cover on one number: AnimationShow takes the material's _Progress from 0 to 1,
 * AnimationHide takes it on from 1 to 2, and both write it through SetProgress. Init places the
 * opening point and stores the first-screen flag, which stays until the next Init and decides
 * whether AnimationHide also fades the progress bar. The animations return their tweens, so a
 * caller can add them to its own sequence.
 */
#include "framework/screens/ChangeScreenComponent.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "framework/screens/ContainerProgressbarChangeScreenComponent.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::GameSystem {

using Platform::Engine::Vector2;

void ContainerProgressbarChangeScreenComponent::Construct(Platform::DI::Injector& in) {
    _canvasGroup = Components::InjectFromSibling<Platform::Engine::CanvasGroup>(in);
}

void ChangeScreenComponent::Construct(Platform::DI::Injector& in) {
    _image = Components::InjectFromSibling<Platform::Engine::Image>(in);
    _progressbarContainer = Components::InjectFromChildren<ContainerProgressbarChangeScreenComponent>(in);
    _tweens = in.Get<Platform::Tween::TweenManager>();
}

void ChangeScreenComponent::FirstInitialisation() {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    Sounds::Preload(sound, showSound);
    Sounds::Preload(sound, hideSound);
}

ChangeScreenComponent& ChangeScreenComponent::Init(Vector2 position, bool firstScreen) {
    _firstScreen = firstScreen;
    if (_image != nullptr) {
        auto* config = Env() != nullptr ? Env()->EnvironmentConfig() : nullptr;
        // StartColor is a callable that may be unset; without it, or without a configuration, the
        // image keeps the colour it has.
        if (config != nullptr && config->ChangeScreen().StartColor) {
            _image->SetColor(config->ChangeScreen().StartColor(firstScreen));
        }
        _image->MaterialInstance().SetVector("_Position", {position.x, position.y, 0, 0});
    }
    if (_progressbarContainer != nullptr) {
        _progressbarContainer->Object().SetActive(firstScreen);
    }
    return *this;
}

void ChangeScreenComponent::SetProgress(float value) {
    _progress = value;
    if (_image != nullptr) {
        _image->MaterialInstance().SetFloat("_Progress", value);
        _image->SetColor(_image->GetColor());  // marks the view for redrawing
    }
}

void ChangeScreenComponent::FastShow() { SetProgress(1); }

Platform::Tween::Tween ChangeScreenComponent::AnimationShow(float duration) {
    Sounds::Play(Env() != nullptr ? Env()->Sound() : nullptr, showSound);
    // Set here and not left to the tween's first step: a finished hide leaves the progress at 2,
    // and a frame drawn before the tween advances would use that value.
    SetProgress(0);
    // Its target binds it to this component: it dies with it, also inside a caller's sequence.
    return _tweens->Value(0, 1, duration, [this](float v) { SetProgress(v); }).SetTarget(this);
}

Platform::Tween::Tween ChangeScreenComponent::AnimationHide(float duration) {
    Sounds::Play(Env() != nullptr ? Env()->Sound() : nullptr, hideSound);
    SetProgress(1);
    auto seq = _tweens->CreateSequence();
    seq.Append(_tweens->Value(1, 2, duration, [this](float v) { SetProgress(v); }).SetLink(this));
    // Init switches the bar's object off for later screens, so only the first one has something to
    // fade. Join runs the fade beside the reveal: with a duration of 0.3 it takes 0.15.
    if (_firstScreen && _progressbarContainer != nullptr && _progressbarContainer->Group() != nullptr) {
        seq.Join(Platform::Tween::TweenFade(*_tweens, *_progressbarContainer->Group(), 0, duration / 2));
    }
    seq.SetTarget(this);
    return seq;
}

}  // namespace Tindrel::GameSystem
