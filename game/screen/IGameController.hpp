#pragma once
// The game controller as the game screen's components see it: the controller (game/level)
// holds the components, so what they ask of it goes through this interface, which it
// implements. The components find it among their parents, on the game screen's object.
namespace Lantrove::GameSystem::Screens::Game {

namespace Components::DialPanel::Preview {
class PreviewWordComponent;
}

class IGameController {
public:
    virtual ~IGameController() = default;
    // Judges the word the player spelled (the preview word's current text); the dial calls it
    // when the finger is lifted or Enter is pressed.
    virtual void SelectWord(Components::DialPanel::Preview::PreviewWordComponent& word) = 0;
    // Reveals one letter, spending a hint (the hint button with hints; the video hint after its
    // reward).
    virtual void Hint() = 0;
    // Shuffles the dial's letters.
    virtual void Shuffle() = 0;
    // The tester's button: saves the level and runs the completion check.
    virtual void DebugCheat() = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game
