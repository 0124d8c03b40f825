#pragma once
// The dial as the game controller sees it: one façade over the letter dial, the preview word
// above it and the letter flights of extra words. The dial reports the word being spelled
// (ChangeWord) and its submission (CompleteWord); the controller asks for the shuffle and for
// the outcome animations of a judged word.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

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

class DialPanelComponent final : public BaseGameComponent {
public:
    // The word on the dial changed (a tile chosen or stepped back, or the word dropped): fires
    // SomeGameActionSignal, then shows the word in the preview.
    void ChangeWord(const std::u16string& word);
    // The word was submitted: the game controller judges the preview word.
    void CompleteWord();
    // The dial's shuffle (the tutorial pointer stops at once); the controller acts when it ends.
    ::Platform::Tween::Sequence AnimationShuffle();
    // A typed letter the dial lacks: a short shake of the preview, nothing else.
    ::Platform::Tween::Tween AnimationMissingLetter();
    // The keyboard's shuffle: asks the game controller, as the shuffle button does.
    void Shuffle();

    // The word last passed to ChangeWord (what the preview shows).
    const std::u16string& Word() const { return _word; }
    Panel::WordDialPanelComponent* WordDialPanel() const { return _wordDialPanel; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    IGameController* _gameController = nullptr;               // on the game screen, above; may be null
    Panel::WordDialPanelComponent* _wordDialPanel = nullptr;  // below this object
    ::Platform::Tween::TweenManager* _tweens = nullptr;       // the application's
    std::u16string _word;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
