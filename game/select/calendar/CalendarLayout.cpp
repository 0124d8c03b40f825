/*
 * Computes the cell side and turns each child's position in the list into a row and a column. It
 * keeps the side in _cell, so CellSize() reports the value of the last rebuild.
 */
#include "game/select/calendar/CalendarLayout.hpp"

#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Calendar {

// The tighter direction decides: 700 by 480 without padding and with 7 columns gives min(100, 80)
// = 80. A column count below one is taken as one to avoid dividing by zero.
float CalendarLayout::CalcCellSize(::Platform::Engine::Vector2 size, const Tindrel::UI::RectOffset& padding,
                                   std::int32_t columns) {
    const float w = (size.x - padding.Horizontal()) / static_cast<float>(std::max(1, columns));
    const float h = (size.y - padding.Vertical()) / static_cast<float>(Rows);
    return std::max(0.0f, std::min(w, h));
}

void CalendarLayout::RebuildGroupLayout() {
    const std::int32_t columns = std::max(1, width);
    _cell = CalcCellSize(UiRect().Size(), _padding, columns);
    const float startX = GetStartOffset(0, _cell * static_cast<float>(columns));
    const float startY = GetStartOffset(1, _cell * static_cast<float>(Rows));
    // With offset 3 and 7 columns, day 1 lands in row 0, column 3, and day 5 has index 7, so it
    // starts row 1. Even offset 6 with 31 days ends at index 36, row 5, within the six rows.
    std::int32_t index = std::max(0, offset);
    for (auto* child : RectChildren()) {
        const std::int32_t row = index / columns;
        const std::int32_t column = index % columns;
        SetChildSize(*child, startX + _cell * static_cast<float>(column), startY + _cell * static_cast<float>(row),
                     _cell, _cell);
        ++index;
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
