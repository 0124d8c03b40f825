/*
 * Piles up the cards that would lie below the viewport by rewriting the plain positions during a
 * rebuild. MovePositions collects the current sizes and scroll position, and Fold does the
 * arithmetic on them without touching any object.
 */
#include "game/select/packs/ItemsPackListWithFoldLayout.hpp"

#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <cmath>

namespace Lantrove::GameSystem::Screens::SelectLevel {

void ItemsPackListWithFoldLayout::Fold(std::vector<float>& positions, float required, float contentHeight,
                                       float viewportHeight, float normalized, float heightElement,
                                       float paddingBetweenElements, float bottomPadding, float shiftElements) {
    constexpr int Staircase = 5;
    const float scroll = (contentHeight - viewportHeight) * (1 - normalized);
    const float visibleBottom = scroll + viewportHeight;
    // Counts, in card steps, how far the cards run past the viewport's bottom; m then falls by one
    // per card, and the cards with m below 5 form the staircase.
    const float slots = (required - visibleBottom) / (heightElement + paddingBetweenElements);
    int m = static_cast<int>(std::ceil(slots));
    // Grows from 0 to one full shift while slots falls to the next whole number, so no card jumps
    // when m changes.
    const float extra = m >= Staircase ? shiftElements * (static_cast<float>(m) - slots) : 0.0f;
    float stackLine = visibleBottom - heightElement - bottomPadding;
    // Twelve default cards at the top of a 900 viewport, bottom padding 40: slots is 8.54, m is 9,
    // extra is 11.1 and stackLine is 620. The five lowest cards go to 620, the next five to 608.9,
    // 584.9, 560.9, 536.9 and 512.9, and the top two keep their places.
    for (float& y : positions) {
        if (y >= stackLine) {
            y = m < Staircase ? stackLine - extra : stackLine;
        }
        if (m < Staircase) {
            stackLine -= shiftElements;
        }
        --m;
    }
}

void ItemsPackListWithFoldLayout::MovePositions(std::vector<float>& positions, float required) const {
    auto* scroll = Scroll();
    if (scroll == nullptr) {
        return;
    }
    auto& viewport = scroll->viewport != nullptr ? *scroll->viewport : scroll->Object().Transform();
    Fold(positions, required, UiRect().Size().y, viewport.Size().y, scroll->VerticalNormalizedPosition(), heightElement,
         paddingBetweenElements, _padding.bottom, shiftElements);
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
