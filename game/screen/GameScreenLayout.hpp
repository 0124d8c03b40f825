#pragma once
// Places the regions of the game screen for the screen's current size. In a tall window a
// phone-shaped column is centred (the sides show the screen's background); from its top down:
// the top bar (title badge and top controls), the word field (up to 45 % of the height), the
// preview word, and the dial, the largest circle that fits, about 80 % of the column's width;
// the bottom controls stand in the column's lower corners beside the dial. In a wide window the
// top bar runs across and the field and the dial stand side by side under it (the field on the
// left, the preview over the dial on the right, two controls in each corner of that pane), so
// a monitor shows a large dial and large cells rather than a narrow strip.
//
// The regions are direct children of the layout's object; each piece of the screen is built
// stretched over its region, so it follows the region's rectangle.
#include "framework/layout/BaseUILayoutGroup.hpp"
#include "platform/engine/Math.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Tindrel::UI {
class GradientBackground;
}

namespace Lantrove::GameSystem::Screens::Game {

// A rectangle measured from the screen's left and top edges, y growing downwards.
struct ScreenBox {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
};

struct GameScreenGeometry {
    ScreenBox column;  // what the screen's content takes: the phone column, or the wide area
    ScreenBox top;
    ScreenBox field;
    ScreenBox preview;
    ScreenBox dial;  // a square: the dial's circle is inscribed
    // The control cells in the lower corners (shuffle, hint) and above them (the extra meter,
    // the video hint); in a wide window the upper ones stand at the top of the dial's pane.
    ScreenBox leftControls;
    ScreenBox rightControls;
    ScreenBox leftUpperControls;
    ScreenBox rightUpperControls;
};

struct GameScreenLayoutSettings {
    // The widest column, as width over height (a tall phone is 9 / 16).
    float maxColumnAspect = 0.66f;
    float margin = 48;
    // Shares of the height, each kept within its bounds (canvas units).
    float topShare = 0.085f, topMin = 110, topMax = 190;
    float previewShare = 0.065f, previewMin = 70, previewMax = 130;
    float fieldMaxShare = 0.45f, fieldMinShare = 0.26f;
    // The dial's diameter as a share of the column's width, at most.
    float dialWidthShare = 0.8f;
    // The side of the control cells, as a share of the column's width.
    float controlsShare = 0.15f, controlsMax = 170;
    // Room kept free at the bottom (the banner, while one is shown), in canvas units.
    float bottomReserve = 0;

    // Wide windows: from this width over height on, side by side; the content at most this
    // wide over its height (wider windows show background on both sides).
    float landscapeFrom = 1.15f;
    float maxLandscapeAspect = 2.0f;
    // The right pane's largest share of the inner width (dial, preview and controls), the top bar's
    // share of the height and the control cells' side as a share of the height.
    float dialPaneShare = 0.6f;
    float landscapeTopShare = 0.12f;
    float landscapeControlsShare = 0.13f;
    // The control cells may shrink to this share of the height so that the dial keeps its share
    // (in squarer wide windows, where the pane cannot widen).
    float landscapeControlsMinShare = 0.1f;
    float landscapeDialShare = 0.6f;
    // The clear gap between the dial's circle and each control cell in a wide window, as a
    // share of the height (the cells must not look tucked under the disc).
    float landscapeDialClearance = 0.025f;
    // The preview's share of the height in a wide window (more than in the column: it stands
    // over a larger dial).
    float landscapePreviewShare = 0.09f;
};

// The regions for a screen of `size` canvas units.
GameScreenGeometry ComputeGameScreenGeometry(::Platform::Engine::Vector2 size,
                                             const GameScreenLayoutSettings& settings);

class GameScreenLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    GameScreenLayoutSettings settings;
    // The regions (children of this object; set by the scene, any may be null).
    ::Platform::Engine::RectTransform* column = nullptr;
    ::Platform::Engine::RectTransform* top = nullptr;
    ::Platform::Engine::RectTransform* field = nullptr;
    ::Platform::Engine::RectTransform* preview = nullptr;
    ::Platform::Engine::RectTransform* dial = nullptr;
    ::Platform::Engine::RectTransform* leftControls = nullptr;
    ::Platform::Engine::RectTransform* rightControls = nullptr;
    ::Platform::Engine::RectTransform* leftUpperControls = nullptr;
    ::Platform::Engine::RectTransform* rightUpperControls = nullptr;
    // The screen's background (over the same rectangle), whose glow follows the dial; may be null.
    Tindrel::UI::GradientBackground* background = nullptr;
    float glowRadius = 0.36f;

    const GameScreenGeometry& Geometry() const { return _geometry; }

protected:
    void RebuildGroupLayout() override;

private:
    void Place(::Platform::Engine::RectTransform* region, const ScreenBox& box);

    GameScreenGeometry _geometry;
};

}  // namespace Lantrove::GameSystem::Screens::Game
