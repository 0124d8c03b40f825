#pragma once
// One target word in the field: a row of letter cells, one per LetterData of its WordData, from
// the word's own pool of cells. It plays the word's warning (found again) and found animations.
// The steps that change the level's state run inside the answered sequences, so their completion
// callbacks are free for the caller; a step of a word that went back to its pool since does
// nothing (the level's data may be gone).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class WordData;
class LetterData;
}  // namespace Lantrove::GameSystem::Screens::Game::Data

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

class LetterFieldComponent;
class WordFieldLayout;

class WordFieldComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using LetterPool = Tindrel::Components::SpecialComponentPool<LetterFieldComponent, Data::LetterData*>;

    // Seconds of each cell's warning and found animation, and the delay from one cell to the next.
    static constexpr float CellDuration = 0.5f;
    static constexpr float CellStagger = 0.05f;

    // The sound of a found word, a path under the assets (scene setting; empty: silent).
    std::string correctSound;

    // The word shown (empty while the component waits in its pool).
    const std::u16string& Word() const;
    Data::WordData* WordData() const { return _wordData; }
    bool EqualsData(const Data::WordData* wordData) const { return wordData != nullptr && _wordData == wordData; }
    // The cell showing that letter, or null.
    LetterFieldComponent* FindLetter(const Data::LetterData* letterData) const;
    // The cells in word order.
    const std::vector<LetterFieldComponent*>& Letters() const;
    WordFieldLayout* Layout() const { return _layout; }

    // Each cell's warning flash, 0.05 s apart.
    Sequence AnimationWarning();
    // Marks the word found (after a hint revealed its last letter) and answers the found
    // animation, at whose end the word is shown as found; empty when it was already being found.
    Sequence AnimationCorrect();
    // Marks the word found now (so a save made before any animation has it) and answers the action
    // that plays the found animation, tagged with `target`, ending with the word shown as found
    // and then `onComplete`. When the word was already being found the action does nothing.
    std::function<void()> RunnerAnimationCorrect(const void* target, std::function<void()> onComplete);
    // The found animation itself: the sound, then each cell's found animation, 0.05 s apart.
    Sequence CreateTweenAnimationCorrect();

    // Grows by one each time the word leaves its pool (see LetterFieldComponent::Use).
    std::uint64_t Use() const { return _use; }

    // Pool notifications: one cell per letter of `wordData`, in order / every cell back.
    void OnSpawned(Data::WordData* wordData);
    void OnDespawned();

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's; outlives the scene
    LetterPool* _pool = nullptr;                         // the word's own context's
    WordFieldLayout* _layout = nullptr;
    Data::WordData* _wordData = nullptr;  // owned by the open level's data
    std::uint64_t _use = 0;
    // The found animations the runners started; killed when the word goes back to its pool.
    std::vector<Sequence> _running;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
