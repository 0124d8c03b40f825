#pragma once
// The "calendar_progress" record: per global month, the progress of each day's puzzle (0..100)
// or {"complete":1} for a finished month. Example: {"12":{"complete":1},"13":{"1":100,"5":40}}.
// In the short form each month with a completed day is 1 (completed) or two 16-bit day masks.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class CalendarProgressSimplePlayerData final : public BaseSimplePlayerData {
public:
    static constexpr std::int32_t MaxProgress = 100;

    CalendarProgressSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return _data; }
    ::Platform::Json::Node ToShortJSONNode() override;
    // Unites completed days and months; never removes any.
    bool RestoreFromShortJSONNode(const ::Platform::Json::Node& node) override;

    bool HasMonth(std::int32_t globalMonth) const;
    bool IsCompletedMonth(std::int32_t globalMonth) const;
    std::int32_t GetProgress(std::int32_t globalMonth, std::int32_t day) const;
    bool IsCompletedDay(std::int32_t globalMonth, std::int32_t day) const;
    std::int32_t GetCountCompleted(std::int32_t globalMonth) const;
    float GetMonthProgress(std::int32_t globalMonth) const;
    bool IsTodayCompleted() const;
    // Completed days from the first calendar month up to the current one.
    std::int32_t CalcScore() const;

    PlayerData& UpdateProgress(std::int32_t globalMonth, std::int32_t day, std::int32_t progress);
    PlayerData& CompleteMonth(std::int32_t globalMonth);
    PlayerData& DebugReset();

private:
    ::Platform::Json::Node Month(std::int32_t globalMonth) const;

    ::Platform::Json::Node _data;
};

}  // namespace Lantrove::Data::Player
