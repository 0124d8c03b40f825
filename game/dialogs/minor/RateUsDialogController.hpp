#pragma once
// The rate-us dialog: a question with two buttons, the store (never asked again) and not now
// (asked again after 48 hours). Closed by its buttons, its close controls or the back key.
#include "game/core/BaseGameComponent.hpp"
#include "game/system/BaseDialogController.hpp"
#include "game/system/IRateUsDialog.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <string>

namespace Lantrove::GameSystem {
struct DeviceHooks;
}

namespace Lantrove::GameSystem::Dialogs::Minor {

class RateUsDialogController final : public BaseDialogController, public IRateUsDialog {
public:
    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
};

// The store button: the question is never asked again (saved at once, so that a game closed
// right after does not ask again) and the game's store page opens.
class StoreRateUsButtonComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

    std::string storeUrl;  // scene setting: the game's page in the store

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    const DeviceHooks* _device = nullptr;
};

// The not-now button: the question comes back in 48 hours.
class NoRateUsButtonComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

}  // namespace Lantrove::GameSystem::Dialogs::Minor
