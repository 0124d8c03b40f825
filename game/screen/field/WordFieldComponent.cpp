/*
 * Shows one target word as a row of cells from the word's own pool and strings the cells'
 * animations into sequences for the whole word. Finding a word takes two steps: StartSelecting
 * when the animation is asked for, which lets only the first request through, and
 * CompleteSelecting in a callback at its end. The callbacks that complete a word compare the use
 * counter and the data pointer first, since the word may have gone back to its pool in between.
 */
#include "game/screen/field/WordFieldComponent.hpp"

#include "platform/core/Log.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldLayout.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

using ::Platform::Tween::Sequence;
using Tindrel::Animations::TweenHelper;

void WordFieldComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _pool = in.Get<LetterPool>();
    _layout = Tindrel::Components::InjectFromSibling<WordFieldLayout>(in);
    if (_pool == nullptr || _layout == nullptr) {
        LOG_ERROR("word '{}' lacks its pool of letter cells or its layout", Object().Name());
    }
}

const std::u16string& WordFieldComponent::Word() const {
    static const std::u16string none;
    return _wordData != nullptr ? _wordData->Value() : none;
}

// Without a pool this answers a static empty list, so the reference stays valid and the loops over
// the cells need no check.
const std::vector<LetterFieldComponent*>& WordFieldComponent::Letters() const {
    static const std::vector<LetterFieldComponent*> none;
    return _pool != nullptr ? _pool->SpawnedItems() : none;
}

LetterFieldComponent* WordFieldComponent::FindLetter(const Data::LetterData* letterData) const {
    for (LetterFieldComponent* letter : Letters()) {
        if (letter->EqualsData(letterData)) {
            return letter;
        }
    }
    return nullptr;
}

void WordFieldComponent::OnSpawned(Data::WordData* wordData) {
    ++_use;
    _wordData = wordData;
    Transform().SetLocalScale({1, 1, 1});
    if (_pool == nullptr || wordData == nullptr) {
        return;
    }
    // The cells get plain pointers to letters that the word's data goes on owning.
    for (const auto& letter : wordData->Letters()) {
        _pool->Spawn(letter.get());
    }
    // The side of a cell depends on how many share the row, so new cells need a new layout.
    if (_layout != nullptr) {
        _layout->SetDirty();
    }
}

void WordFieldComponent::OnDespawned() {
    ++_use;
    // Nothing of an old level's animation may reach the cells once they show another word.
    for (Sequence& running : _running) {
        running.Kill();
    }
    _running.clear();
    if (_pool != nullptr) {
        _pool->DespawnAll();
    }
    _wordData = nullptr;
}

Sequence WordFieldComponent::AnimationWarning() {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    // Cells overlap, each starting 0.05 s after the one before: five letters last 4 * 0.05 + 0.5 =
    // 0.7 s.
    float at = 0;
    for (LetterFieldComponent* letter : Letters()) {
        sequence.Insert(at, letter->AnimationWarning(CellDuration));
        at += CellStagger;
    }
    return sequence;
}

Sequence WordFieldComponent::CreateTweenAnimationCorrect() {
    if (_tweens == nullptr) {
        return {};
    }
    // Bound to this word: the callers' callbacks read it.
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens).SetLink(this);
    if (Env() != nullptr && Env()->Sound() != nullptr && !correctSound.empty()) {
        sequence.InsertCallback(0, Env()->Sound()->PlayForTween(Env()->Sound()->Clip(correctSound)));
    }
    float at = 0;
    // Building the cells' animations already opens their letters, so call this only for a word
    // that really is found.
    for (LetterFieldComponent* letter : Letters()) {
        sequence.Insert(at, letter->AnimationCorrect(CellDuration));
        at += CellStagger;
    }
    return sequence;
}

Sequence WordFieldComponent::AnimationCorrect() {
    if (_tweens == nullptr) {
        return {};
    }
    if (_wordData == nullptr || !_wordData->StartSelecting()) {
        return TweenHelper::SpecialSequence(*_tweens);
    }
    Data::WordData* word = _wordData;
    const std::uint64_t use = _use;
    Sequence sequence = CreateTweenAnimationCorrect();
    sequence.AppendCallback([this, word, use] {
        if (_use == use && _wordData == word) {
            word->CompleteSelecting();
        }
    });
    return sequence;
}

// `onComplete` is not called when the word was already being found or leaves its use before the
// end, so a caller must not wait for it.
std::function<void()> WordFieldComponent::RunnerAnimationCorrect(const void* target, std::function<void()> onComplete) {
    if (_wordData == nullptr || !_wordData->StartSelecting()) {
        return [] {};
    }
    Data::WordData* word = _wordData;
    const std::uint64_t use = _use;
    return [this, word, use, target, onComplete = std::move(onComplete)] {
        // The action may run long after it was made; without this check it would open the letters
        // of whatever word is shown by then.
        if (_use != use || _wordData != word) {
            return;
        }
        Sequence sequence = CreateTweenAnimationCorrect();
        sequence.SetTarget(target);
        // Finished sequences are dropped here, so the list does not grow with each found word.
        std::erase_if(_running, [](const Sequence& s) { return !s.IsActive(); });
        _running.push_back(sequence);
        sequence.AppendCallback([this, word, use, onComplete] {
            // Checked again, as the word can also change while the animation plays. The word is
            // completed before `onComplete`, which therefore sees it as found.
            if (_use != use || _wordData != word) {
                return;
            }
            word->CompleteSelecting();
            if (onComplete) {
                onComplete();
            }
        });
    };
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
