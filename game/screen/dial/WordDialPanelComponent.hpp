#pragma once
// The dial's input logic: which tiles are chosen and in what order, the word they spell, the
// connector line through them, and the submission of the word when the finger is lifted.
//
// A drag: a press on the dial (background or tile) starts it; entering a tile that is not chosen
// chooses it; entering the previously chosen tile steps back one tile; any other chosen tile is
// ignored; the release submits the word (even an empty one) through DialPanelComponent and resets
// the dial. The line follows the finger every frame while pressed.
//
// Typing (desktop): with no drag in progress, TypeLetter chooses the first free tile in spawn
// order carrying the letter (compared case-insensitively), TypeBackspace steps back, SubmitTyped
// submits as a release does and ClearTyped drops the word; a press on the dial drops a typed
// word before the drag starts. CancelInput drops either kind of word unsubmitted (a dialog
// opening over the screen).
//
// Each showing of the game screen respawns one tile per dial letter of the open level, in order.
#include "game/core/BaseGameComponent.hpp"
#include "framework/components/SpecialPools.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lantrove::GameSystem::Screens::Game::Data {
class CurrentGameData;
}
namespace Lantrove::GameSystem::Screens::Common {
class TutorialComponent;
}
namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {
class DialPanelComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

class LetterWordDialPanelComponent;
class ConnectorWordDialPanelComponent;
class WordDialPanelLayout;

class WordDialPanelComponent final : public BaseGameComponent,
                                     public ::Platform::Engine::IPointerDownHandler,
                                     public ::Platform::Engine::IPointerUpHandler {
public:
    using LetterPool = Tindrel::Components::SpecialComponentPool<LetterWordDialPanelComponent, char16_t>;
    using Vector3 = ::Platform::Engine::Vector3;

    // A tile's pointer events (the tile calls these).
    void LetterActivate(LetterWordDialPanelComponent& tile);
    void CompleteConnect();
    // On the dial's background (and forwarded by a tile pressed or released).
    void OnPointerDown(::Platform::Engine::PointerEventData& e) override;
    void OnPointerUp(::Platform::Engine::PointerEventData& e) override;

    // The world positions of the tiles that spell `word` (the first free tile in spawn order for
    // each character), or none when a character has no free tile or the word is empty.
    std::optional<std::vector<Vector3>> CalcPositionsForWord(std::u16string_view word) const;
    // Starts the tutorial trace over the first word still to be found on a tutorial level, or
    // stops it.
    void ResetTutorial();
    // Stops the tutorial pointer at once, then shuffles the tiles (see WordDialPanelLayout).
    ::Platform::Tween::Sequence AnimationShuffle();

    // Keyboard input. TypeLetter answers false (and changes nothing) when no free tile carries
    // the letter or a drag is in progress.
    bool TypeLetter(char16_t letter);
    // Steps back one typed tile; false when nothing is typed.
    bool TypeBackspace();
    // Submits the typed word as a release does; false when nothing is typed.
    bool SubmitTyped();
    // Drops the typed word (the preview is emptied); false when nothing is typed.
    bool ClearTyped();
    // Drops a drag in progress or a typed word without submitting it (the preview is emptied, the
    // line goes); false when there was neither. A release that follows is then ignored.
    bool CancelInput();

    bool IsPressed() const { return _pressed; }
    // Tiles were chosen by typing and not yet submitted or dropped.
    bool IsTyping() const { return _typing; }
    const std::u16string& CurrentWord() const { return _currentWord; }
    // Chosen tiles as indices into Letters(), in the order chosen.
    const std::vector<std::int32_t>& SelectedLetters() const { return _selectedLetters; }
    // The spawned tiles in spawn order: a tile's index is its place here.
    const std::vector<LetterWordDialPanelComponent*>& Letters() const;
    WordDialPanelLayout* Layout() const { return _layout; }
    ConnectorWordDialPanelComponent* Connector() const { return _connector; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    void Update() override;

private:
    int IndexOf(const LetterWordDialPanelComponent& tile) const;
    // Appends the tile to the word (sound, connector, preview).
    void Choose(int index, bool fromFinger);
    // Drops the last chosen tile (sound, connector, preview).
    void StepBack();
    // The line's points again from where the chosen tiles stand now, then the finger's when the
    // line runs on to it: after a layout change the line follows the tiles.
    void FollowTiles();
    Vector3 FingerWorld();
    // Clears the chosen tiles, the connector and the word; nothing is submitted.
    void ResetSelection();
    void PlayPointerDownSound();
    void StopTutorialFast();

    ConnectorWordDialPanelComponent* _connector = nullptr;
    DialPanelComponent* _dialPanel = nullptr;           // the façade above the dial
    Common::TutorialComponent* _tutorial = nullptr;     // the dial's tutorial pointer; may be null
    Data::CurrentGameData* _currentGameData = nullptr;  // the game screen's; may be null in a bare dial
    WordDialPanelLayout* _layout = nullptr;
    LetterPool* _pool = nullptr;
    std::vector<std::int32_t> _selectedLetters;
    std::vector<Vector3> _linePoints;  // FollowTiles' buffer, kept to spare an allocation a frame
    bool _temporaryPointAdded = false;
    bool _pressed = false;
    bool _typing = false;
    std::u16string _currentWord;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
