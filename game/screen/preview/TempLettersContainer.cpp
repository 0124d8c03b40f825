/*
 * Turns a spelled word into a flight of copied letters. OnSpawned fills the container's own word
 * data and letter pool, AnimationExtra builds one timeline over those copies, and OnDespawned
 * clears both for the next use. AnimationExtra has to come after OnSpawned, because it reads the
 * copies and their positions while building the timeline, not while playing it.
 */
#include "game/screen/preview/TempLettersContainer.hpp"

#include <algorithm>
#include "platform/core/Log.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/preview/IExtraLettersTarget.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

using ::Platform::Engine::Vector3;
using ::Platform::Tween::Ease;
using ::Platform::Tween::Sequence;
using Tindrel::Animations::TweenHelper;

namespace {

// `count` points of the quadratic curve from `start` through the pull of `control` to `end`,
// the first at the start and the last at the end.
std::vector<Vector3> QuadraticCurve(Vector3 start, Vector3 control, Vector3 end, int count) {
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // The weights u², 2ut and t² sum to 1. With ten points, k = 3 gives t = 1/3 and weights
        // 4/9, 4/9 and 1/9. A count of 1 would divide by zero, so it takes t = 1, the end point
        // alone.
        const float t = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 1.0f;
        const float u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    return points;
}

}  // namespace

void TempLettersContainer::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _lettersPool = in.Get<LetterPool>();
    _wordData = in.Get<Data::PreviewWordData>();
    if (_lettersPool == nullptr || _wordData == nullptr) {
        LOG_ERROR("letter flight '{}' lacks its pool of letters or its word data", Object().Name());
    }
}

const TempLettersContainer::Letters& TempLettersContainer::FlyingLetters() const {
    static const Letters none;
    return _lettersPool != nullptr ? _lettersPool->SpawnedItems() : none;
}

void TempLettersContainer::OnSpawned(const std::u16string& word, const Letters& letters) {
    // Counted before the early return, so every spawn gets a new number even when nothing can be
    // copied.
    ++_use;
    if (_wordData == nullptr || _lettersPool == nullptr) {
        return;
    }
    _wordData->Init(word);
    // The two lengths may differ; only pairs present in both the word and the given letters are
    // copied.
    const std::size_t count = std::min(letters.size(), _wordData->Letters().size());
    for (std::size_t i = 0; i < count; ++i) {
        LetterPreviewWordComponent* copy = _lettersPool->Spawn(_wordData->LetterAt(i));
        if (copy != nullptr && letters[i] != nullptr) {
            copy->SetFrom(*letters[i]);
        }
    }
}

void TempLettersContainer::OnDespawned() {
    // The copies were spawned with pointers into this word data, so they go back before Init
    // changes it.
    if (_lettersPool != nullptr) {
        _lettersPool->DespawnAll();
    }
    if (_wordData != nullptr) {
        _wordData->Init(u"");
    }
}

Sequence TempLettersContainer::AnimationExtra(IExtraLettersTarget& extraBadge) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    const Letters& letters = FlyingLetters();
    float at = 0;
    for (LetterPreviewWordComponent* letter : letters) {
        sequence.Insert(at, letter->AnimationExtra(ExtraDuration));
        at += ExtraStagger;
    }
    // One stagger after the last flash ends. For 4 letters the flashes start at 0, 0.05, 0.10 and
    // 0.15, the last ends at 0.65, and t0 is 0.7. The flights then start at 0.7, 0.8, 0.9 and 1.0,
    // and the meter's additions at 1.1 to 1.4, each 0.1 before its letter lands.
    const float t0 = ExtraStagger * static_cast<float>(letters.size()) + ExtraDuration;
    sequence.Insert(t0, extraBadge.AnimationShowForLetters(ShowDuration));
    const Vector3 target = extraBadge.LettersTargetPosition();
    float t = t0;
    for (LetterPreviewWordComponent* letter : letters) {
        ::Platform::Engine::RectTransform& rect = letter->Transform();
        const Vector3 from = rect.Position();
        // The control point shares the letter's height and the target's x, so the letter leaves
        // sideways and bends to arrive vertically.
        const Vector3 control{target.x, from.y, from.z};
        sequence.Insert(t, ::Platform::Tween::TweenPath(
                                   *_tweens, rect, QuadraticCurve(from, control, target, PathPoints), FlightDuration)
                                   .SetEase(Ease::Linear));
        sequence.Insert(t, letter->AnimationHide(FlightDuration));
        sequence.Insert(t + AddAt, extraBadge.AnimationAddForLetters(1, AddDuration));
        t += FlightStagger;
    }
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
