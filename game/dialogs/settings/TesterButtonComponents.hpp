#pragma once
// The tester's buttons of the settings dialog (present only in a test build): two more hints;
// every stored record deleted and a fresh player started; the player record restored from a
// fixed sample of the short form (the cloud save's layout).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

class CheatAddHintsComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

class CheatDeleteAllComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

class CheatRestoreFromShortDataComponent final : public BaseGameComponent,
                                                 public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

}  // namespace Lantrove::GameSystem::Dialogs::Settings
