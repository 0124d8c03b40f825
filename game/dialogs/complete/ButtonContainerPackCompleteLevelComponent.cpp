/*
 * Prepares the pack completion buttons for one showing and builds the sequence that brings them
 * in. Reset comes first: it hides the buttons, works out their resting height and points the play
 * button at the next level. AnimationShow then moves them to that height through
 * AnimationShowButtons, a free function that works only on what it is passed.
 */
#include "game/dialogs/complete/ButtonContainerPackCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;
using ::Platform::Engine::Vector3;
using Screens::Game::GameMode;

void ButtonContainerPackCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
}

void ButtonContainerPackCompleteLevelComponent::Reset(const SimpleCompleteLevelData& data) {
    // Taken once, on the first Reset. Reading it again later would pick up a position that already
    // includes a lift, and the buttons would climb a little with each showing.
    if (!_rest) {
        _rest = Transform().LocalPosition();
    }
    _lift = data.WithGift ? 0.0f : liftWithoutGift;
    Transform().SetLocalPosition(*_rest + ::Platform::Engine::Vector3{0, _lift, 0});
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
    if (home != nullptr) {
        home->SetAlpha(0);
    }
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    const std::int32_t countPacks = config != nullptr ? static_cast<std::int32_t>(config->Packs().size()) : 0;
    Data::PackInfo pack;
    if (config != nullptr && data.PackId >= 0 && data.PackId < countPacks) {
        pack = config->Packs()[static_cast<std::size_t>(data.PackId)];
    }
    // Levels count from 0: in an ordinary pack of 20, level 19 finishes it (19 + 1 >= 20). An
    // endless pack never finishes, so play goes on to Level + 1.
    const bool finished = data.Level + 1 >= pack.CountLevels && !pack.Infinity;
    const bool lastPack = data.PackId >= countPacks - 1;
    if (play == nullptr) {
        return;
    }
    if (!finished) {
        play->Init(GameMode::Pack, data.PackId, data.Level + 1);
    } else if (!lastPack) {
        play->Init(GameMode::Pack, data.PackId + 1, 0);
    }
    // Hidden only when a finished pack has no successor; in that case no new target was set above.
    play->Object().SetActive(!finished || !lastPack);
    if (playLabel != nullptr) {
        playLabel->SetKey(finished ? "COMPLETE.NEXT_PACK" : "COMPLETE.NEXT_LEVEL");
    }
}

Tw::Sequence ButtonContainerPackCompleteLevelComponent::AnimationShow(float d) {
    // Includes the lift Reset chose, so the motion ends where Reset placed the container. Before
    // any Reset the current position serves as the rest.
    const auto rest = _rest ? *_rest + ::Platform::Engine::Vector3{0, _lift, 0} : Transform().LocalPosition();
    return AnimationShowButtons(*_tweens, Transform(), rest, _canvasGroup, home, d).SetTarget(this);
}

Tw::Sequence AnimationShowButtons(Tw::TweenManager& tweens, ::Platform::Engine::RectTransform& container, Vector3 rest,
                                  ::Platform::Engine::CanvasGroup* group, ::Platform::Engine::CanvasGroup* home,
                                  float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(tweens);
    const float half = d * 0.5f;
    const Vector3 low = rest - Vector3{0, container.Size().y, 0};
    ::Platform::Engine::RectTransform* rect = &container;
    // Read before anything is inserted, so the rise and the fade start together. The append
    // further down then starts when they end.
    const float at = sequence.Duration();
    sequence.Insert(
            at,
            tweens.FromTo<Vector3>([rect](Vector3 p) { rect->SetLocalPosition(p); }, low, rest, half).SetTarget(rect));
    if (group != nullptr) {
        // Fades from the group's current opacity, which is why Reset sets it to 0 beforehand.
        sequence.Insert(at, Tw::TweenFade(tweens, *group, 1, half));
    }
    if (home != nullptr) {
        sequence.Append(Tw::TweenFade(tweens, *home, 1, half));
    } else {
        // Keeps the length the same without a home button: with d = 0.6, the 0.3 rise is followed
        // by an empty 0.3, so steps chained after this sequence start at the same time either way.
        sequence.AppendInterval(half);
    }
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
