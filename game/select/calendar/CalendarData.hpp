#pragma once
// The calendar's shared model: the month shown, the selected day and the facts of that month
// (first global day, first weekday, length, today, the last day that can still be played).
// Every change is announced with CalendarDataChangedSignal on the bus of the context that
// installs the calendar; the grid, the month title, progress, badge, arrows and play button are
// views of it. The month runs from the calendar's first month up to the current one.
#include <cstdint>

namespace Platform::Core {
class IClock;
}
namespace Platform::DI {
class SignalBus;
}
namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarData {
public:
    // `storage`, `clock` and `bus` (not owned) outlive the model. Starts on the current month
    // with its last playable day selected, without a signal.
    CalendarData(Data::Player::Storage& storage, const ::Platform::Core::IClock& clock, ::Platform::DI::SignalBus& bus);

    // Back to the current month and its last playable day; fires when `notify`.
    void Reset(bool notify);

    std::int32_t GlobalMonth() const { return _globalMonth; }
    // Clamped to [first month, current month]; a new month selects its last playable day.
    void SetGlobalMonth(std::int32_t globalMonth);
    std::int32_t SelectedDay() const { return _selectedDay; }
    void SetSelectedDay(std::int32_t day);
    // Selects LastSelectableDay, firing only when that changes the selection.
    void SelectLast();
    // Shows `globalMonth` (not clamped) with `selectedDay`; always fires.
    void Set(std::int32_t globalMonth, std::int32_t selectedDay);

    bool IsFirstGlobalMonth() const;
    bool IsLastGlobalMonth() const;
    // Not in the future.
    bool IsEnableDay(std::int32_t day) const;
    // 0..100, from the player's calendar record.
    std::int32_t GetProgressDay(std::int32_t day) const;
    bool IsCompletedDay(std::int32_t day) const;
    // Whether the day's saved game, opened now, shows a found word or a revealed letter: a game
    // saved in another language opens empty. The day's cell shows its progress and the play
    // button offers "continue" only then, so that both tell what the level will show.
    bool CanContinueDay(std::int32_t day) const;
    // The month of today.
    std::int32_t CurrentGlobalMonth() const;

    // Recomputes the month's facts (after the month or the player's progress changed).
    void UpdateValues();
    void Notify();

    std::int32_t StartGlobalDay() const { return _startGlobalDay; }
    std::int32_t StartDayOfWeek() const { return _startDayOfWeek; }
    std::int32_t DaysInMonth() const { return _daysInMonth; }
    std::int32_t CurrentGlobalDay() const { return _currentGlobalDay; }
    std::int32_t LastSelectableDay() const { return _lastSelectableDay; }

    Data::Player::Storage& GetStorage() const { return *_storage; }

private:
    Data::Player::Storage* _storage;
    const ::Platform::Core::IClock* _clock;
    ::Platform::DI::SignalBus* _bus;

    std::int32_t _globalMonth = -1;
    std::int32_t _selectedDay = 0;
    std::int32_t _startGlobalDay = 0;
    std::int32_t _startDayOfWeek = 0;
    std::int32_t _daysInMonth = 0;
    std::int32_t _currentGlobalDay = 0;
    std::int32_t _lastSelectableDay = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
