#include "game/screen/GameScreenLayout.hpp"

#include "platform/engine/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem::Screens::Game {

using ::Platform::Engine::Vector2;

namespace {

// Whether the circle of diameter d with its top-left corner at (x, y) stays clear of the box.
bool CircleClear(float x, float y, float d, const ScreenBox& box) {
    const float cx = x + d / 2, cy = y + d / 2;
    const float nx = std::clamp(cx, box.x, box.Right());
    const float ny = std::clamp(cy, box.y, box.Bottom());
    const float dx = cx - nx, dy = cy - ny;
    return dx * dx + dy * dy >= d * d / 4;
}

}  // namespace

GameScreenGeometry ComputeGameScreenGeometry(Vector2 size, const GameScreenLayoutSettings& s) {
    GameScreenGeometry g;
    const float width = std::max(size.x, 1.0f);
    // The reserve comes off the bottom; at most half the screen, so the game stays playable.
    const float reserve = std::clamp(s.bottomReserve, 0.0f, size.y / 2);
    const float height = std::max(size.y - reserve, 1.0f);
    const float columnWidth = std::min(width, height * s.maxColumnAspect);
    g.column = {(width - columnWidth) / 2, 0, columnWidth, height};
    // Margins shrink with very small screens so the content keeps most of the room.
    const float m = std::min(s.margin, columnWidth * 0.05f);
    const float gap = m / 2;
    const float innerX = g.column.x + m;
    const float innerWidth = columnWidth - 2 * m;

    const float topHeight = std::clamp(height * s.topShare, s.topMin, s.topMax);
    const float previewHeight = std::clamp(height * s.previewShare, s.previewMin, s.previewMax);
    g.top = {innerX, m, innerWidth, topHeight};

    // The bottom controls: two square cells stacked in each lower corner of the column.
    const float cell = std::min(columnWidth * s.controlsShare, s.controlsMax);
    const float stripHeight = cell * 2.25f;
    const float bottom = height - m;
    // The safe margin on the sides too: the hint counter's badge stands out of its button.
    g.leftControls = {g.column.x + m, bottom - stripHeight, cell, stripHeight};
    g.rightControls = {g.column.Right() - m - cell, bottom - stripHeight, cell, stripHeight};

    // The dial: as large as the width share, the inner width and the height left after the
    // smallest field allow, then smaller until it clears the corner controls.
    const float fieldMin = height * s.fieldMinShare;
    const float heightForDial = height - 2 * m - topHeight - previewHeight - fieldMin - 3 * gap;
    float d = std::min({columnWidth * s.dialWidthShare, innerWidth, heightForDial});
    d = std::max(d, 1.0f);
    for (int i = 0; i < 40; ++i) {
        const float x = g.column.x + (columnWidth - d) / 2;
        const float y = bottom - d;
        if (CircleClear(x, y, d, g.leftControls) && CircleClear(x, y, d, g.rightControls)) {
            break;
        }
        d *= 0.98f;
    }
    g.dial = {g.column.x + (columnWidth - d) / 2, bottom - d, d, d};
    g.preview = {innerX, g.dial.y - gap - previewHeight, innerWidth, previewHeight};

    // The field takes what is left between the top bar and the preview, up to its share; the
    // rest is shared out above and below it.
    const float fieldTop = g.top.Bottom() + gap;
    const float space = std::max(g.preview.y - gap - fieldTop, 0.0f);
    const float fieldHeight = std::min(space, height * s.fieldMaxShare);
    g.field = {innerX, fieldTop + (space - fieldHeight) / 2, innerWidth, fieldHeight};
    return g;
}

void GameScreenLayout::RebuildGroupLayout() {
    const Vector2 size = UiRect().Size();
    _geometry = ComputeGameScreenGeometry(size, settings);
    Place(column, _geometry.column);
    Place(top, _geometry.top);
    Place(field, _geometry.field);
    Place(preview, _geometry.preview);
    Place(dial, _geometry.dial);
    Place(leftControls, _geometry.leftControls);
    Place(rightControls, _geometry.rightControls);
}

void GameScreenLayout::Place(::Platform::Engine::RectTransform* region, const ScreenBox& box) {
    if (region != nullptr) {
        SetChildSize(*region, box.x, box.y, box.width, box.height);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game
