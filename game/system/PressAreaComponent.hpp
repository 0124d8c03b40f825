#pragma once
// A larger press area for one button: pointer events on this object's graphic go to the
// button's press feedback (its ClickComponent), so a row that looks like one button (a
// settings row: a card with a round control and its label) presses its control wherever it is
// tapped, and the control shows the press. The control keeps its own presses and the focus.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem {

class ClickComponent;

class PressAreaComponent final : public BaseGameComponent,
                                 public ::Platform::Engine::IPointerDownHandler,
                                 public ::Platform::Engine::IPointerUpHandler,
                                 public ::Platform::Engine::IPointerEnterHandler,
                                 public ::Platform::Engine::IPointerExitHandler,
                                 public ::Platform::Engine::IPointerClickHandler {
public:
    // `target` (not owned) is the button's press overlay, built in the same dialog, which
    // outlives this object's use: both go with the dialog.
    explicit PressAreaComponent(ClickComponent& target) : _target(&target) {}

    void OnPointerDown(::Platform::Engine::PointerEventData& e) override;
    void OnPointerUp(::Platform::Engine::PointerEventData& e) override;
    void OnPointerEnter(::Platform::Engine::PointerEventData& e) override;
    void OnPointerExit(::Platform::Engine::PointerEventData& e) override;
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

private:
    ClickComponent* _target;
};

}  // namespace Lantrove::GameSystem
