/*
 * Joins a question to an action that runs at most once. The dialog's Init sets the question and
 * passes the action to the positive button, which keeps it until a click hides the dialog and runs
 * it. Each opening needs its own Init, as a click uses the stored action up.
 */
#include "game/dialogs/minor/ConfirmDialogController.hpp"

#include "game/theme/LocaleText.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Dialogs::Minor {

void PositiveButtonComponent::Construct(::Platform::DI::Injector& in) {
    _dialog = Tindrel::Components::InjectFromParent<BaseDialogController>(in);
}

PositiveButtonComponent& PositiveButtonComponent::Init(const std::string& textKey, std::function<void()> callback) {
    if (text != nullptr) {
        text->SetKey(textKey);
    }
    _callback = std::move(callback);
    return *this;
}

void PositiveButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    if (_dialog != nullptr && !_dialog->Shown()) {
        return;  // already closing: one answer per opening
    }
    // Taken before the dialog closes, so an action that opens the dialog again keeps its own.
    std::function<void()> callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _callback = {};
    if (_dialog != nullptr) {
        // Set before hiding, so that the hide animation can use the click's position.
        _dialog->SetFromTo(::Platform::Engine::Vector2{e.worldPosition.x, e.worldPosition.y});
        _dialog->AnimationHide();
    }
    // Runs once hiding has been requested, without waiting for the animation to end. It also runs
    // when the button has no dialog above it.
    if (callback) {
        callback();
    }
}

Tindrel::GameSystem::IDialogController& ConfirmDialogController::Init(const std::string& textKey,
                                                                      const std::string& positiveTextKey,
                                                                      std::function<void()> callback) {
    if (textContainer != nullptr) {
        textContainer->Set(textKey, std::nullopt);
    }
    if (positiveButton != nullptr) {
        positiveButton->Init(positiveTextKey, std::move(callback));
    } else {
        LOG_ERROR("confirm dialog '{}' has no positive button", Object().Name());
    }
    return *this;
}

}  // namespace Lantrove::GameSystem::Dialogs::Minor
