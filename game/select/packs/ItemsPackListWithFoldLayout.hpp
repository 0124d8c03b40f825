#pragma once
// The pack list's geometry with folding: the cards below the viewport pile up on its bottom
// edge instead of running on out of sight; the five nearest to the edge show as a staircase
// with steps of `shiftElements`, and the pile moves smoothly as the player scrolls (the layout
// rebuilds on every scroll change).
#include "game/select/packs/ItemsPackListLayout.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemsPackListWithFoldLayout final : public ItemsPackListLayout {
public:
    float shiftElements = 24;

    // Folds the plain positions (top edges from the content's top, lowest card first) for a
    // content of `contentHeight` in a viewport of `viewportHeight` scrolled to `normalized`
    // (1 top, 0 bottom); `required` is the cards' own height.
    static void Fold(std::vector<float>& positions, float required, float contentHeight, float viewportHeight,
                     float normalized, float heightElement, float paddingBetweenElements, float bottomPadding,
                     float shiftElements);

protected:
    void MovePositions(std::vector<float>& positions, float required) const override;
    bool RebuildOnScroll() const override { return true; }
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
