#pragma once
// The video bonus's button: a tap goes to the bonus it belongs to (among its parents).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class VideoBonusCompleteLevelComponent;

class ButtonVideoBonusCompleteLevelComponent final : public BaseGameComponent,
                                                     public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    VideoBonusCompleteLevelComponent* _bonus = nullptr;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
