/*
 * Places a word's cells side by side as equal squares and keeps their side for SizeElement().
 */
#include "game/screen/field/WordFieldLayout.hpp"

#include <algorithm>

#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

void WordFieldLayout::RebuildGroupLayout() {
    const auto& children = RectChildren();
    _sizeElement = 0;
    if (children.empty()) {
        return;
    }
    const float count = static_cast<float>(children.size());
    ::Platform::Engine::Vector2 size = UiRect().Size();
    // Five cells in 700 by 100 without padding get min(140, 100) = 100, a row 500 wide for
    // GetStartOffset to align.
    float side = std::min((size.x - _padding.Horizontal()) / count, size.y - _padding.Vertical());
    // Padding larger than the rectangle would make the side negative.
    side = std::max(side, 0.0f);
    _sizeElement = side;
    float x = GetStartOffset(0, side * count);
    float y = GetStartOffset(1, side);
    for (::Platform::Engine::RectTransform* child : children) {
        SetChildSize(*child, x, y, side, side);
        x += side;
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
