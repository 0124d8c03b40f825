#pragma once
// Lays out the field of target words: one row of cells per word, in one to three columns,
// filled column by column in level order, with the cell side as large as fits (never above
// maxSizeElement). Each candidate column count c takes ceil(n / c) rows; the widest word of each
// column sets its width; the candidate with the strictly largest cell wins, so ties keep fewer
// columns. The block is aligned by the layout's alignment and padding; each word gets the
// rectangle of its column's width and one cell of height.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/layout/BaseUILayoutGroup.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

class WordsListLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    static constexpr std::int32_t MaxColumns = 3;

    // The largest cell side.
    float maxSizeElement = 64;
    // The gap between columns, in cells.
    float relativeSpacing = 1;

    // The choice of the last rebuild.
    float SizeElement() const { return _sizeElement; }
    std::int32_t Rows() const { return _rows; }
    std::int32_t Columns() const { return _columns; }
    // Per column, the letter count of its longest word (the first Columns() entries count).
    const std::array<std::int32_t, MaxColumns>& Widths() const { return _widths; }

protected:
    void RebuildGroupLayout() override;

private:
    std::vector<std::int32_t> _sizes;
    float _sizeElement = 0;
    std::int32_t _rows = 0;
    std::int32_t _columns = 0;
    std::array<std::int32_t, MaxColumns> _widths{};
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
