#pragma once
// A tester's control (on a button's object, under its ClickComponent): clears the calendar
// progress of the player record and saves.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

class DebugResetCalendarProgressComponent final : public BaseGameComponent,
                                                  public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
