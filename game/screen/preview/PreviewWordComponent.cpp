/*
 * Shows the word being entered as a row of pooled letters and plays what happens to it afterwards.
 * ChangeWord is the one place that fills the row: it finishes running animations, returns the
 * letters, refills the word data and spawns a letter for each entry. The outcome animations work
 * on the letters spawned at the time of the call and end with an empty word, except
 * AnimationExtra, which empties it at once, and AnimationShake, which leaves it alone. Without a
 * tween manager the animations return an empty sequence.
 */
#include "game/screen/preview/PreviewWordComponent.hpp"

#include "platform/core/Log.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/field/WordFieldLayout.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

using ::Platform::Tween::Sequence;
using Tindrel::Animations::TweenHelper;

void PreviewWordComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _pool = in.Get<LetterPool>();
    _wordData = in.Get<Data::PreviewWordData>();
    _layout = Tindrel::Components::InjectFromSibling<WordsField::Word::WordFieldLayout>(in);
    if (_pool == nullptr || _wordData == nullptr || _layout == nullptr) {
        LOG_ERROR("preview word '{}' lacks its pool, its word data or its layout", Object().Name());
    }
}

// Becoming active starts with an empty row, so letters from the previous showing don't remain.
void PreviewWordComponent::Reinitialise() { ChangeWord(u""); }

void PreviewWordComponent::OnDisabled() { CompleteAnimations(); }

void PreviewWordComponent::OnDestroy() {
    // The callbacks of the sequences capture `this`, so the ones targeted at this component must
    // not outlive it.
    if (_tweens != nullptr) {
        _tweens->Kill(this);
    }
}

const std::u16string& PreviewWordComponent::Word() const {
    static const std::u16string none;
    return _wordData != nullptr ? _wordData->Value() : none;
}

const std::vector<LetterPreviewWordComponent*>& PreviewWordComponent::Letters() const {
    static const std::vector<LetterPreviewWordComponent*> none;
    return _pool != nullptr ? _pool->SpawnedItems() : none;
}

void PreviewWordComponent::CompleteAnimations() {
    if (_tweens != nullptr) {
        // Reaches only animations whose target is this component, which is why OutcomeSequence and
        // AnimationShake set it.
        TweenHelper::FullComplete(*_tweens, this);
    }
}

void PreviewWordComponent::ReturnLetters() {
    if (_pool != nullptr) {
        _pool->DespawnAll();
    }
}

void PreviewWordComponent::ChangeWord(std::u16string_view word) {
    // The order matters. Running animations act on the current letters, so they are finished
    // before those go back to the pool; and the letters were spawned with pointers into the word
    // data, so they are returned before Init refills it. An empty word ends here with no letters.
    CompleteAnimations();
    ReturnLetters();
    if (_wordData == nullptr || _pool == nullptr) {
        return;
    }
    _wordData->Init(word);
    for (const auto& letter : _wordData->Letters()) {
        _pool->Spawn(letter.get());
    }
    if (_layout != nullptr) {
        _layout->SetDirty();
    }
}

void PreviewWordComponent::PlaySound(const std::string& sound) {
    if (!sound.empty() && Env() != nullptr && Env()->Sound() != nullptr) {
        Env()->Sound()->Play(Env()->Sound()->Clip(sound));
    }
}

// The common start of the outcomes that stay in the row: targeted at this component, with the
// sound at time 0. It uses `_tweens` unchecked, so callers test it first. The sound is captured by
// copy, so a later change of the setting doesn't affect a sequence already built.
Sequence PreviewWordComponent::OutcomeSequence(const std::string& sound) {
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    sequence.SetTarget(this);
    sequence.InsertCallback(0, [this, sound] { PlaySound(sound); });
    return sequence;
}

Sequence PreviewWordComponent::AnimationCorrect(std::function<void()> lightWord) {
    if (_tweens == nullptr) {
        return {};
    }
    // Two waves over the same letters, each starting letter k at k * LetterStagger. They are
    // separate sequences so that the second begins only when the last letter of the first has
    // finished.
    Sequence lightUp = _tweens->CreateSequence();
    Sequence collapse = _tweens->CreateSequence();
    float at = 0;
    for (LetterPreviewWordComponent* letter : Letters()) {
        lightUp.Insert(at, letter->AnimationCorrect(LetterDuration));
        collapse.Insert(at, letter->AnimationCollapse(LetterDuration));
        at += LetterStagger;
    }
    Sequence sequence = OutcomeSequence(correctSound);
    sequence.Append(lightUp);
    // Called between the waves: the whole preview is lit by then and has not begun to collapse. An
    // empty function is allowed and skipped.
    sequence.AppendCallback([lightWord = std::move(lightWord)] {
        if (lightWord) {
            lightWord();
        }
    });
    sequence.Append(collapse);
    sequence.AppendCallback([this] { ChangeWord(u""); });
    return sequence;
}

Sequence PreviewWordComponent::AnimationExtra(TempLettersSpawner::TempLettersSpawnerDialPanelComponent& spawner,
                                              TempLettersSpawner::IExtraLettersTarget& extraBadge) {
    if (_tweens == nullptr) {
        return {};
    }
    // Linked, not targeted: the ChangeWord call below finishes every animation targeted at this
    // component, and with the target set this new sequence would be among them.
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens).SetLink(this);  // its callback uses this
    std::string sound = extraSound;
    sequence.InsertCallback(0, [this, sound] { PlaySound(sound); });
    // The copies are made now, on top of the letters, which then go at once.
    sequence.Append(spawner.AnimationExtra(Word(), Letters(), extraBadge));
    // Must follow the spawner's call, which reads the word and the letters that this clears. The
    // row is free for the next word while the copies are still flying.
    ChangeWord(u"");
    return sequence;
}

Sequence PreviewWordComponent::AnimationWarning() {
    return StaggeredOutcome(warningSound,
                            [](LetterPreviewWordComponent& letter) { return letter.AnimationWarning(LetterDuration); });
}

// Sounds like AnimationWarning but plays the extra-word squeeze and colours on each letter.
Sequence PreviewWordComponent::AnimationExtraWarning() {
    return StaggeredOutcome(warningSound,
                            [](LetterPreviewWordComponent& letter) { return letter.AnimationExtra(LetterDuration); });
}

// Gives every letter its own sequence and starts letter k at k * LetterStagger, so the effect runs
// along the word. The word is emptied once the last letter is done.
Sequence PreviewWordComponent::StaggeredOutcome(const std::string& sound,
                                                const std::function<Sequence(LetterPreviewWordComponent&)>& animate) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = OutcomeSequence(sound);
    float at = 0;
    for (LetterPreviewWordComponent* letter : Letters()) {
        Sequence one = _tweens->CreateSequence();
        one.Append(animate(*letter));
        // HideStart counts from this letter's own start, not from the start of the word. Being
        // inserted instead of appended, the fade may overlap the end of the letter's animation.
        one.Insert(HideStart, letter->AnimationHide(HideDuration));
        sequence.Insert(at, one);
        at += LetterStagger;
    }
    sequence.AppendCallback([this] { ChangeWord(u""); });
    return sequence;
}

Sequence PreviewWordComponent::AnimationError() {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = OutcomeSequence(mistakeSound);
    for (LetterPreviewWordComponent* letter : Letters()) {
        Sequence one = _tweens->CreateSequence();
        one.Append(letter->AnimationError(LetterDuration));
        one.Append(letter->AnimationHide(HideDuration));
        // Every letter starts at 0, so the word shakes as one; each fade is appended and waits for
        // its own letter's shake to end.
        sequence.Insert(0, one);
    }
    sequence.AppendCallback([this] { ChangeWord(u""); });
    return sequence;
}

// Shakes the whole row through its own transform; letters and word stay as they are, so it also
// works on an empty preview.
Sequence PreviewWordComponent::AnimationShake() {
    if (_tweens == nullptr) {
        return {};
    }
    // A third of a cell each way, or of the row's height while it is empty.
    const float cell = _layout != nullptr && _layout->SizeElement() > 0 ? _layout->SizeElement() : Transform().Size().y;
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    sequence.SetTarget(this);
    // With cells of 90 the punch reaches 30 units sideways.
    sequence.Append(
            ::Platform::Tween::TweenPunchPosition(*_tweens, Transform(), {cell / 3, 0, 0}, ShakeDuration, 8, 0.6f));
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
