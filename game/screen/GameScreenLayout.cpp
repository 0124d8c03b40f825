#include "game/screen/GameScreenLayout.hpp"

#include "framework/ui/GradientBackground.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem::Screens::Game {

using ::Platform::Engine::Vector2;

namespace {

// Whether the circle of diameter d with its top-left corner at (x, y) stays at least `clearance`
// off the box.
bool CircleClear(float x, float y, float d, const ScreenBox& box, float clearance) {
    const float cx = x + d / 2, cy = y + d / 2;
    const float nx = std::clamp(cx, box.x, box.Right());
    const float ny = std::clamp(cy, box.y, box.Bottom());
    const float dx = cx - nx, dy = cy - ny;
    const float reach = d / 2 + clearance;
    return dx * dx + dy * dy >= reach * reach;
}

// Whether the dial's circle (top-left corner x, y, diameter d) clears every control cell.
bool ClearOfAll(float x, float y, float d, const GameScreenGeometry& g, float clearance) {
    for (const ScreenBox* box : {&g.leftControls, &g.rightControls, &g.leftUpperControls, &g.rightUpperControls}) {
        if (!CircleClear(x, y, d, *box, clearance)) {
            return false;
        }
    }
    return true;
}

// Shrinks the dial (its side in g.dial, its bottom edge at `bottom`, centred on `centreX`) until
// its circle stays `clearance` off the control cells.
void ClearOfControls(GameScreenGeometry& g, float centreX, float bottom, float clearance = 0) {
    float d = std::max(g.dial.width, 1.0f);
    for (int i = 0; i < 80; ++i) {
        if (ClearOfAll(centreX - d / 2, bottom - d, d, g, clearance)) {
            break;
        }
        d *= 0.98f;
    }
    g.dial = {centreX - d / 2, bottom - d, d, d};
}

// How far the inner edge of a corner cell (spanning cellTop..cellBottom) must stand from the
// centre line of a circle of radius r centred at height cy so that the circle keeps `clearance`
// off it.
float SideRoomFor(float r, float cy, float cellTop, float cellBottom, float clearance) {
    const float dy = std::max({cellTop - cy, cy - cellBottom, 0.0f});
    const float reach = r + clearance;
    return dy >= reach ? 0.0f : std::sqrt(reach * reach - dy * dy);
}

// A phone-shaped window: one column, top to bottom.
GameScreenGeometry Portrait(float width, float height, const GameScreenLayoutSettings& s) {
    GameScreenGeometry g;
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

    // The bottom controls: two cells stacked in each lower corner of the column (a little
    // taller than wide, a small gap between them).
    const float cell = std::min(columnWidth * s.controlsShare, s.controlsMax);
    const float cellHeight = cell * 1.08f;
    const float bottom = height - m;
    // The safe margin on the sides too: the hint counter's badge stands out of its button.
    const float leftX = g.column.x + m, rightX = g.column.Right() - m - cell;
    g.leftControls = {leftX, bottom - cellHeight, cell, cellHeight};
    g.rightControls = {rightX, bottom - cellHeight, cell, cellHeight};
    g.leftUpperControls = {leftX, bottom - 2.25f * cell, cell, cellHeight};
    g.rightUpperControls = {rightX, bottom - 2.25f * cell, cell, cellHeight};

    // The dial: as large as the width share, the inner width and the height left after the
    // smallest field allow, then smaller until it keeps a gap off the corner controls (the
    // upper ones stand beside its widest part, where a tangent button crowds its tiles).
    const float fieldMin = height * s.fieldMinShare;
    const float heightForDial = height - 2 * m - topHeight - previewHeight - fieldMin - 3 * gap;
    const float d = std::min({columnWidth * s.dialWidthShare, innerWidth, heightForDial});
    g.dial = {0, 0, d, d};
    ClearOfControls(g, g.column.x + columnWidth / 2, bottom, gap);
    g.preview = {innerX, g.dial.y - gap - previewHeight, innerWidth, previewHeight};

    // The field takes what is left between the top bar and the preview, up to its share; the
    // rest is shared out above and below it.
    const float fieldTop = g.top.Bottom() + gap;
    const float space = std::max(g.preview.y - gap - fieldTop, 0.0f);
    const float fieldHeight = std::min(space, height * s.fieldMaxShare);
    g.field = {innerX, fieldTop + (space - fieldHeight) / 2, innerWidth, fieldHeight};
    return g;
}

// A wide window: the top bar across, under it the field on the left and, on the right, the
// preview over the dial with a control in each corner of that pane. Nothing is stretched
// to a wide column, so the dial and the cells grow with the window's height. `cell` is the
// control cells' side.
GameScreenGeometry Landscape(float width, float height, float cell, const GameScreenLayoutSettings& s) {
    GameScreenGeometry g;
    const float contentWidth = std::min(width, height * s.maxLandscapeAspect);
    g.column = {(width - contentWidth) / 2, 0, contentWidth, height};
    const float m = std::min(s.margin, height * 0.05f);
    const float gap = m / 2;
    const float innerX = g.column.x + m;
    const float innerWidth = contentWidth - 2 * m;

    const float topHeight = std::clamp(height * s.landscapeTopShare, s.topMin, s.topMax);
    const float previewHeight = std::clamp(height * s.landscapePreviewShare, s.previewMin, s.previewMax);
    g.top = {innerX, m, innerWidth, topHeight};

    const float paneTop = g.top.Bottom() + gap;
    const float bottom = height - m;
    const float paneHeight = std::max(bottom - paneTop, 1.0f);
    const float cellHeight = cell * 1.08f;
    // The pane as wide as the tallest dial needs to stand between the corner cells with a clear
    // gap to each, at most its share of the width; in a squarer window the dial shrinks until
    // the cells keep that gap.
    const float clearance = height * s.landscapeDialClearance;
    const float tallest = paneHeight - previewHeight - gap;
    const float centreY = bottom - tallest / 2;
    const float sideRoom = std::max(SideRoomFor(tallest / 2, centreY, bottom - cellHeight, bottom, clearance),
                                    SideRoomFor(tallest / 2, centreY, paneTop, paneTop + cellHeight, clearance));
    const float wanted = std::max(2 * (cell + sideRoom), tallest + 2 * gap);
    const float paneWidth = std::min(wanted, innerWidth * s.dialPaneShare);
    const ScreenBox pane{innerX + innerWidth - paneWidth, paneTop, paneWidth, paneHeight};
    // Shuffle and hint in the pane's lower corners, the meter and the video hint in its upper
    // ones, beside the preview: the dial's round sides leave the corners free.
    g.leftControls = {pane.x, bottom - cellHeight, cell, cellHeight};
    g.rightControls = {pane.Right() - cell, bottom - cellHeight, cell, cellHeight};
    g.leftUpperControls = {pane.x, paneTop, cell, cellHeight};
    g.rightUpperControls = {pane.Right() - cell, paneTop, cell, cellHeight};

    const float d = std::min(tallest, paneWidth - 2 * gap);
    g.dial = {0, 0, std::max(d, 1.0f), std::max(d, 1.0f)};
    ClearOfControls(g, pane.x + paneWidth / 2, bottom, clearance);
    // The preview just over the dial, between the control strips' columns.
    const float previewX = pane.x + cell + gap;
    g.preview = {previewX, std::max(g.dial.y - gap - previewHeight, paneTop), pane.Right() - cell - gap - previewX,
                 previewHeight};

    // The field: the rest of the width, the whole height under the top bar.
    const float fieldRight = pane.x - m;
    g.field = {innerX, paneTop, std::max(fieldRight - innerX, 1.0f), paneHeight};
    return g;
}

// In a squarer wide window the corner cells crowd the dial: they give up some of their size,
// down to their smallest share, before the dial goes under its share of the height.
GameScreenGeometry Landscape(float width, float height, const GameScreenLayoutSettings& s) {
    const float largest = std::min(height * s.landscapeControlsShare, s.controlsMax);
    const float smallest = std::min(height * s.landscapeControlsMinShare, largest);
    GameScreenGeometry g = Landscape(width, height, largest, s);
    for (float cell = largest * 0.95f; g.dial.width < height * s.landscapeDialShare && cell >= smallest;
         cell *= 0.95f) {
        g = Landscape(width, height, cell, s);
    }
    return g;
}

}  // namespace

GameScreenGeometry ComputeGameScreenGeometry(Vector2 size, const GameScreenLayoutSettings& s) {
    const float width = std::max(size.x, 1.0f);
    // The reserve comes off the bottom; at most half the screen, so the game stays playable.
    const float reserve = std::clamp(s.bottomReserve, 0.0f, size.y / 2);
    const float height = std::max(size.y - reserve, 1.0f);
    return width >= height * s.landscapeFrom ? Landscape(width, height, s) : Portrait(width, height, s);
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
    Place(leftUpperControls, _geometry.leftUpperControls);
    Place(rightUpperControls, _geometry.rightUpperControls);
    if (background != nullptr && size.x > 0 && size.y > 0) {
        const ScreenBox& d = _geometry.dial;
        background->SetGlow({(d.x + d.width / 2) / size.x, (d.y + d.height / 2) / size.y}, glowRadius);
    }
}

void GameScreenLayout::Place(::Platform::Engine::RectTransform* region, const ScreenBox& box) {
    if (region != nullptr) {
        SetChildSize(*region, box.x, box.y, box.width, box.height);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game
