#pragma once
// The preview word above the dial: one cell per letter being spelled, laid out like a word of
// the field (a WordFieldLayout on the same object). When the word is judged it plays the
// outcome's animation, and every outcome ends with the preview emptied. The correct, warning,
// extra-warning and error animations are tagged with this component, so the next ChangeWord
// finishes them at once (their final emptying included) before the new letters show; the
// extra-word animation is not (its letters fly on while the next word is spelled).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class LetterData;
class PreviewWordData;
}  // namespace Lantrove::GameSystem::Screens::Game::Data
namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {
class WordFieldLayout;
}
namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {
class IExtraLettersTarget;
class TempLettersSpawnerDialPanelComponent;
}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

class LetterPreviewWordComponent;

class PreviewWordComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using LetterPool = Tindrel::Components::SpecialComponentPool<LetterPreviewWordComponent, Data::LetterData*>;

    // The outcome sounds, paths under the assets (scene settings; empty is silent).
    std::string correctSound;
    std::string extraSound;
    std::string warningSound;
    std::string mistakeSound;

    // The spelled word.
    const std::u16string& Word() const;
    // The letters shown, left to right.
    const std::vector<LetterPreviewWordComponent*>& Letters() const;
    Data::PreviewWordData* WordData() const { return _wordData; }

    // Finishes the running outcome animation at once, then shows `word`, one cell per letter,
    // in the revealed colours at scale 1.
    void ChangeWord(std::u16string_view word);

    // The word is a target word: the letters light up in the found colours, `lightWord` runs
    // (the field word's found animation), the letters shrink away.
    Sequence AnimationCorrect(std::function<void()> lightWord);
    // A new extra word: the sound, then the spawner's flight of copies of the letters to the
    // meter; the preview is emptied at once. Not tagged with this component.
    Sequence AnimationExtra(TempLettersSpawner::TempLettersSpawnerDialPanelComponent& spawner,
                            TempLettersSpawner::IExtraLettersTarget& extraBadge);
    // A target word found before: each letter's warning flash, fading out.
    Sequence AnimationWarning();
    // An extra word found before: each letter's extra flash, fading out.
    Sequence AnimationExtraWarning();
    // Not a word: all letters turn to the error colours and shake, then fade out.
    Sequence AnimationError();
    // A short sideways shake of the row, the letters kept (a typed letter the dial lacks).
    // Tagged with this component, so the next word ends it at once.
    Sequence AnimationShake();

    // The durations of the outcome animations.
    static constexpr float LetterDuration = 0.5f;
    static constexpr float LetterStagger = 0.05f;
    static constexpr float HideDuration = 0.2f;
    static constexpr float HideStart = 0.3f;
    static constexpr float ShakeDuration = 0.3f;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    // Leaving the screen finishes the running outcome animation.
    void OnDisabled() override;
    void OnDestroy() override;

private:
    // Completes every tween tagged with this component, including those their ends start.
    void CompleteAnimations();
    void ReturnLetters();
    // A sequence tagged with this component that starts with an empty step, plays `sound` and
    // ends by emptying the preview.
    Sequence OutcomeSequence(const std::string& sound);
    // Each letter plays `animate`, then hides, the letters one after another; the word is then
    // cleared (the warning and extra-warning outcomes).
    Sequence StaggeredOutcome(const std::string& sound,
                              const std::function<Sequence(LetterPreviewWordComponent&)>& animate);
    void PlaySound(const std::string& sound);

    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's; outlives the scene
    LetterPool* _pool = nullptr;                         // the preview's context's
    WordsField::Word::WordFieldLayout* _layout = nullptr;
    Data::PreviewWordData* _wordData = nullptr;  // the preview's context's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
