#pragma once
// The calendar grid's geometry: square cells, `width` columns and six rows, the largest that
// fit the rectangle less its padding, the block placed by the child alignment. The first child
// (day 1) goes `offset` cells into the first row (the empty cells before the month's first
// day), each next child to the next column, wrapping after the last column.
#include "framework/layout/BaseUILayoutGroup.hpp"

#include <cstdint>

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    static constexpr std::int32_t Rows = 6;

    std::int32_t width = 7;
    std::int32_t offset = 0;

    // The side of a cell for a grid rectangle of `size` with `padding`.
    static float CalcCellSize(::Platform::Engine::Vector2 size, const Tindrel::UI::RectOffset& padding,
                              std::int32_t columns);
    float CellSize() const { return _cell; }

protected:
    void RebuildGroupLayout() override;

private:
    float _cell = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
