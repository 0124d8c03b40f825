/*
 * Derives the month's facts from a month number, the clock and the player's record, and caches
 * them until the next UpdateValues. Whatever changes the month assigns it first, then recomputes,
 * then picks the day and notifies last, so listeners read a consistent state. A day's progress is
 * read from storage on every call, whereas today and the last playable day are as old as the last
 * recomputation.
 */
#include "game/select/calendar/CalendarData.hpp"

#include "framework/environment/Signals.hpp"
#include "game/data/CalendarHelper.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "platform/core/Clock.hpp"
#include "platform/di/SignalBus.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Calendar {

using Data::Player::CalendarHelper;

CalendarData::CalendarData(Data::Player::Storage& storage, const ::Platform::Core::IClock& clock,
                           ::Platform::DI::SignalBus& bus)
        : _storage(&storage), _clock(&clock), _bus(&bus) {
    Reset(false);
}

std::int32_t CalendarData::CurrentGlobalMonth() const {
    // A clock set before the first month still yields the first month, which also keeps the upper
    // bound of the clamp in SetGlobalMonth from falling below the lower one.
    return std::max(CalendarHelper::StartGlobalMonth, CalendarHelper::CalcGlobalMonth(_clock->Now()));
}

void CalendarData::Reset(bool notify) {
    _globalMonth = CurrentGlobalMonth();
    UpdateValues();
    _selectedDay = _lastSelectableDay;
    if (notify) {
        Notify();
    }
}

void CalendarData::SetGlobalMonth(std::int32_t globalMonth) {
    const std::int32_t value = std::clamp(globalMonth, CalendarHelper::StartGlobalMonth, CurrentGlobalMonth());
    if (value == _globalMonth) {
        return;
    }
    _globalMonth = value;
    UpdateValues();
    _selectedDay = _lastSelectableDay;
    Notify();
}

void CalendarData::SetSelectedDay(std::int32_t day) {
    if (day == _selectedDay) {
        return;
    }
    _selectedDay = day;
    Notify();
}

void CalendarData::SelectLast() { SetSelectedDay(_lastSelectableDay); }

void CalendarData::Set(std::int32_t globalMonth, std::int32_t selectedDay) {
    _globalMonth = globalMonth;
    UpdateValues();
    _selectedDay = selectedDay;
    Notify();
}

bool CalendarData::IsFirstGlobalMonth() const { return _globalMonth <= CalendarHelper::StartGlobalMonth; }

bool CalendarData::IsLastGlobalMonth() const { return _globalMonth >= CurrentGlobalMonth(); }

// Day 1 is the start day itself, hence the - 1: with a start of 100 and today 104, day 5 is
// enabled (104 >= 104) and day 6 is not.
bool CalendarData::IsEnableDay(std::int32_t day) const { return _currentGlobalDay >= _startGlobalDay + day - 1; }

std::int32_t CalendarData::GetProgressDay(std::int32_t day) const {
    return _storage->Player().CalendarProgress().GetProgress(_globalMonth, day);
}

bool CalendarData::CanContinueDay(std::int32_t day) const {
    const Data::Player::PlayerData& player = _storage->Player();
    return _globalMonth >= CalendarHelper::StartGlobalMonth && day > 0 &&
           GameSystem::Screens::Game::Data::CurrentGameData::RestoresFieldProgress(
                   player.GetLevelProgress(GameSystem::Screens::Game::GameMode::Calendar, _globalMonth, day),
                   player.Lang());
}

bool CalendarData::IsCompletedDay(std::int32_t day) const {
    return GetProgressDay(day) >= Data::Player::CalendarProgressSimplePlayerData::MaxProgress;
}

void CalendarData::UpdateValues() {
    _currentGlobalDay = CalendarHelper::CalcGlobalDay(_clock->Now());
    _lastSelectableDay = 0;
    // A negative month, which Set lets through, becomes an empty one with no days and nothing to
    // select.
    if (_globalMonth < 0) {
        _daysInMonth = 0;
        _startGlobalDay = 0;
        _startDayOfWeek = 0;
        return;
    }
    _startGlobalDay = CalendarHelper::GetInfoAboutGlobalMonth(_globalMonth, _daysInMonth, _startDayOfWeek);
    // Walks upward so that the last match wins: with today on day 5, days 4 and 5 completed and
    // day 3 not, the result is 3. It stays 0 when nothing is left to play.
    for (std::int32_t d = 1; d <= _daysInMonth; ++d) {
        if (IsEnableDay(d) && !IsCompletedDay(d)) {
            _lastSelectableDay = d;
        }
    }
}

void CalendarData::Notify() { _bus->Fire(Tindrel::GameSystem::CalendarDataChangedSignal{}); }

}  // namespace Lantrove::GameSystem::Screens::Calendar
