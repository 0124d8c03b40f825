/*
 * Runs the pack completion dialog: Init stores what to show, Reinitialise puts the parts into
 * their hidden starting state from that data, and ModifyAnimationShow lines up their animations
 * into one show sequence. Init therefore has to come before Reinitialise, and that before the
 * show. The parts are optional pointers, and a missing one is skipped or replaced by a pause.
 */
#include "game/dialogs/complete/SimpleCompleteLevelDialogController.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/complete/BadgeContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ButtonContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/GiftContainerCompleteLevelComponent.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

void SimpleCompleteLevelDialogController::Construct(::Platform::DI::Injector& in) {
    BaseDialogController::Construct(in);
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    for (auto* rect : belowGift) {
        // The rest positions are taken once, before anything is lifted. A missing part still gets
        // an entry, so that both lists keep the same indices.
        _belowGiftRest.push_back(rect != nullptr ? rect->LocalPosition() : ::Platform::Engine::Vector3{});
    }
}

Tindrel::GameSystem::IDialogController& SimpleCompleteLevelDialogController::Init(std::int32_t packId,
                                                                                  std::int32_t level, bool withGift) {
    // Only stores the data; the parts change when Reinitialise hands it to them.
    _data = SimpleCompleteLevelData{packId, level, withGift};
    return *this;
}

void SimpleCompleteLevelDialogController::Reinitialise() {
    if (background != nullptr) {
        background->SetAlpha(0);
    }
    // Without the gift meter the parts below it move up into its space. The lift is added to the
    // stored rest position and not to the current one, so two openings in a row without a gift
    // give rest + lift both times, and one with a gift returns to rest.
    const float lift = _data.WithGift ? 0.0f : liftWithoutGift;
    for (std::size_t i = 0; i < belowGift.size() && i < _belowGiftRest.size(); ++i) {
        if (belowGift[i] != nullptr) {
            belowGift[i]->SetLocalPosition(_belowGiftRest[i] + ::Platform::Engine::Vector3{0, lift, 0});
        }
    }
    if (title != nullptr) {
        // Scale 0 in x and y hides the title until its pop; z stays 1.
        title->SetLocalScale({0, 0, 1});
    }
    if (crossPromo != nullptr) {
        crossPromo->SetAlpha(0);
        crossPromo->Object().Transform().SetLocalScale({0, 0, 1});
    }
    if (badge != nullptr) {
        badge->Reset(_data);
    }
    if (gift != nullptr) {
        // Reset even when this level has no gift: that leaves the meter at opacity 0, and since
        // its show step is then not added, it stays hidden.
        gift->Reset();
    }
    if (buttons != nullptr) {
        buttons->Reset(_data);
    }
    if (videoBonus != nullptr) {
        videoBonus->Reset();
    }
}

// True once four levels are completed in the session, with no video watched, no hint spent and at
// least one simple hint left. With 3 levels, or with 4 and one hint spent, it is false; without
// storage there is no offer.
bool SimpleCompleteLevelDialogController::VideoBonusDue() const {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (storage == nullptr) {
        return false;
    }
    auto& player = storage->Player();
    const auto& stat = player.Stat();
    return stat.CountWatchedVideoInSession() == 0 && stat.CountCompletedLevelsInSession() > 3 &&
           stat.CountSpentHintsInSession() == 0 && player.Hints().CountSimpleHints() >= 1;
}

// The whole sequence is put together before it plays, so each condition here is decided at that
// moment. Append starts a new step after the last one, and Join runs alongside it, which makes the
// order of these calls the order on screen.
void SimpleCompleteLevelDialogController::ModifyAnimationShow(Tw::Sequence& seq) {
    auto& tweens = Tweens();
    // 1. The badge drops in with the background.
    if (badge != nullptr) {
        seq.Append(badge->AnimationShow(StepDuration));
    } else {
        // Keeps the step's length and gives the background's fade a step to join.
        seq.AppendInterval(StepDuration);
    }
    if (background != nullptr) {
        seq.Join(Tw::TweenFade(tweens, *background, 1, StepDuration));
    }
    // 2. The title pops.
    if (title != nullptr) {
        seq.Append(Tw::TweenScale(tweens, *title, 1.0f, StepDuration).SetEase(Tw::Ease::OutBack));
    }
    // 3. The pack's step.
    if (badge != nullptr) {
        seq.Append(badge->AnimationStep());
    }
    // 4. The gift meter.
    bool giftComplete = false;
    if (_data.WithGift && gift != nullptr) {
        seq.Append(gift->AnimationShow(StepDuration));
        seq.Append(gift->AnimationStep());
        // Read while the sequence is still being built, so the gift container must know the result
        // before its bar has visibly moved.
        giftComplete = gift->Complete();
    }
    // 5. The gift, or an interstitial.
    if (giftComplete) {
        // A full meter takes the place of the interstitial, so the gift dialog and an ad never
        // come in the same sequence.
        seq.Append(gift->AnimationOpenGift());
    } else {
        // The ads decide here, once, whether one plays: then its flow starts after the step's
        // delay and the sequence leaves it its moment; otherwise the step is empty.
        if (_adsSplash != nullptr) {
            seq.Append(_adsSplash->ShowInterstitialTween(
                    static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartInnerCompletePackLevelDialog),
                    StepDuration));
        }
    }
    // 6. The buttons, with the cross-promotion container.
    if (buttons != nullptr) {
        seq.Append(buttons->AnimationShow(StepDuration));
    } else {
        // Without this pause the cross-promotion would join the previous step and appear along
        // with the gift or the ad.
        seq.AppendInterval(StepDuration);
    }
    if (crossPromo != nullptr) {
        auto& rect = crossPromo->Object().Transform();
        seq.Join(Tw::TweenScale(tweens, rect, 1.0f, StepDuration).SetEase(Tw::Ease::OutBack));
        seq.Join(Tw::TweenFade(tweens, *crossPromo, 1, StepDuration));
    }
    // 7. The video bonus, for a player who has not watched one or spent a hint this session.
    _offersVideoBonus = videoBonus != nullptr && VideoBonusDue();
    // The answer is kept in a member, so it stays as decided here even if the session's counts
    // change while the sequence plays.
    if (_offersVideoBonus) {
        seq.Append(videoBonus->AnimationShow());
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
