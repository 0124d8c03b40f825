#pragma once
// The completion dialogs' keys: once the buttons have appeared, Enter plays on (the play button;
// home when play is hidden, after the last pack), so a player who finished the level at the
// keyboard goes on without the mouse. While the keyboard's focus ring shows, Enter belongs to
// the focused button, and a dialog shown over this one (the gift) keeps its keys; one under it
// (the settings under the message dialog) does not. The simple message dialog uses it too, with
// its OK button as `play` and no `home`.
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Platform::Engine
namespace Tindrel::GameSystem {
class DialogsController;
class FocusNavigatorComponent;
}  // namespace Tindrel::GameSystem

namespace Lantrove::GameSystem {
class BaseDialogController;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class KeyboardButtonsCompleteLevelComponent final : public BaseGameComponent {
public:
    // Scene parts: the button objects (their child "Image" takes the click).
    ::Platform::Engine::GameObject* play = nullptr;
    ::Platform::Engine::GameObject* home = nullptr;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Update() override;

private:
    // Whether a dialog drawn over this one is shown (the gift over a completion dialog): it
    // keeps the keys then.
    bool CoveredByAnotherDialog() const;

    BaseDialogController* _dialog = nullptr;                             // the dialog above
    ::Platform::Engine::CanvasGroup* _group = nullptr;                   // the buttons' opacity
    Tindrel::GameSystem::FocusNavigatorComponent* _navigator = nullptr;  // optional
    Tindrel::GameSystem::DialogsController* _dialogs = nullptr;          // optional
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
