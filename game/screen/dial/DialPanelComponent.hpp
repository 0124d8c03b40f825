#pragma once
// The dial as the game controller sees it: one façade over the letter dial, the preview word
// above it and the letter flights of extra words. The dial reports the word being spelled
// (ChangeWord) and its submission (CompleteWord, which hands the preview word to the
// controller); the controller asks for the shuffle and for the outcome animations of a judged
// word, which play on the preview.
//
// The preview and the spawner are found below this object or, when the screen places them
// elsewhere, as bound in the screen's context; without them the animations are empty sequences
// that still complete, and a submission reaches no one.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>
#include <string>

namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game {
class IGameController;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

namespace Panel {
class WordDialPanelComponent;
}
namespace Preview {
class PreviewWordComponent;
}
namespace TempLettersSpawner {
class IExtraLettersTarget;
class TempLettersSpawnerDialPanelComponent;
}  // namespace TempLettersSpawner

class DialPanelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;

    // The word on the dial changed (a tile chosen or stepped back, or the word dropped): fires
    // SomeGameActionSignal, then shows the word in the preview.
    void ChangeWord(const std::u16string& word);
    // The word was submitted: the game controller judges the preview word.
    void CompleteWord();
    // The dial's shuffle (the tutorial pointer stops at once); the controller acts when it ends.
    Sequence AnimationShuffle();

    // The outcomes of a judged word, played by the preview (see PreviewWordComponent).
    Sequence AnimationCorrect(std::function<void()> lightWord);
    Sequence AnimationExtra(TempLettersSpawner::IExtraLettersTarget& extraBadge);
    Sequence AnimationWarning();
    Sequence AnimationExtraWarning();
    Sequence AnimationError();
    // A typed letter the dial lacks: a short shake of the preview, nothing else.
    Sequence AnimationMissingLetter();
    // The keyboard's shuffle: asks the game controller, as the shuffle button does.
    void Shuffle();

    // The word last passed to ChangeWord (what the preview shows).
    const std::u16string& Word() const { return _word; }
    Panel::WordDialPanelComponent* WordDialPanel() const { return _wordDialPanel; }
    Preview::PreviewWordComponent* PreviewWord() const { return _previewWord; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    // An empty sequence that completes, for outcomes with no preview to play them.
    Sequence Nothing() const;

    IGameController* _gameController = nullptr;               // on the game screen, above; may be null
    Panel::WordDialPanelComponent* _wordDialPanel = nullptr;  // below this object
    Preview::PreviewWordComponent* _previewWord = nullptr;    // may be null
    TempLettersSpawner::TempLettersSpawnerDialPanelComponent* _lettersSpawner = nullptr;  // may be null
    ::Platform::Tween::TweenManager* _tweens = nullptr;                                   // the application's
    std::u16string _word;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
