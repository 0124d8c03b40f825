/*
 * Derives one cell side from the padded rectangle, then takes the block size, the centring offsets
 * and both child rectangles from it, so the weekday row and the grid keep the same column width at
 * whatever size the rectangle has.
 */
#include "game/select/calendar/CalendarFrameLayout.hpp"

#include "game/select/calendar/CalendarLayout.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Calendar {

void CalendarFrameLayout::RebuildGroupLayout() {
    const auto size = UiRect().Size();
    const float w = (size.x - _padding.Horizontal()) / 7.0f;
    // With the default share 0.6 the height splits into 6.6 parts. A padded area of 700 by 1000
    // gives w = 100 and h of about 151, so cell = 100, blockH = 660 and y starts 170 below the top
    // padding.
    const float h = (size.y - _padding.Vertical()) / (static_cast<float>(CalendarLayout::Rows) + weekdaysShare);
    // Padding larger than the rectangle gives a negative side; the clamp turns that into empty
    // cells.
    const float cell = std::max(0.0f, std::min(w, h));
    const float blockW = cell * 7.0f;
    const float blockH = cell * (static_cast<float>(CalendarLayout::Rows) + weekdaysShare);
    const float x = _padding.left + (size.x - _padding.Horizontal() - blockW) * 0.5f;
    const float y = _padding.top + (size.y - _padding.Vertical() - blockH) * 0.5f;
    const auto& children = RectChildren();
    if (!children.empty()) {
        SetChildSize(*children[0], x, y, blockW, cell * weekdaysShare);
    }
    if (children.size() > 1) {
        SetChildSize(*children[1], x, y + cell * weekdaysShare, blockW,
                     cell * static_cast<float>(CalendarLayout::Rows));
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
