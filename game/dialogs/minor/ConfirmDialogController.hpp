#pragma once
// The confirm dialog: a localised question and a positive button that runs the caller's action
// (and closes the dialog); the negative answer is its close button, the shade or the back key.
#include "game/core/BaseGameComponent.hpp"
#include "game/system/BaseDialogController.hpp"
#include "game/system/IConfirmDialog.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <functional>
#include <string>

namespace Lantrove::Localization {
class LocaleText;
}

namespace Lantrove::GameSystem::Dialogs::Minor {

class PositiveButtonComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    PositiveButtonComponent& Init(const std::string& textKey, std::function<void()> callback);
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

    Localization::LocaleText* text = nullptr;  // the button's label (scene part)

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    std::function<void()> _callback;
    BaseDialogController* _dialog = nullptr;  // among the parents
};

class ConfirmDialogController final : public BaseDialogController, public IConfirmDialog {
public:
    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    Tindrel::GameSystem::IDialogController& Init(const std::string& textKey, const std::string& positiveTextKey,
                                                 std::function<void()> callback) override;

    Localization::LocaleText* textContainer = nullptr;  // the question (scene part)
    PositiveButtonComponent* positiveButton = nullptr;  // among the children (scene part)
};

}  // namespace Lantrove::GameSystem::Dialogs::Minor
