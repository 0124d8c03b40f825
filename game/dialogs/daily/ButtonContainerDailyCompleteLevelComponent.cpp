/*
 * Keeps the home and play buttons of the dialog in step with its calendar. Reset puts the row back
 * in place, invisible, and calls Refresh; the calendar's change signal calls Refresh again, so
 * play can get a new target while the dialog is open. AnimationShow then brings the row in.
 */
#include "game/dialogs/daily/ButtonContainerDailyCompleteLevelComponent.hpp"

#include "framework/environment/Signals.hpp"
#include "game/dialogs/complete/ButtonContainerPackCompleteLevelComponent.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

void ButtonContainerDailyCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _calendar = in.TryGet<Screens::Calendar::CalendarData>();
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
}

void ButtonContainerDailyCompleteLevelComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::CalendarDataChangedSignal>([this] { Refresh(); });
}

void ButtonContainerDailyCompleteLevelComponent::Reset() {
    // Stored on the first Reset only, so a later one returns the row here even if an animation has
    // moved it.
    if (!_rest) {
        _rest = Transform().LocalPosition();
    }
    Transform().SetLocalPosition(*_rest);
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
    if (home != nullptr) {
        home->SetAlpha(0);
        home->Object().SetActive(true);
    }
    Refresh();
}

void ButtonContainerDailyCompleteLevelComponent::Refresh() {
    // Without a play button or a calendar there is nothing to update, and play keeps its current
    // state.
    if (play == nullptr || _calendar == nullptr) {
        return;
    }
    const std::int32_t day = _calendar->SelectedDay();
    // Day 0 or a completed day hides play. Otherwise the button receives its month and day before
    // it is activated.
    const bool open = day > 0 && !_calendar->IsCompletedDay(day);
    if (open) {
        play->Init(Screens::Game::GameMode::Calendar, _calendar->GlobalMonth(), day);
    }
    play->Object().SetActive(open);
}

::Platform::Tween::Sequence ButtonContainerDailyCompleteLevelComponent::AnimationShow(float d) {
    return AnimationShowButtons(*_tweens, Transform(), _rest.value_or(Transform().LocalPosition()), _canvasGroup, home,
                                d)
            .SetTarget(this);
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
