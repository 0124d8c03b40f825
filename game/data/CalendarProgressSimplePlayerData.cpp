/*
 * Keeps the progress in one JSON object keyed by global month, which is also what gets saved, so
 * the queries read straight from it. A month holds either its days' progress or just a completion
 * mark, and the queries check the mark first because the days are gone by then. Changes pass
 * through UpdateProgress and CompleteMonth, which set the change flags. The short form reduces
 * this to completed days, and merging it back uses the same two methods.
 */
#include "game/data/CalendarProgressSimplePlayerData.hpp"

#include <charconv>
#include <string>

#include "game/data/CalendarHelper.hpp"
#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

namespace {

// The whole key must be a number, so "12x" is refused. `month` may already have been written by
// then, so it is meaningful only when the answer is true.
bool ParseMonthKey(const std::string& key, std::int32_t& month) {
    const auto* last = key.data() + key.size();
    const auto [end, ec] = std::from_chars(key.data(), last, month);
    return !key.empty() && ec == std::errc{} && end == last;
}

}  // namespace

CalendarProgressSimplePlayerData::CalendarProgressSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()), _data(Node::Object()) {
    if (!obj.IsObject()) {
        // A missing node is the normal case of a player without progress, so it is not logged.
        if (!obj.IsMissing()) {
            LOG_WARN("calendar_progress is not an object ({}); progress starts empty", obj.ToString());
        }
        return;
    }
    // Month keys must be decimal global months and their values objects; others are dropped so
    // that later updates of the month have somewhere to go.
    for (const auto& member : obj.Members()) {
        std::int32_t month = 0;
        if (!ParseMonthKey(member.key, month) || !member.value.IsObject()) {
            LOG_WARN("calendar_progress: entry '{}': {} dropped", member.key, member.value.ToString());
            continue;
        }
        // Since this object is what gets written, dropped entries also disappear from the stored
        // text at the next save.
        _data.Set(member.key, member.value);
    }
}

Node CalendarProgressSimplePlayerData::Month(std::int32_t globalMonth) const {
    return _data[std::to_string(globalMonth)];
}

bool CalendarProgressSimplePlayerData::HasMonth(std::int32_t globalMonth) const {
    return _data.HasKey(std::to_string(globalMonth));
}

bool CalendarProgressSimplePlayerData::IsCompletedMonth(std::int32_t globalMonth) const {
    const Node month = Month(globalMonth);
    return !month.IsMissing() && month["complete"].AsInt(0) == 1;
}

std::int32_t CalendarProgressSimplePlayerData::GetProgress(std::int32_t globalMonth, std::int32_t day) const {
    const Node month = Month(globalMonth);
    if (month.IsMissing()) {
        return 0;
    }
    // A completed month has no day entries left, so looking up the day would give 0. The day
    // itself is not checked here.
    if (month["complete"].AsInt(0) == 1) {
        return MaxProgress;
    }
    return month[std::to_string(day)].AsInt(0);
}

bool CalendarProgressSimplePlayerData::IsCompletedDay(std::int32_t globalMonth, std::int32_t day) const {
    return IsCompletedMonth(globalMonth) || GetProgress(globalMonth, day) >= MaxProgress;
}

// For a completed month the answer is its length, for instance 29 for global month 13, February
// 2020. Otherwise the entries of the month's real days are counted, so a key beyond its last day
// adds nothing.
std::int32_t CalendarProgressSimplePlayerData::GetCountCompleted(std::int32_t globalMonth) const {
    if (globalMonth < 0) {
        return 0;
    }
    if (IsCompletedMonth(globalMonth)) {
        return CalendarHelper::CalcCountDaysInGlobalMonth(globalMonth);
    }
    const Node month = Month(globalMonth);
    if (month.IsMissing()) {
        return 0;
    }
    std::int32_t count = 0;
    const std::int32_t days = CalendarHelper::CalcCountDaysInGlobalMonth(globalMonth);
    for (std::int32_t day = 1; day <= days; ++day) {
        count += month[std::to_string(day)].AsInt(0) >= MaxProgress ? 1 : 0;
    }
    return count;
}

// A fraction from 0 to 1: 7 completed days in a month of 28 give 0.25.
float CalendarProgressSimplePlayerData::GetMonthProgress(std::int32_t globalMonth) const {
    const std::int32_t days = CalendarHelper::CalcCountDaysInGlobalMonth(globalMonth);
    return days == 0 ? 0.0F : static_cast<float>(GetCountCompleted(globalMonth)) / static_cast<float>(days);
}

bool CalendarProgressSimplePlayerData::IsTodayCompleted() const {
    // The clock is read once for both month and day, so midnight cannot fall between the two.
    const std::int64_t now = Player().NowTicks();
    return IsCompletedDay(CalendarHelper::CalcGlobalMonth(now), CalendarHelper::DateFromTicks(now).Day);
}

std::int32_t CalendarProgressSimplePlayerData::CalcScore() const {
    const std::int32_t current = CalendarHelper::CalcGlobalMonth(Player().NowTicks());
    std::int32_t sum = 0;
    // Entries for months after the current one do not count, and a clock set before the first
    // calendar month gives 0.
    for (std::int32_t month = CalendarHelper::StartGlobalMonth; month <= current; ++month) {
        sum += GetCountCompleted(month);
    }
    return sum;
}

// A completed month is final and ignores updates. Otherwise the value is stored as given, and
// storing the same value again does not mark the record.
PlayerData& CalendarProgressSimplePlayerData::UpdateProgress(std::int32_t globalMonth, std::int32_t day,
                                                             std::int32_t progress) {
    if (IsCompletedMonth(globalMonth)) {
        return Player();
    }
    const std::string key = std::to_string(globalMonth);
    // The day is written into the month's object below, so that object has to exist first.
    if (!_data.HasKey(key)) {
        _data.Set(key, Node::Object());
    }
    if (progress == GetProgress(globalMonth, day)) {
        return Player();
    }
    _data[key].Set(std::to_string(day), Node::Integer(progress));
    if (progress >= MaxProgress) {
        // The day is stored before this count, so it is included, and finishing the last open day
        // completes the month.
        if (GetCountCompleted(globalMonth) == CalendarHelper::CalcCountDaysInGlobalMonth(globalMonth)) {
            CompleteMonth(globalMonth);
        }
        // Partial progress is absent from the short form, so only a completed day marks it as
        // changed.
        SetHasShortUpdate();
    }
    return SetHasUpdate();
}

PlayerData& CalendarProgressSimplePlayerData::CompleteMonth(std::int32_t globalMonth) {
    Node complete = Node::Object();
    complete.Set("complete", Node::Integer(1));
    // Replaces the month's whole object, so the progress of its single days is discarded.
    _data.Set(std::to_string(globalMonth), complete);
    SetHasUpdate();
    return SetHasShortUpdate();
}

PlayerData& CalendarProgressSimplePlayerData::DebugReset() {
    _data = Node::Object();
    return SetHasUpdate();
}

Node CalendarProgressSimplePlayerData::ToShortJSONNode() {
    Node node = Node::Object();
    for (const auto& member : _data.Members()) {
        std::int32_t month = 0;
        if (!ParseMonthKey(member.key, month)) {
            continue;
        }
        // Tested before the masks, so a completed month takes the shorter form, a single number.
        if (IsCompletedMonth(month)) {
            node.Set(member.key, Node::Integer(1));
            continue;
        }
        std::int64_t masks[2] = {0, 0};
        const std::int32_t days = CalendarHelper::CalcCountDaysInGlobalMonth(month);
        for (std::int32_t day = 1; day <= days; ++day) {
            if (IsCompletedDay(month, day)) {
                // Days 1 to 16 use bits 0 to 15 of the first mask and days 17 to 31 bits 0 to 14
                // of the second. Completed days 1, 3 and 17 give the pair 5 and 1.
                masks[(day - 1) / 16] |= std::int64_t{1} << ((day - 1) % 16);
            }
        }
        if (masks[0] != 0 || masks[1] != 0) {
            Node pair = Node::Array();
            pair.Append(Node::Integer(masks[0]));
            pair.Append(Node::Integer(masks[1]));
            node.Set(member.key, pair);
        }
    }
    return node;
}

// `changed` is set only where something was really added, so merging the same node a second time
// answers false.
bool CalendarProgressSimplePlayerData::RestoreFromShortJSONNode(const Node& node) {
    bool changed = false;
    for (const auto& member : node.Members()) {
        std::int32_t month = 0;
        if (!ParseMonthKey(member.key, month)) {
            LOG_WARN("calendar merge: month key '{}' is not a number; ignored", member.key);
            continue;
        }
        const Node& value = member.value;
        if (value.IsNumber()) {
            // A number other than 1 is ignored.
            if (value.AsInt(0) == 1 && !IsCompletedMonth(month)) {
                CompleteMonth(month);
                changed = true;
            }
        } else if (value.IsArray()) {
            const std::int32_t days = CalendarHelper::CalcCountDaysInGlobalMonth(month);
            for (std::int32_t day = 1; day <= days; ++day) {
                const std::int64_t mask = value[static_cast<std::size_t>((day - 1) / 16)].AsLong(0);
                // Reads the bits as ToShortJSONNode lays them out: a first mask of 5 stands for
                // days 1 and 3. A day with partial progress is raised to the maximum.
                if (((mask >> ((day - 1) % 16)) & 1) != 0 && !IsCompletedDay(month, day)) {
                    // Also completes the month when this was its last open day; the remaining days
                    // then count as completed and are passed over.
                    UpdateProgress(month, day, MaxProgress);
                    changed = true;
                }
            }
        }
    }
    return changed;
}

}  // namespace Lantrove::Data::Player
