/*
 * Relays calls between the dial and the game controller and keeps no state of play beyond the
 * current word. ChangeWord and CompleteWord carry the player's input to the preview and the
 * controller; the animation methods go the other way and return a sequence for the caller to play
 * or chain. Construct looks up the partners once, and the methods check for the ones that may be
 * absent, falling back on Nothing where a sequence is due.
 */
#include "game/screen/dial/DialPanelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/IGameController.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/tween/TweenManager.hpp"

#include <utility>

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

namespace {

// The component the context binds (the game screen binds the preview and the flights, which
// sit elsewhere in its tree), else the one below this object.
template <class T>
T* FindBelowOrBound(::Platform::DI::Injector& in) {
    if (T* bound = in.TryGet<T>()) {
        return bound;
    }
    return Tindrel::Components::InjectFromChildren<T>(in);
}

}  // namespace

void DialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _gameController = Tindrel::Components::InjectFromParent<IGameController>(in);
    _wordDialPanel = Tindrel::Components::InjectFromChildren<Panel::WordDialPanelComponent>(in);
    _previewWord = FindBelowOrBound<Preview::PreviewWordComponent>(in);
    _lettersSpawner = FindBelowOrBound<TempLettersSpawner::TempLettersSpawnerDialPanelComponent>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

DialPanelComponent::Sequence DialPanelComponent::Nothing() const {
    // Without a tween manager the result is a default-constructed Sequence.
    return _tweens != nullptr ? Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens) : Sequence{};
}

void DialPanelComponent::ChangeWord(const std::u16string& word) {
    // Fired before _word changes: when CA becomes CAT, Word() still returns CA while the signal
    // goes out.
    FireLocalSignal(Tindrel::GameSystem::SomeGameActionSignal{});
    // Stored even when there is no preview, so Word() follows the dial either way.
    _word = word;
    if (_previewWord != nullptr) {
        _previewWord->ChangeWord(word);
    }
}

void DialPanelComponent::CompleteWord() {
    // SelectWord takes the preview by reference, so both partners must exist. The controller gets
    // the preview and not _word, so the final ChangeWord has to come before this call.
    if (_gameController != nullptr && _previewWord != nullptr) {
        _gameController->SelectWord(*_previewWord);
    }
}

DialPanelComponent::Sequence DialPanelComponent::AnimationShuffle() {
    return _wordDialPanel != nullptr ? _wordDialPanel->AnimationShuffle() : Nothing();
}

DialPanelComponent::Sequence DialPanelComponent::AnimationCorrect(std::function<void()> lightWord) {
    if (_previewWord == nullptr) {
        // The callback must not be lost with the preview, so it is appended to the empty sequence
        // and runs when that plays. An empty std::function is left out, since calling one throws.
        Sequence nothing = Nothing();
        if (lightWord) {
            nothing.AppendCallback(std::move(lightWord));
        }
        return nothing;
    }
    return _previewWord->AnimationCorrect(std::move(lightWord));
}

DialPanelComponent::Sequence DialPanelComponent::AnimationExtra(TempLettersSpawner::IExtraLettersTarget& extraBadge) {
    // The flight needs both the preview and the spawner; with either missing, extraBadge is not
    // used at all.
    if (_previewWord == nullptr || _lettersSpawner == nullptr) {
        return Nothing();
    }
    return _previewWord->AnimationExtra(*_lettersSpawner, extraBadge);
}

DialPanelComponent::Sequence DialPanelComponent::AnimationWarning() {
    return _previewWord != nullptr ? _previewWord->AnimationWarning() : Nothing();
}

DialPanelComponent::Sequence DialPanelComponent::AnimationExtraWarning() {
    return _previewWord != nullptr ? _previewWord->AnimationExtraWarning() : Nothing();
}

DialPanelComponent::Sequence DialPanelComponent::AnimationError() {
    return _previewWord != nullptr ? _previewWord->AnimationError() : Nothing();
}

DialPanelComponent::Sequence DialPanelComponent::AnimationMissingLetter() {
    return _previewWord != nullptr ? _previewWord->AnimationShake() : Nothing();
}

void DialPanelComponent::Shuffle() {
    // Only a request: nothing is animated here, as the movement of the tiles belongs to
    // AnimationShuffle.
    if (_gameController != nullptr) {
        _gameController->Shuffle();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
