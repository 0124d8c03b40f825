/*
 * Turns pointer events on a button's image into tint, scale and sound, and hands accepted clicks
 * to the parent object. The handlers share three flags: _enable gates the visual feedback and the
 * click, _pressed spans a press, and _hovered decides which look a release returns to. Keyboard
 * activation builds a pointer event of its own and goes through the same OnPointerClick, so both
 * routes obey the same checks.
 */
#include "game/system/ClickComponent.hpp"

#include "framework/screens/ScreenSounds.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/engine/Application.hpp"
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

void ClickComponent::FirstInitialisation() {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    Sounds::Preload(sound, _pointerDownSound);
    Sounds::Preload(sound, _pointerUpSound);
}

void ClickComponent::TintTo(::Platform::Engine::Color color) {
    if (_image != nullptr && _tweens != nullptr) {
        ::Platform::Tween::TweenColor(*_tweens, *_image, color, TintDuration);
    }
}

void ClickComponent::ScaleTo(float scale) {
    ::Platform::Engine::GameObject* parent = Object().Parent();
    // Returning here leaves _targetScale untouched, so OnDisabled does not reset the parent of a
    // button that never scaled.
    if (!_pressScale || parent == nullptr || _tweens == nullptr) {
        return;
    }
    auto& rect = parent->Transform();
    // Stopped before the comparison below, so that an older tween cannot carry the parent away
    // from a scale it already has.
    _scaleTween.Kill();
    _targetScale = scale;
    if (rect.LocalScale().x == scale) {
        return;
    }
    // Only shrinking uses OutQuad; growing to the hover scale or back to 1 uses OutBack, which
    // overshoots slightly before settling.
    _scaleTween = ::Platform::Tween::TweenScale(*_tweens, rect, scale, Tindrel::UI::Motion::FeedbackDuration)
                          .SetEase(scale < 1 ? ::Platform::Tween::Ease::OutQuad : ::Platform::Tween::Ease::OutBack);
}

void ClickComponent::OnPointerDown(::Platform::Engine::PointerEventData& /*e*/) {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    // The button's own clip wins over the default one. The sound does not depend on _enable, so a
    // disabled button that still receives pointer events is heard but shows no press.
    if (!_pointerDownSound.empty() || !_useDefaultSounds) {
        Sounds::Play(sound, _pointerDownSound);
    } else {
        Sounds::PlayDefaultPointerDown(sound);
    }
    if (_enable) {
        TintTo(_pressedColor);
        ScaleTo(Tindrel::UI::Motion::PressScale);
        _pressed = true;
    }
}

void ClickComponent::OnPointerUp(::Platform::Engine::PointerEventData& /*e*/) {
    if (_enable || _pressed) {
        // A mouse released over the button falls back to the hover look; a release after the
        // pointer has left goes to rest.
        TintTo(_hovered && _enable ? _hoverColor : _unpressedColor);
        ScaleTo(_hovered && _enable ? Tindrel::UI::Motion::HoverScale : 1.0f);
        _pressed = false;
    }
}

void ClickComponent::OnPointerEnter(::Platform::Engine::PointerEventData& e) {
    _hovered = true;
    // A finger or a held button dragging across is no hover.
    if (_enable && !_pressed && !e.pressed) {
        TintTo(_hoverColor);
        ScaleTo(Tindrel::UI::Motion::HoverScale);
    }
}

void ClickComponent::OnPointerExit(::Platform::Engine::PointerEventData& e) {
    // Cleared before the call below, so that OnPointerUp picks the resting tint and scale. Leaving
    // also ends the press.
    _hovered = false;
    OnPointerUp(e);
}

void ClickComponent::OnDisabled() {
    _hovered = false;
    _pressed = false;
    if (_image != nullptr) {
        if (_tweens != nullptr) {
            // A tint still running would overwrite the colour set below.
            _tweens->Kill(_image);
        }
        _image->SetColor(_unpressedColor);
    }
    // A button switched off mid-press or under the mouse comes back at rest.
    if (_targetScale != 1.0f || _scaleTween.IsActive()) {
        // While the button eases back from a press the target is already 1, which is why a running
        // tween also leads here. It is killed first so that it cannot move the scale after the
        // reset.
        _scaleTween.Kill();
        _targetScale = 1.0f;
        if (auto* parent = Object().Parent()) {
            parent->Transform().SetLocalScale({1, 1, 1});
        }
    }
}

// Needs the image to be a raycast target, so SetInteractable(false) takes the button out of
// keyboard focus as well.
bool ClickComponent::CanFocus() const {
    return _enable && _image != nullptr && _image->RaycastTarget() && IsActiveAndEnabled() &&
           ::Platform::Engine::FindHandler<::Platform::Engine::IPointerClickHandler>(&Object()) != nullptr;
}

::Platform::Engine::GameObject* ClickComponent::OwnFocusRing() const {
    // The ring is a sibling of this object: only the direct children of the button are searched,
    // and the first match is used.
    const ::Platform::Engine::GameObject* button = Object().Parent();
    if (button == nullptr) {
        return nullptr;
    }
    for (const auto& child : button->Children()) {
        if (child->Name() == "FocusRing") {
            return child.get();
        }
    }
    return nullptr;
}

void ClickComponent::SetFocused(bool focused) {
    if (auto* ring = OwnFocusRing(); ring != nullptr && ring->ActiveSelf() != focused) {
        ring->SetActive(focused);
    }
}

void ClickComponent::Activate() {
    // A click at the button's centre, as a tap there would make: openers read the point.
    ::Platform::Engine::PointerEventData e;
    const auto centre = Object().Transform().WorldBounds().Center();
    e.worldPosition = centre;
    e.pressWorldPosition = centre;
    e.position = App().MainCamera().WorldToScreen(centre);
    e.pressPosition = e.position;
    e.pointerPress = &Object();
    e.rawPointerPress = &Object();
    e.eligibleForClick = true;
    // OnPointerClick drops a click while a press is held, so a press in progress is ended first.
    _pressed = false;
    OnPointerClick(e);
}

void ClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    // A normal click arrives after OnPointerUp has cleared _pressed. Rejected clicks send no
    // analytics event, play no sound and do not reach the parent.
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

// Leaves the raycast target alone, unlike SetInteractable: pointer events keep arriving and
// _hovered stays current, but clicks stop in OnPointerClick.
void ClickComponent::SetEnable(bool value) {
    _enable = value;
    _pressed = false;
    TintTo(_unpressedColor);
    if (!value) {
        ScaleTo(1.0f);
    }
}

}  // namespace Lantrove::GameSystem
