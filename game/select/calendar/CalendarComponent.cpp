/*
 * Fills the grid with pooled day cells for the model's month and tells the layout how many places
 * to leave empty before day 1. The month last drawn is remembered, so a signal that only moves the
 * selected day leaves the cells alone. Showing the grid and restoring data rebuild it regardless,
 * while disabling it returns the cells and clears that memory.
 */
#include "game/select/calendar/CalendarComponent.hpp"

#include "framework/sound/BaseSoundManager.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/select/calendar/CalendarLayout.hpp"
#include "game/select/calendar/DayElementCalendarComponent.hpp"
#include "game/select/calendar/StarDayElementCalendarComponent.hpp"
#include "platform/core/Device.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

std::int32_t CalendarComponent::CalcOffset(std::int32_t startDayOfWeek, std::int32_t firstDayOfWeek) {
    // In C++ the remainder of a negative number is negative or zero, so 7 is added and the
    // remainder taken again. A month that starts on Sunday (0) in a week that starts on Monday (1)
    // gives -1, then 6 empty cells.
    return ((startDayOfWeek - firstDayOfWeek) % 7 + 7) % 7;
}

void CalendarComponent::Construct(::Platform::DI::Injector& in) {
    _calendarData = in.TryGet<CalendarData>();
    _pool = in.TryGet<CellPool>();
    _layout = Tindrel::Components::InjectFromSibling<CalendarLayout>(in);
    _tweens = in.TryGet<::Platform::Tween::TweenManager>();
    if (const auto* device = in.TryGet<::Platform::Core::Device>()) {
        // Without a device the default of 1 stays, which is Monday when Sunday counts as 0.
        _firstDayOfWeek = static_cast<std::int32_t>(device->FirstDayOfWeek());
    }
    if (_calendarData == nullptr || _pool == nullptr || _layout == nullptr) {
        LOG_ERROR("calendar grid '{}' lacks its model, its cell pool or its layout", Object().Path());
    }
}

void CalendarComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { OnDataRestore(); });
    AddLocalSubscriber<Tindrel::GameSystem::CalendarDataChangedSignal>([this] {
        // A new selected day fires this same signal, so the months are compared to avoid
        // respawning the grid for it.
        if (_calendarData != nullptr && _calendarData->GlobalMonth() != _lastGlobalMonth) {
            UpdateGlobalMonth();
        }
    });
}

void CalendarComponent::Reinitialise() { UpdateGlobalMonth(); }

void CalendarComponent::OnDisabled() {
    if (_pool != nullptr) {
        _pool->DespawnAll();
    }
    // No cells stand for a month any more, so none is remembered as drawn.
    _lastGlobalMonth = -1;
}

void CalendarComponent::OnDataRestore() {
    if (_calendarData == nullptr) {
        return;
    }
    // A merge may have completed the selected day: select what can still be played.
    _calendarData->UpdateValues();
    // Rebuilt before the selection is checked, so the cells already exist when SelectLast
    // announces a new day. If no day is left to play, SelectLast selects 0, which means no day.
    UpdateGlobalMonth();
    const std::int32_t selected = _calendarData->SelectedDay();
    if (selected > 0 && _calendarData->IsCompletedDay(selected)) {
        _calendarData->SelectLast();
    }
}

void CalendarComponent::UpdateGlobalMonth() {
    if (_calendarData == nullptr || _pool == nullptr) {
        return;
    }
    _lastGlobalMonth = _calendarData->GlobalMonth();
    // The old cells go back before new ones are taken, since the pool is made for a single month
    // of up to 31 days. This also comes before the early return, so a model without a month (-1)
    // leaves the grid empty.
    _pool->DespawnAll();
    if (_lastGlobalMonth < 0) {
        return;
    }
    for (std::int32_t day = 1; day <= _calendarData->DaysInMonth(); ++day) {
        _pool->Spawn(day);
    }
    if (_layout != nullptr) {
        _layout->offset = CalcOffset(_calendarData->StartDayOfWeek(), _firstDayOfWeek);
        _layout->SetDirty();
    }
}

// Compares days instead of indexing, so the order in which the pool lists its cells does not
// matter. Day 0 finds no cell, as spawning starts at 1.
DayElementCalendarComponent* CalendarComponent::Cell(std::int32_t day) const {
    if (_pool == nullptr) {
        return nullptr;
    }
    for (auto* cell : _pool->SpawnedItems()) {
        if (cell->Day() == day) {
            return cell;
        }
    }
    return nullptr;
}

::Platform::Tween::Sequence CalendarComponent::AnimationCompleteSelectedDay() {
    // The caller gets an empty sequence when there is nothing to animate with or no model to ask
    // for the day.
    if (_tweens == nullptr || _calendarData == nullptr) {
        return {};
    }
    auto sequence = _tweens->CreateSequence();
    sequence.SetTarget(this);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    if (sound != nullptr) {
        sequence.AppendCallback(sound->PlayForTween(sound->Clip(completeSound)));
    }
    DayElementCalendarComponent* cell = Cell(_calendarData->SelectedDay());
    if (cell != nullptr && cell->star != nullptr) {
        // The star becomes active at once, while the sequence is being built, not when playback
        // reaches it. Without a cell or a star the sequence holds at most the sound.
        cell->star->Object().SetActive(true);
        sequence.Append(cell->star->AnimationShow());
    }
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
