#pragma once
// The select-level screen's controller (the screen itself is built by SelectLevelScreenBuilder:
// the tabs, the pack list and the daily calendar, each with its own components). While the
// player has never chosen a language, the language dialog opens once the switch to the screen
// has ended (opened during the reveal, it would fade in with the screen showing through it).
#include "game/system/BaseScreenController.hpp"
#include "game/system/ISelectLevelScreen.hpp"

namespace Lantrove::GameSystem {
class DialogsOpenerComponent;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class SelectLevelController final : public BaseScreenController, public ISelectLevelScreen {
public:
    Tindrel::GameSystem::IScreenController& Screen() override { return *this; }
    void OnShown() override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    DialogsOpenerComponent* _dialogs = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
