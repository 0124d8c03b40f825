/*
 * Computes the rectangles of the word rows in two passes. The first counts each word's letters and
 * tries every column count up to MaxColumns, keeping the one with the largest cell; the second
 * places the children with that choice. The choice stays in the fields as the answer of the
 * getters until the next rebuild.
 */
#include "game/screen/field/WordsListLayout.hpp"

#include <algorithm>

#include "game/level/data/WordData.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

void WordsListLayout::RebuildGroupLayout() {
    const auto& children = RectChildren();
    const auto n = static_cast<std::int32_t>(children.size());
    _sizes.clear();
    for (::Platform::Engine::RectTransform* child : children) {
        auto* word = child->Object().GetComponent<Word::WordFieldComponent>();
        std::int32_t letters = 0;
        if (word != nullptr && word->WordData() != nullptr) {
            letters = static_cast<std::int32_t>(word->WordData()->Letters().size());
        }
        // A child without a word component or data counts as zero letters but still takes a row,
        // so `_sizes` keeps the same indices as `children`.
        _sizes.push_back(letters);
    }
    // Cleared before the early returns, so an empty field reports zero cells instead of the
    // previous choice.
    _sizeElement = 0;
    _rows = 0;
    _columns = 0;
    _widths.fill(0);
    if (n == 0) {
        return;
    }

    ::Platform::Engine::Vector2 size = UiRect().Size();
    const float width = size.x - _padding.Horizontal();
    const float height = size.y - _padding.Vertical();
    for (std::int32_t columns = 1; columns <= MaxColumns; ++columns) {
        // Division rounded up: 7 words in 3 columns give (7 + 2) / 3 = 3 rows, filled 3, 3 and 1.
        // Since rows * columns is at least n, `k / rows` below stays under `columns`.
        const std::int32_t rows = (n + columns - 1) / columns;
        std::array<std::int32_t, MaxColumns> widths{};
        std::int32_t sum = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            std::int32_t& w = widths[static_cast<std::size_t>(k / rows)];
            w = std::max(w, _sizes[static_cast<std::size_t>(k)]);
        }
        for (std::int32_t c = 0; c < columns; ++c) {
            sum += widths[static_cast<std::size_t>(c)];
        }
        // The block's width in cells: columns of 5 and 4 letters with a spacing of 0.6 need 9.6.
        const float units = relativeSpacing * static_cast<float>(columns - 1) + static_cast<float>(sum);
        // A single column of words without letters has no width; skipping it avoids a division by
        // zero.
        if (units <= 0) {
            continue;
        }
        // The tightest of three limits. With a width of 960, a height of 600, 9.6 units and 4
        // rows, the width allows 100 and the height 150, so the cell is 100 unless maxSizeElement
        // is smaller.
        const float cell = std::min(maxSizeElement, std::min(width / units, height / static_cast<float>(rows)));
        // Strictly larger only: a tie keeps fewer columns.
        if (cell > _sizeElement) {
            _sizeElement = cell;
            _rows = rows;
            _columns = columns;
            _widths = widths;
        }
    }
    // No candidate gave a positive cell, for instance because the padding uses up the rectangle.
    // The children keep their rectangles, and the divisions by `_rows` below are never reached.
    if (_rows == 0) {
        return;
    }

    std::int32_t sum = 0;
    for (std::int32_t c = 0; c < _columns; ++c) {
        sum += _widths[static_cast<std::size_t>(c)];
    }
    const float blockWidth =
            _sizeElement * (relativeSpacing * static_cast<float>(_columns - 1) + static_cast<float>(sum));
    const float blockHeight = _sizeElement * static_cast<float>(_rows);
    const float startX = GetStartOffset(0, blockWidth);
    const float startY = GetStartOffset(1, blockHeight);
    float x = startX;
    float y = startY;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t column = k / _rows;
        const float columnWidth = _sizeElement * static_cast<float>(_widths[static_cast<std::size_t>(column)]);
        SetChildSize(*children[static_cast<std::size_t>(k)], x, y, columnWidth, _sizeElement);
        y += _sizeElement;
        // The column is full, so x moves past its width and the gap, and y returns to the top.
        // With 3 rows this happens after the words 2 and 5, counted from 0.
        if ((k + 1) % _rows == 0) {
            x += _sizeElement * relativeSpacing + columnWidth;
            y = startY;
        }
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
