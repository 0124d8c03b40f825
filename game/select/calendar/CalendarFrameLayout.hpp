#pragma once
// Places the weekday row and the grid of the calendar as one block of square cells: the cell
// is the largest that fits seven columns and six rows plus the weekday row (`weekdaysShare` of
// a cell high) in the rectangle; the block is centred. The first child is the weekday row, the
// second the grid.
#include "framework/layout/BaseUILayoutGroup.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarFrameLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    float weekdaysShare = 0.6f;

protected:
    void RebuildGroupLayout() override;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
