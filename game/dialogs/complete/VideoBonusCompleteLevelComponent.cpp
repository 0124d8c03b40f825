/*
 * Plays the rewarded-video offer from the hidden button to the paid-out hints. Reset must run
 * before each showing, since it clears the two flags that guard the tap; AnimationShow then arms
 * the button only if a video is loaded. A tap asks the ads controller for the video, and its
 * callback enters Grant, which builds one sequence for the panel, the hints and the closing moves.
 * The ads controller is optional, and without it the button stays hidden and taps do nothing.
 */
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"
#include "game/system/BaseDialogController.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;
using Tindrel::Animations::TweenHelper;

void VideoBonusCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    _spawner = Tindrel::Components::InjectFromChildren<
            Screens::Game::Components::Extra::TempHintSpawnerExtraBadgeComponent>(in);
    _dialog = Tindrel::Components::InjectFromParent<BaseDialogController>(in);
}

// The same string names the video request and the "place" of each hint's analytics event, so
// changing it changes both.
std::string VideoBonusCompleteLevelComponent::PlacementName() const {
    return std::string(Screens::Game::GameModeName(mode)) + "_level_complete_bonus_button";
}

void VideoBonusCompleteLevelComponent::Reset() {
    _activated = false;
    _shown = false;
    // Grant slides the bonus sideways to besideX; this undoes only that, keeping the y set by the
    // scene or by a dialog that lifted it.
    Transform().SetAnchoredPosition({0, Transform().AnchoredPosition().y});
    if (button != nullptr) {
        button->SetAlpha(0);
        button->Object().Transform().SetLocalScale({0, 0, 1});
    }
    if (crossPromo != nullptr) {
        crossPromo->SetAlpha(0);
        crossPromo->Object().Transform().SetLocalScale({0, 0, 1});
    }
}

Tw::Sequence VideoBonusCompleteLevelComponent::AnimationShow() {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    // Availability is read when the sequence is built, not when it plays. On this path _shown
    // stays false, so OnButtonClick ignores taps.
    if (_adsSplash == nullptr || !_adsSplash->IsLoadedRewardedVideo() || button == nullptr) {
        return sequence.SetTarget(this);
    }
    _shown = true;
    auto& rect = button->Object().Transform();
    sequence.Append(Tw::TweenFade(*_tweens, *button, 1, ShowDuration));
    sequence.Join(Tw::TweenScale(*_tweens, rect, 1.0f, ShowDuration).SetEase(Tw::Ease::OutBack));
    return sequence.SetTarget(this);
}

void VideoBonusCompleteLevelComponent::OnButtonClick() {
    if (_activated || !_shown || _adsSplash == nullptr) {
        return;
    }
    // Set before the video is requested, so a second tap while it loads or plays cannot request
    // another. Only Reset clears it.
    _activated = true;
    ::Platform::Engine::WeakRef<VideoBonusCompleteLevelComponent> self = this;
    // The callback can outlive this component, so it holds a weak reference and grants nothing
    // once the component is gone.
    _adsSplash->ShowRewardedVideo(PlacementName(), [self] {
        if (auto* bonus = self.Get()) {
            bonus->Grant();
        }
    });
}

// Builds the whole reward animation in one pass. Storing hints, statistics and analytics happen
// during this pass or through the counter, not at the end of the animation.
void VideoBonusCompleteLevelComponent::Grant() {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    auto* counter = hint != nullptr ? hint->CountHints() : nullptr;
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (hint != nullptr) {
        sequence.Append(hint->AnimationShow(PanelDuration));
        sequence.Join(
                Tw::TweenAnchorPos(*_tweens, Transform(), {besideX, Transform().AnchoredPosition().y}, PanelDuration)
                        .SetEase(Tw::Ease::OutQuad));
    }
    if (button != nullptr) {
        auto& rect = button->Object().Transform();
        sequence.Append(Tw::TweenFade(*_tweens, *button, 0, PanelDuration));
        sequence.Join(Tw::TweenScale(*_tweens, rect, 0.0f, PanelDuration).SetEase(Tw::Ease::InBack));
    }
    const std::string place = PlacementName();
    // One pass per hint, so with countHints at 2 there are two analytics events, two statistics
    // increments and two staggered animations.
    for (std::int32_t i = 0; i < countHints; ++i) {
        Helpers::MetricaHelper::Event("get_hint",
                                      Helpers::MetricaParams{{"source", std::string("video")}, {"place", place}});
        Tw::Sequence one = TweenHelper::SpecialSequence(*_tweens);
        if (counter != nullptr) {
            if (_spawner != nullptr) {
                one.Append(_spawner->AnimationAddHint(counter->Transform()));
            }
            // Made now, so the hint is stored and saved the moment the reward comes.
            one.Append(counter->AnimationAddHint(PanelDuration));
        } else if (storage != nullptr) {
            // Without a counter panel nothing else would store the hint, so it goes straight to
            // the player record. The branches exclude each other to avoid adding a hint twice.
            storage->Player().Hints().AddSimpleHints(1).Save();
        }
        if (storage != nullptr) {
            storage->Player().Stat().AddReceivedHint().Save();
        }
        // Inserted at a time from the start of the sequence, not appended: with a stagger of 0.25,
        // hint 0 starts at 0 s and hint 1 at 0.25 s, so their flights overlap.
        sequence.Insert(static_cast<float>(i) * HintStagger, one);
    }
    if (hint != nullptr) {
        sequence.Append(hint->AnimationHide(PanelDuration));
    }
    if (crossPromo != nullptr) {
        auto& rect = crossPromo->Object().Transform();
        sequence.Join(Tw::TweenFade(*_tweens, *crossPromo, 1, PanelDuration));
        sequence.Join(Tw::TweenScale(*_tweens, rect, 1.0f, PanelDuration).SetEase(Tw::Ease::OutBack));
    }
    if (_dialog != nullptr) {
        sequence.SetTarget(_dialog);
    } else {
        sequence.SetTarget(this);
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
