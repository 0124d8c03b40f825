/*
 * Keeps the word being spelled on the dial, whether dragged with a finger or typed. The chosen
 * tiles are held as indices into the pool's list, with the word's letters in a parallel string,
 * and both input ways add and remove letters through the same two steps, which also update the
 * tile's look, the preview and the line. The flags for pressing and typing exclude each other: a
 * press drops a typed word, and typing is refused during a press. A submission or a cancel ends in
 * one common reset. With no word in progress, the tutorial path is worked out from the current
 * tile positions.
 */
#include "game/screen/dial/WordDialPanelComponent.hpp"

#include "framework/sound/BaseSoundManager.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/LetterCase.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelLayout.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/EventSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

namespace {
// A reserve to avoid reallocation, not a limit: longer words still fit. The line's buffer gets one
// more place, 8 in all, for the finger point.
constexpr std::size_t SelectedCapacity = 7;
// Letters() returns a reference, so the case without a pool needs an empty list that outlives the
// call.
const std::vector<LetterWordDialPanelComponent*> NoLetters;
}  // namespace

void WordDialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _connector = in.TryGet<ConnectorWordDialPanelComponent>();
    _layout = in.TryGet<WordDialPanelLayout>();
    _pool = in.TryGet<LetterPool>();
    _tutorial = in.TryGet<Common::TutorialComponent>();
    _dialPanel = Tindrel::Components::InjectFromParent<DialPanelComponent>(in);
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    _selectedLetters.reserve(SelectedCapacity);
    _linePoints.reserve(SelectedCapacity + 1);
}

void WordDialPanelComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::SomeGameActionSignal>([this] { ResetTutorial(); });
    // The trace follows the tiles when an enclosing layout resizes the dial after it was started
    // (a screen laid out in the frames after it became active).
    if (_layout != nullptr) {
        _layout->SetRebuiltListener([this] {
            if (!IsActiveAndEnabled()) {
                return;
            }
            if (_pressed || _typing) {
                FollowTiles();  // in the same frame as the tiles moved
            } else {
                ResetTutorial();
            }
        });
    }
}

void WordDialPanelComponent::Reinitialise() {
    if (_pool != nullptr) {
        _pool->DespawnAll();
        const auto* level = _currentGameData != nullptr ? _currentGameData->LevelPresetData() : nullptr;
        if (level != nullptr) {
            for (char16_t letter : level->Letters) {
                _pool->Spawn(letter);
            }
        }
    }
    // The indices refer to the tiles that were just despawned, so they must not survive the new
    // set of letters.
    _selectedLetters.clear();
    _pressed = false;
    _typing = false;
    _temporaryPointAdded = false;
    _currentWord.clear();
    if (_connector != nullptr) {
        _connector->ResetPoints();
    }
    // The tiles stand where the layout puts them before the tutorial reads their positions; a
    // rectangle that an enclosing layout sizes only in this frame's layout phase is caught by
    // the second look on the next frame.
    if (_layout != nullptr) {
        _layout->RebuildLayout();
    }
    ResetTutorial();
    RunInUpdate([this] { ResetTutorial(); });
}

const std::vector<LetterWordDialPanelComponent*>& WordDialPanelComponent::Letters() const {
    return _pool != nullptr ? _pool->SpawnedItems() : NoLetters;
}

// Gives the tile's place in the pool's list, the form in which the selection stores it, or -1 for
// a tile that is not in the list.
int WordDialPanelComponent::IndexOf(const LetterWordDialPanelComponent& tile) const {
    const auto& letters = Letters();
    auto it = std::find(letters.begin(), letters.end(), &tile);
    return it == letters.end() ? -1 : static_cast<int>(it - letters.begin());
}

void WordDialPanelComponent::OnPointerDown(::Platform::Engine::PointerEventData& /*e*/) {
    // A press takes over from the keyboard: the typed word is dropped, not submitted.
    if (_typing) {
        ClearTyped();
    }
    _pressed = true;
}

void WordDialPanelComponent::OnPointerUp(::Platform::Engine::PointerEventData& /*e*/) { CompleteConnect(); }

void WordDialPanelComponent::Update() {
    if ((!_pressed && !_typing) || _connector == nullptr) {
        return;
    }
    // From the tiles every frame: they move under the line when the window is resized or the
    // screen is scaled (a dialog opening over it), and the finger point follows the pointer.
    _temporaryPointAdded = _pressed;
    FollowTiles();
}

WordDialPanelComponent::Vector3 WordDialPanelComponent::FingerWorld() {
    const ::Platform::Engine::Vector2 screen = App().Events().Pointer().position;
    // The camera supplies x and y; z comes from the dial itself, so the finger point lies in the
    // dial's plane.
    return {App().MainCamera().ScreenToWorld(screen), Transform().Position().z};
}

void WordDialPanelComponent::FollowTiles() {
    if (_connector == nullptr) {
        return;
    }
    // The points are rebuilt from the indices each time instead of being moved one by one. Tiles
    // 2, 0 and 4 chosen under a finger give four points: the three tile centres in that order,
    // then the finger.
    const auto& letters = Letters();
    _linePoints.clear();
    for (int index : _selectedLetters) {
        if (index >= 0 && static_cast<std::size_t>(index) < letters.size()) {
            _linePoints.push_back(letters[static_cast<std::size_t>(index)]->Transform().Position());
        }
    }
    if (_pressed && _temporaryPointAdded) {
        _linePoints.push_back(FingerWorld());
    }
    _connector->SetPoints(_linePoints);
}

// Called for a tile the finger has pressed or entered. The dial must already have seen the press,
// since without _pressed the call is ignored.
void WordDialPanelComponent::LetterActivate(LetterWordDialPanelComponent& tile) {
    if (!_pressed) {
        return;
    }
    StopTutorialFast();
    const int index = IndexOf(tile);
    if (index < 0) {
        return;
    }
    if (std::find(_selectedLetters.begin(), _selectedLetters.end(), index) == _selectedLetters.end()) {
        Choose(index, true);
        return;
    }
    // Back onto the previous tile: one step back. Any other chosen tile is passed over.
    const std::size_t count = _selectedLetters.size();
    // With 3, 1, 4 chosen, entering 1 removes 4 and leaves 3, 1. Entering 3, or 4 again, changes
    // nothing.
    if (count >= 2 && _selectedLetters[count - 2] == index) {
        StepBack();
    }
}

// The index must be valid and not yet chosen; both callers check this first. One index and one
// letter are added together, which lets StepBack remove one of each.
void WordDialPanelComponent::Choose(int index, bool fromFinger) {
    LetterWordDialPanelComponent* tile = Letters()[static_cast<std::size_t>(index)];
    _selectedLetters.push_back(index);
    _currentWord.push_back(tile->Letter());
    tile->SetChosen(true);
    if (_dialPanel != nullptr) {
        _dialPanel->ChangeWord(_currentWord);
    }
    if (_connector != nullptr) {
        const Vector3 position = tile->Transform().Position();
        // While dragging, the last point is the finger's, so the tile takes its place: A, finger
        // becomes A, B, and the next Update adds the finger again. A typed letter has no finger
        // point to replace and is appended.
        _connector->ChangeLastOrAddPoint(fromFinger && _temporaryPointAdded, position);
    }
    _temporaryPointAdded = false;
    PlayPointerDownSound();
}

// Undoes the latest Choose, for the finger's way back and for Backspace alike.
void WordDialPanelComponent::StepBack() {
    if (_selectedLetters.empty()) {
        return;
    }
    const int index = _selectedLetters.back();
    _selectedLetters.pop_back();
    if (!_currentWord.empty()) {
        _currentWord.pop_back();
    }
    const auto& letters = Letters();
    if (index >= 0 && static_cast<std::size_t>(index) < letters.size()) {
        letters[static_cast<std::size_t>(index)]->SetChosen(false);
    }
    if (_dialPanel != nullptr) {
        _dialPanel->ChangeWord(_currentWord);
    }
    if (_connector != nullptr) {
        // The finger point, when there is one, stays last.
        if (_temporaryPointAdded) {
            // From A, B, finger this drops B and leaves A, finger; removing the last point would
            // cut the finger off instead.
            _connector->RemoveBeforeLastPoint();
        } else {
            _connector->RemoveLastPoint();
        }
    }
    PlayPointerDownSound();
}

// Submission comes before the reset, so the word and the chosen tiles are still in place while it
// is judged. No empty word is sent to the preview afterwards, because the outcome animations play
// on the word it shows.
void WordDialPanelComponent::CompleteConnect() {
    if (!_pressed) {
        return;
    }
    if (_dialPanel != nullptr) {
        _dialPanel->CompleteWord();
    }
    ResetSelection();
}

// Ends any input without telling the façade: the cancelling callers then send the empty word
// themselves, the submitting ones don't. The tiles are released first, while their indices are
// still known.
void WordDialPanelComponent::ResetSelection() {
    for (int index : _selectedLetters) {
        const auto& letters = Letters();
        if (index >= 0 && static_cast<std::size_t>(index) < letters.size()) {
            letters[static_cast<std::size_t>(index)]->SetChosen(false);
        }
    }
    _temporaryPointAdded = false;
    _pressed = false;
    _typing = false;
    _selectedLetters.clear();
    if (_connector != nullptr) {
        _connector->ResetPoints();
    }
    _currentWord.clear();
}

// Takes the first unchosen tile in list order whose folded letter matches. On a dial of A, B, A,
// typing "a" twice chooses tile 0 and then tile 2; a third "a" returns false.
bool WordDialPanelComponent::TypeLetter(char16_t letter) {
    if (_pressed) {
        return false;
    }
    const char16_t wanted = FoldLetter(letter);
    const auto& letters = Letters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int index = static_cast<int>(i);
        if (FoldLetter(letters[i]->Letter()) != wanted ||
            std::find(_selectedLetters.begin(), _selectedLetters.end(), index) != _selectedLetters.end()) {
            continue;
        }
        // Reached just for a match, so a letter the dial lacks leaves the tutorial pointer
        // running.
        StopTutorialFast();
        _typing = true;
        Choose(index, false);
        return true;
    }
    return false;
}

bool WordDialPanelComponent::TypeBackspace() {
    if (!_typing || _selectedLetters.empty()) {
        return false;
    }
    StepBack();
    if (_selectedLetters.empty()) {
        // Typing ends with its last letter, so _typing implies that at least one tile is chosen,
        // and Space and Escape regain their meaning for an empty word.
        _typing = false;
    }
    return true;
}

bool WordDialPanelComponent::SubmitTyped() {
    if (!_typing) {
        return false;
    }
    if (_dialPanel != nullptr) {
        _dialPanel->CompleteWord();
    }
    // This also ends typing, so a second Enter submits nothing.
    ResetSelection();
    return true;
}

bool WordDialPanelComponent::ClearTyped() {
    if (!_typing) {
        return false;
    }
    // The reset empties _currentWord first, so the call below passes an empty word and clears the
    // preview.
    ResetSelection();
    if (_dialPanel != nullptr) {
        _dialPanel->ChangeWord(_currentWord);
    }
    return true;
}

// Covers a drag as well as a typed word. Because the reset clears _pressed, the release that
// follows a cancelled drag finds nothing to complete and submits no word.
bool WordDialPanelComponent::CancelInput() {
    if (!_pressed && !_typing) {
        return false;
    }
    ResetSelection();
    if (_dialPanel != nullptr) {
        _dialPanel->ChangeWord(_currentWord);
    }
    return true;
}

// Gives one tile position per letter of the word, or nothing at all if a letter can't be placed; a
// partial path is never returned. Letters are compared exactly here, without the folding used for
// typed ones.
std::optional<std::vector<::Platform::Engine::Vector3>> WordDialPanelComponent::CalcPositionsForWord(
        std::u16string_view word) const {
    if (word.empty()) {
        return std::nullopt;
    }
    const auto& letters = Letters();
    std::vector<bool> taken(letters.size(), false);
    std::vector<Vector3> positions;
    positions.reserve(word.size());
    for (char16_t c : word) {
        bool found = false;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // A tile serves one letter of the word. "ABA" on a dial of A, B, A takes tiles 0, 1
            // and 2, while on a dial of just A, B the second A finds none free.
            if (!taken[i] && letters[i]->Letter() == c) {
                taken[i] = true;
                positions.push_back(letters[i]->Transform().Position());
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return positions;
}

void WordDialPanelComponent::ResetTutorial() {
    if (_tutorial == nullptr) {
        return;
    }
    std::optional<std::vector<Vector3>> path;
    if (_currentGameData != nullptr && _currentGameData->WithTutorial()) {
        if (const Data::WordData* word = _currentGameData->List().FindWordForTutorial()) {
            path = CalcPositionsForWord(word->Value());
        }
    }
    // Called with an empty path too: when the level has no tutorial, when no word is found for it,
    // or when the dial can't spell that word.
    _tutorial->StartTutorialPath(path);
}

::Platform::Tween::Sequence WordDialPanelComponent::AnimationShuffle() {
    // The pointer's path was computed from tile positions that the shuffle is about to change.
    StopTutorialFast();
    return _layout != nullptr ? _layout->AnimationShuffle() : ::Platform::Tween::Sequence{};
}

void WordDialPanelComponent::PlayPointerDownSound() {
    if (Env() != nullptr && Env()->Sound() != nullptr) {
        Env()->Sound()->Play(Env()->Sound()->DefaultPointerDownSound());
    }
}

void WordDialPanelComponent::StopTutorialFast() {
    if (_tutorial != nullptr) {
        _tutorial->FastStopTutorial();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
