#include "game/dialogs/daily/DailyCompleteLevelDialogController.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/daily/BadgeContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/ButtonContainerDailyCompleteLevelComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/select/calendar/CalendarComponent.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

void DailyCompleteLevelDialogController::Construct(::Platform::DI::Injector& in) {
    BaseDialogController::Construct(in);
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    _calendarData = in.TryGet<Screens::Calendar::CalendarData>();
    // Logged but tolerated: without a calendar the day selection is skipped and the video bonus is
    // not offered.
    if (_calendarData == nullptr) {
        LOG_ERROR("daily completion dialog '{}' has no calendar of its own", Object().Name());
    }
}

Tindrel::GameSystem::IDialogController& DailyCompleteLevelDialogController::Init(std::int32_t globalMonth,
                                                                                 std::int32_t day) {
    _globalMonth = globalMonth;
    _day = day;
    if (_calendarData != nullptr) {
        _calendarData->Set(globalMonth, day);
    }
    return *this;
}

void DailyCompleteLevelDialogController::Reinitialise() {
    if (background != nullptr) {
        background->SetAlpha(0);
    }
    if (calendarGroup != nullptr) {
        calendarGroup->SetAlpha(0);
    }
    if (title != nullptr) {
        // Only x and y collapse; z stays 1. The title remains invisible until its punch in the
        // show sequence.
        title->SetLocalScale({0, 0, 1});
    }
    if (badge != nullptr) {
        badge->Reset(_globalMonth);
    }
    if (buttons != nullptr) {
        buttons->Reset();
    }
    if (videoBonus != nullptr) {
        videoBonus->Reset();
    }
}

void DailyCompleteLevelDialogController::ModifyAnimationShow(Tw::Sequence& seq) {
    auto& tweens = Tweens();
    // The selected day when the sequence is built: the day just completed.
    const bool today =
            _calendarData != nullptr && _calendarData->GlobalMonth() == _calendarData->CurrentGlobalMonth() &&
            _calendarData->StartGlobalDay() + _calendarData->SelectedDay() - 1 == _calendarData->CurrentGlobalDay();
    // 1. The badge drops in with the background and the calendar.
    if (badge != nullptr) {
        seq.Append(badge->AnimationShow(StepDuration));
    } else {
        seq.AppendInterval(StepDuration);
    }
    if (background != nullptr) {
        seq.Join(Tw::TweenFade(tweens, *background, 1, StepDuration));
    }
    if (calendarGroup != nullptr) {
        seq.Join(Tw::TweenFade(tweens, *calendarGroup, 1, StepDuration));
    }
    // 2. The completed day's star.
    if (calendar != nullptr) {
        seq.Append(calendar->AnimationCompleteSelectedDay());
    }
    // 3. The month's step.
    if (badge != nullptr) {
        seq.Append(badge->AnimationStep());
    }
    // 4. The title punches in; then the calendar moves on to the last playable day.
    if (title != nullptr) {
        seq.Append(Tw::TweenScale(tweens, *title, 0.9f, 0.2f * StepDuration));
        seq.Append(Tw::TweenScale(tweens, *title, 1.05f, 0.4f * StepDuration));
        seq.Append(Tw::TweenScale(tweens, *title, 1.0f, 0.4f * StepDuration));
    }
    Screens::Calendar::CalendarData* calendarData = _calendarData;
    seq.AppendCallback([calendarData] {
        if (calendarData != nullptr) {
            calendarData->SelectLast();
        }
    });
    // 5. An interstitial may play.
    // The ads decide here, once, whether one plays: then its flow starts after the step's
    // delay and the sequence leaves it its moment; otherwise the step is empty.
    if (_adsSplash != nullptr) {
        seq.Append(_adsSplash->ShowInterstitialTween(
                static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartInnerCompleteDailyLevelDialog),
                StepDuration));
    }
    // 6. The buttons.
    if (buttons != nullptr) {
        seq.Append(buttons->AnimationShow(ButtonsDuration));
    }
    // 7. The video bonus, only for today's puzzle.
    _offersVideoBonus = videoBonus != nullptr && today;
    if (_offersVideoBonus) {
        seq.Append(videoBonus->AnimationShow());
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
