/*
 * Turns the frame's keyboard input into calls on the dial, from two frame hooks that live while
 * the component is enabled. The first hook reads the keys before the update phase; the second runs
 * after the routines and just drops a word in progress if something has come over the screen.
 * Letters, Backspace and Enter go to the letter dial, while Space and the shake for a missing
 * letter go through the façade.
 */
#include "game/screen/dial/TypingWordDialPanelComponent.hpp"

#include "framework/screens/DialogsController.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/content/Utf16.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/EventSystem.hpp"
#include "platform/engine/Input.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

using ::Platform::Engine::Key;

void TypingWordDialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _dialPanel = Tindrel::Components::InjectFromSibling<DialPanelComponent>(in);
    _dialogs = in.TryGet<Tindrel::GameSystem::DialogsController>();
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
}

void TypingWordDialPanelComponent::Reinitialise() {
    // A repeated call must not leave the earlier hooks registered, or every key would act twice:
    // one typed A would take two A tiles.
    RemoveHooks();
    _hook = App().AddFrameHook(::Platform::Engine::FramePhase::BeforeUpdate,
                               [this](const ::Platform::Engine::Time&) { OnFrame(); });
    _afterRoutinesHook = App().AddFrameHook(::Platform::Engine::FramePhase::AfterRoutines,
                                            [this](const ::Platform::Engine::Time&) { CancelWhenBlocked(); });
}

void TypingWordDialPanelComponent::OnDisabled() { RemoveHooks(); }

// The hooks capture this, so they must not outlive the component.
void TypingWordDialPanelComponent::OnDestroy() { RemoveHooks(); }

void TypingWordDialPanelComponent::RemoveHooks() {
    for (auto* hook : {&_hook, &_afterRoutinesHook}) {
        // Zero means not registered, which lets disabling and destruction both call this in turn.
        if (*hook != 0) {
            App().RemoveFrameHook(*hook);
            *hook = 0;
        }
    }
}

void TypingWordDialPanelComponent::CancelWhenBlocked() {
    Panel::WordDialPanelComponent* dial = _dialPanel != nullptr ? _dialPanel->WordDialPanel() : nullptr;
    if (dial != nullptr && Blocked()) {
        // Does nothing when no word is in progress, so calling it on every blocked frame doesn't
        // keep resetting the preview.
        dial->CancelInput();
    }
}

bool TypingWordDialPanelComponent::Blocked() const {
    if (_adsSplash != nullptr && _adsSplash->IsShowing()) {
        return true;
    }
    return _dialogs != nullptr && _dialogs->AnyShown();
}

void TypingWordDialPanelComponent::OnFrame() {
    Panel::WordDialPanelComponent* dial = _dialPanel != nullptr ? _dialPanel->WordDialPanel() : nullptr;
    if (dial == nullptr) {
        return;
    }
    if (Blocked()) {
        dial->CancelInput();
        return;
    }
    ::Platform::Engine::Input& input = App().GetInput();
    // A finger or mouse button down owns the dial: the typed word goes, the keys wait.
    if (dial->IsPressed() || App().Events().Pointer().pressed) {
        // Affects a typed word alone; a word being dragged stays as it is.
        dial->ClearTyped();
        return;
    }
    for (char16_t c : Text::ToUtf16(input.InputString())) {
        // Space and control characters come as keys; surrogates are no dial letters.
        if (c <= u' ' || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFD) {
            continue;
        }
        // False here means no free tile carries the letter. With a single A on the dial, a second
        // typed A shakes the preview as well.
        if (!dial->TypeLetter(c)) {
            _dialPanel->AnimationMissingLetter();
        }
    }
    if (input.GetKeyDown(Key::Backspace)) {
        dial->TypeBackspace();
    }
    // Handled after the letters, so a letter and Enter arriving in one frame submit the word with
    // that letter in it.
    if (input.GetKeyDown(Key::Enter)) {
        dial->SubmitTyped();
    }
    if (input.GetKeyDown(Key::Space) && !dial->IsTyping()) {
        _dialPanel->Shuffle();
    }
    // The typing test stands first so that Escape is taken from the back button just when there is
    // a word to drop.
    if (dial->IsTyping() && input.UseKeyDown(Key::Escape)) {
        dial->ClearTyped();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
