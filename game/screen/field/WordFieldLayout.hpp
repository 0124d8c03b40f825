#pragma once
// Lays out the letter cells of one word (or of the preview word): n square cells in one row,
// each of side min((width - horizontal padding) / n, height - vertical padding), the row
// placed in the rectangle by the alignment and padding. A short word in a wide rectangle keeps
// square cells and is aligned, not stretched.
#include "framework/layout/BaseUILayoutGroup.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

class WordFieldLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    // The cell side of the last rebuild (0 without cells).
    float SizeElement() const { return _sizeElement; }

protected:
    void RebuildGroupLayout() override;

private:
    float _sizeElement = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
