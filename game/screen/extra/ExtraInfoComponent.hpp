#pragma once
// The extra meter's info control: a click explains extra words in the simple dialog, opened
// from the control's own rectangle.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem {
class DialogsOpenerComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class ExtraInfoComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    static constexpr const char* TextKey = "DIALOG.INFO_EXTRA_WORD.TEXT";

    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    DialogsOpenerComponent* _dialogs = nullptr;  // the scene's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
