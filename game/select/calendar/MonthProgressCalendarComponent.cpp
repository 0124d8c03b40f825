/*
 * Writes the shown month's completed count and length to the sibling Text, and animates the step
 * to a newly completed day. Both paths go through Show, which reads the count from storage on each
 * call, so the day must already be recorded before AnimationAdd runs.
 */
#include "game/select/calendar/MonthProgressCalendarComponent.hpp"

#include "framework/sound/BaseSoundManager.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Calendar {

namespace Tw = ::Platform::Tween;

std::string MonthProgressCalendarComponent::ProgressText(std::int32_t completed, std::int32_t days) {
    return std::to_string(completed) + "/" + std::to_string(days);
}

void MonthProgressCalendarComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<::Platform::Engine::Text>(in);
    _tweens = in.TryGet<Tw::TweenManager>();
}

// The offset shifts the count for display only: 9 completed of 29 with offset -1 shows "8/29". The
// clamp keeps a count of 0 from showing as -1.
void MonthProgressCalendarComponent::Show(std::int32_t completedOffset) {
    CalendarData* calendar = Data();
    if (_text == nullptr || calendar == nullptr) {
        return;
    }
    // A negative month means none is shown, so the text is cleared before the storage is asked for
    // a count.
    if (calendar->GlobalMonth() < 0) {
        _text->SetText("");
        return;
    }
    const std::int32_t completed =
            calendar->GetStorage().Player().CalendarProgress().GetCountCompleted(calendar->GlobalMonth());
    _text->SetText(ProgressText(std::max(0, completed + completedOffset), calendar->DaysInMonth()));
}

void MonthProgressCalendarComponent::UpdateCalendarData(CalendarData& /*calendarData*/) { Show(0); }

// Without a tween manager the result is an empty sequence and the text keeps its present count.
// Otherwise the lowered count appears at once, before the returned sequence plays.
Tw::Sequence MonthProgressCalendarComponent::AnimationAdd() {
    if (_tweens == nullptr) {
        return {};
    }
    Show(-1);
    auto& rect = Object().Transform();
    // An earlier run may have left the scale partway, so its tweens are dropped first and the
    // scale is then set back to 1; in the other order they could still change it.
    _tweens->Forget(&rect);
    rect.SetLocalScale({1, 1, 1});
    auto sequence = _tweens->CreateSequence();
    sequence.SetTarget(this);
    // Without a sound manager only this step is left out; the swell and the count still follow.
    if (auto* sound = Env() != nullptr ? Env()->Sound() : nullptr) {
        sequence.AppendCallback(sound->PlayForTween(sound->Clip(addSound)));
    }
    sequence.Append(Tw::TweenScale(*_tweens, rect, 1.2f, 0.3f).SetEase(Tw::Ease::InOutBack));
    // The full count appears at the peak of the swell, 0.3 s in, and the shrink takes another 0.3
    // s.
    sequence.AppendCallback([this] { Show(0); });
    sequence.Append(Tw::TweenScale(*_tweens, rect, 1.0f, 0.3f).SetEase(Tw::Ease::InOutBack));
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
