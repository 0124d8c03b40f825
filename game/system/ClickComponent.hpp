#pragma once
// The press feedback of every button, on the button's image: a dark tint while pressed (a
// lighter one while the mouse hovers), the button (this object's parent) eased to the design's
// press scale while pressed and to its hover scale while the mouse is over it, the pointer
// sounds, an optional analytics event, and the click passed on to the parent object, where the
// button's behaviour sits. It is also what the keyboard focuses: Enter or Space on a focused
// button clicks it at its centre.
#include "framework/focus/IFocusable.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class Image;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {

class ClickComponent final : public BaseGameComponent,
                             public ::Platform::Engine::IPointerDownHandler,
                             public ::Platform::Engine::IPointerUpHandler,
                             public ::Platform::Engine::IPointerEnterHandler,
                             public ::Platform::Engine::IPointerExitHandler,
                             public ::Platform::Engine::IPointerClickHandler,
                             public Tindrel::GameSystem::IFocusable {
public:
    static constexpr float TintDuration = 0.1f;

    void OnPointerDown(::Platform::Engine::PointerEventData& e) override;
    void OnPointerUp(::Platform::Engine::PointerEventData& e) override;
    void OnPointerEnter(::Platform::Engine::PointerEventData& e) override;
    void OnPointerExit(::Platform::Engine::PointerEventData& e) override;
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

    void SetInteractable(bool value);
    void SetEnable(bool value);
    bool Pressed() const { return _pressed; }
    bool Hovered() const { return _hovered; }

    ::Platform::Engine::GameObject& FocusTarget() override { return Object(); }
    bool CanFocus() const override;
    void Activate() override;
    // A button built with a ring of its own (an inactive child "FocusRing" of the button, this
    // object's parent) shows that ring while focused.
    void SetFocused(bool focused) override;
    bool DrawsOwnFocusRing() const override { return OwnFocusRing() != nullptr; }

    ::Platform::Engine::Color _pressedColor{0, 0, 0, 0.2f};
    ::Platform::Engine::Color _unpressedColor{0, 0, 0, 0};
    // Under a mouse that is not pressing: a hint of the pressed tint.
    ::Platform::Engine::Color _hoverColor{0, 0, 0, 0.12f};
    bool _useDefaultSounds = true;
    // Whether the parent (the button) scales on press and hover.
    bool _pressScale = true;
    std::string _pointerDownSound;
    std::string _pointerUpSound;
    std::string _eventName;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    // Loads the button's own sounds, if it has any, before its first press.
    void FirstInitialisation() override;
    // A button switched off (its screen hidden under the pointer) comes back unlit: no exit
    // event will come for the hover or press it had.
    void OnDisabled() override;

private:
    void TintTo(::Platform::Engine::Color color);
    ::Platform::Engine::GameObject* OwnFocusRing() const;
    void ScaleTo(float scale);

    ::Platform::Engine::Image* _image = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    bool _pressed = false;
    bool _hovered = false;
    ::Platform::Tween::Tween _scaleTween;
    float _targetScale = 1;  // the scale last asked of the parent
    bool _enable = true;
};

}  // namespace Lantrove::GameSystem
