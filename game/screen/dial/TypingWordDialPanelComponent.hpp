#pragma once
// Typing on the dial with a keyboard (desktop): while no finger or mouse button is down and no
// dialog is over the screen, each typed letter chooses the first free tile that carries it
// (compared case-insensitively: see LetterCase.hpp) and a letter the dial lacks shakes the
// preview; Backspace steps back one letter, Enter submits the word as a release does, Space
// shuffles (when no word is typed), and Escape drops a typed word, taking the key from the back
// button; with no word typed Escape keeps its back meaning. A mouse press drops a typed word.
//
// It reads the frame's keys in a frame hook that runs before the components update, so it acts
// on Escape before the back button looks at it.
//
// When a dialog or an ad comes over the screen, the word in progress, typed or dragged, is dropped
// unsubmitted in the same frame (a second hook after the routines, where dialogs open): nothing
// half-typed waits under the dialog, keys and a release under it judge nothing, and no line is
// left over the tiles while the dialog's animation moves the screen.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Application.hpp"

namespace Tindrel::GameSystem {
class DialogsController;
class IAdsSplashController;
}  // namespace Tindrel::GameSystem

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

class DialPanelComponent;

class TypingWordDialPanelComponent final : public BaseGameComponent {
protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void OnDisabled() override;
    void OnDestroy() override;

private:
    void OnFrame();
    void CancelWhenBlocked();
    void RemoveHooks();
    bool Blocked() const;

    DialPanelComponent* _dialPanel = nullptr;                         // on the own object
    Tindrel::GameSystem::DialogsController* _dialogs = nullptr;       // may be null
    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;  // may be null
    ::Platform::Engine::Application::HookId _hook = 0;
    ::Platform::Engine::Application::HookId _afterRoutinesHook = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
