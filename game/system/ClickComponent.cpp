#include "game/system/ClickComponent.hpp"

#include "framework/screens/ScreenSounds.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/engine/EventSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem {

namespace Sounds = Tindrel::GameSystem::Sounds;

void ClickComponent::Construct(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void ClickComponent::TintTo(::Platform::Engine::Color color) {
    if (_image != nullptr && _tweens != nullptr) {
        ::Platform::Tween::TweenColor(*_tweens, *_image, color, TintDuration);
    }
}

void ClickComponent::OnPointerDown(::Platform::Engine::PointerEventData& /*e*/) {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    if (!_pointerDownSound.empty() || !_useDefaultSounds) {
        Sounds::Play(sound, _pointerDownSound);
    } else {
        Sounds::PlayDefaultPointerDown(sound);
    }
    if (_enable) {
        TintTo(_pressedColor);
        _pressed = true;
    }
}

void ClickComponent::OnPointerUp(::Platform::Engine::PointerEventData& /*e*/) {
    if (_enable || _pressed) {
        TintTo(_unpressedColor);
        _pressed = false;
    }
}

void ClickComponent::OnPointerExit(::Platform::Engine::PointerEventData& e) { OnPointerUp(e); }

void ClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    if (!_enable || _pressed) {
        return;
    }
    if (!_eventName.empty()) {
        Helpers::MetricaHelper::Event(_eventName);
    }
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    if (!_pointerUpSound.empty()) {
        Sounds::Play(sound, _pointerUpSound);
    } else if (_useDefaultSounds) {
        Sounds::PlayDefaultPointerUp(sound);
    }
    ::Platform::Engine::EventSystem::PassClickToParent(Object(), e);
}

void ClickComponent::SetInteractable(bool value) {
    if (_image != nullptr && _image->RaycastTarget() != value) {
        _image->SetRaycastTarget(value);
        _pressed = false;
        TintTo(_unpressedColor);
    }
}

void ClickComponent::SetEnable(bool value) {
    _enable = value;
    _pressed = false;
    TintTo(_unpressedColor);
}

}  // namespace Lantrove::GameSystem
