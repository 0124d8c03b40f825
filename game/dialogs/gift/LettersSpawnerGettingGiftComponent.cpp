/*
 * Plays the two halves of a gift as tween sequences over one set of pooled tiles. AnimationSpawn
 * builds a word from the alphabet, takes a tile per letter and scatters them; AnimationExtra then
 * reads where those tiles are and sends each to the meter, returning it to the pool on landing.
 * The pool's spawned items are the state the two share, so the second sequence has to be built
 * after the first has placed the letters.
 */
#include "game/dialogs/gift/LettersSpawnerGettingGiftComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/content/Utf16.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem::Dialogs::Gift {

namespace Tw = ::Platform::Tween;
using ::Platform::Engine::Vector3;
using Tindrel::Animations::TweenHelper;

void LettersSpawnerGettingGiftComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _random = in.TryGet<::Platform::Core::Random>();
    _pool = in.Get<LetterPool>();
    _previewWordData = in.Get<Screens::Game::Data::PreviewWordData>();
    if (_pool == nullptr || _previewWordData == nullptr) {
        LOG_ERROR("gift letters '{}' lack their pool or their word", Object().Name());
    }
}

const std::vector<LettersSpawnerGettingGiftComponent::Letter*>& LettersSpawnerGettingGiftComponent::Letters() const {
    // Static because the method answers a reference, which must stay valid when there is no pool.
    static const std::vector<Letter*> none;
    return _pool != nullptr ? _pool->SpawnedItems() : none;
}

std::u16string LettersSpawnerGettingGiftComponent::GiftLetters(const std::u16string& alphabet, std::int32_t count) {
    if (alphabet.empty() || count <= 0) {
        return {};
    }
    std::u16string letters = alphabet;
    // Doubles instead of adding one alphabet at a time. With 26 letters and a count of 60 it grows
    // 26, 52, 104 and is then cut to 60. The empty alphabet was turned away above, as doubling it
    // would never end.
    while (letters.size() < static_cast<std::size_t>(count)) {
        letters += letters;
    }
    letters.resize(static_cast<std::size_t>(count));
    return letters;
}

Vector3 LettersSpawnerGettingGiftComponent::RandomPoint() const {
    const auto& rect = area != nullptr ? *area : Transform();
    const auto local = rect.LocalRect();
    // Without a random source the point is the middle of the rectangle.
    const float u = _random != nullptr ? _random->Value() : 0.5f;
    const float v = _random != nullptr ? _random->Value() : 0.5f;
    return rect.TransformPoint({local.x + u * local.width, local.y + v * local.height, 0});
}

Tw::Sequence LettersSpawnerGettingGiftComponent::AnimationSpawn(Vector3 from, std::int32_t count) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (_pool == nullptr || _previewWordData == nullptr) {
        // Still a valid sequence, just an empty one, so the caller can chain it as usual.
        return sequence.SetTarget(this);
    }
    std::u16string alphabet;
    if (Env() != nullptr && Env()->Storage() != nullptr && Env()->Storage()->HasPreset()) {
        alphabet = Text::ToUtf16(Env()->Storage()->Preset().Locale("COMMON.ABC"));
    }
    if (alphabet.empty()) {
        LOG_WARN("gift letters: the language has no alphabet (COMMON.ABC); no letters");
    }
    // The old tiles were spawned with letter data of the previous word, so they go back before
    // Init replaces that word.
    _pool->DespawnAll();
    _word = GiftLetters(alphabet, count);
    _previewWordData->Init(_word);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    const float side = static_cast<float>(size);
    for (std::size_t i = 0; i < _previewWordData->Letters().size(); ++i) {
        Letter* tile = _pool->Spawn(_previewWordData->LetterAt(i));
        if (tile == nullptr) {
            // The index still counts, so the remaining letters keep their own start times.
            continue;
        }
        auto& rect = tile->Transform();
        rect.SetSizeDelta({side, side});
        rect.SetLocalScale({0, 0, 1});
        rect.SetPosition(from);
        // Each tile grows during the 0.01 s before the next one starts. Letter 10 starts at 0.1 s,
        // is full size at 0.11 s and has scattered by 0.61 s; for 60 letters the last one settles
        // at 1.1 s.
        const float at = static_cast<float>(i) * SpawnStagger;
        sequence.InsertCallback(at, [sound, clip = spawnSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
        sequence.Insert(at, Tw::TweenScale(*_tweens, rect, 1.0f, SpawnStagger).SetEase(Tw::Ease::OutBack));
        // The target is drawn now, while the sequence is built, not when the move starts.
        sequence.Insert(at + SpawnStagger, Tw::TweenMove(*_tweens, rect, RandomPoint(), ScatterDuration));
        sequence.Insert(at + SpawnStagger, tile->AnimationExtra(ScatterDuration));
    }
    return sequence.SetTarget(this);
}

Tw::Sequence LettersSpawnerGettingGiftComponent::AnimationExtra(Extra& extra, std::function<void()> afterAdd) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    // Target and distances are read once, here. Tiles that are still moving would get flight times
    // that do not match their real distance.
    const Vector3 target = extra.Transform().Position();
    const std::vector<Letter*> letters = Letters();  // a copy: tiles go back to the pool as they land
    float farthest = 0;
    for (Letter* tile : letters) {
        farthest = std::max(farthest, (tile->Transform().Position() - target).Length());
    }
    sequence.Insert(0, extra.AnimationShow(FlightDuration));
    ::Platform::Engine::WeakRef<LettersSpawnerGettingGiftComponent> self = this;
    for (Letter* tile : letters) {
        auto& rect = tile->Transform();
        const float d = (rect.Position() - target).Length();
        // Time grows with distance, so the letters fly at about the same speed: if the farthest is
        // 800 away, one at 400 lands after 0.25 s. When every tile is already on the target the
        // time is 0, which avoids dividing by zero.
        const float t = farthest > 0 ? d / farthest * FlightDuration : 0.0f;
        Tw::Sequence flight = TweenHelper::SpecialSequence(*_tweens);
        flight.Append(Tw::TweenMove(*_tweens, rect, target, t));
        flight.Join(tile->AnimationHide(t));
        ::Platform::Engine::WeakRef<Letter> weakTile = tile;
        // Runs after the flight, when the spawner or the tile may be gone, hence the weak
        // references. An inactive tile is skipped, so it is not handed back a second time.
        flight.AppendCallback([self, weakTile] {
            auto* spawner = self.Get();
            auto* letter = weakTile.Get();
            if (spawner != nullptr && letter != nullptr && spawner->_pool != nullptr && letter->Object().ActiveSelf()) {
                spawner->_pool->Despawn(letter);
            }
        });
        sequence.Insert(0, flight);
        Tw::Sequence add = TweenHelper::SpecialSequence(*_tweens);
        add.Append(extra.AnimationAdd(1, AddDuration));
        add.AppendCallback([afterAdd] {
            if (afterAdd) {
                afterAdd();
            }
        });
        // The point starts 0.1 s before its letter lands: a flight of 0.5 s starts it at 0.4 s,
        // and afterAdd follows at 0.9 s. For flights shorter than 0.1 s the start is held at 0.
        sequence.Insert(std::max(0.0f, t - AddBefore), add);
    }
    return sequence.SetTarget(this);
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
