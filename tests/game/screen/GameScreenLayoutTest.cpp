// The game screen's regions for the canvas sizes of real windows: portrait phones, small
// desktop windows, and landscape monitors (canvas 1080x1920 reference, matched half way).
#include "game/screen/GameScreenLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Lantrove::GameSystem::Screens::Game {
namespace {

using Platform::Engine::Vector2;

// The canvas size for a window, as the canvas scales (width and height matched half way).
Vector2 CanvasFor(float w, float h) {
    const float scale = std::sqrt((w / 1080.0f) * (h / 1920.0f));
    return {w / scale, h / scale};
}

bool Inside(const ScreenBox& inner, const ScreenBox& outer) {
    const float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.Right() <= outer.Right() + e &&
           inner.Bottom() <= outer.Bottom() + e;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    const float e = 0.01f;
    return a.x < b.Right() - e && b.x < a.Right() - e && a.y < b.Bottom() - e && b.y < a.Bottom() - e;
}

// How far a box stands off the dial's circle (inscribed in its square); negative inside it.
float CircleGap(const ScreenBox& dial, const ScreenBox& box) {
    const float r = dial.width / 2, cx = dial.x + r, cy = dial.y + r;
    const float nx = std::fmax(box.x, std::fmin(cx, box.Right()));
    const float ny = std::fmax(box.y, std::fmin(cy, box.Bottom()));
    return std::sqrt((cx - nx) * (cx - nx) + (cy - ny) * (cy - ny)) - r;
}

// The four control cells keep `clearance` off the dial's circle and keep off the preview, the
// field and one another.
void ExpectControlsClear(const GameScreenGeometry& g, const std::string& at, float clearance) {
    const ScreenBox* cells[] = {&g.leftControls, &g.rightControls, &g.leftUpperControls, &g.rightUpperControls};
    for (const ScreenBox* controls : cells) {
        EXPECT_GE(CircleGap(g.dial, *controls), clearance - 0.05f) << at;
        EXPECT_FALSE(Overlap(*controls, g.preview)) << at;
        EXPECT_FALSE(Overlap(*controls, g.field)) << at;
    }
    for (const ScreenBox* a : cells) {
        for (const ScreenBox* b : cells) {
            EXPECT_TRUE(a == b || !Overlap(*a, *b)) << at;
        }
    }
}

struct Window {
    float w, h;
};

class PortraitLayoutTest : public ::testing::TestWithParam<Window> {};

TEST_P(PortraitLayoutTest, RegionsStackInTheColumnWithoutOverlapAndTheDialIsAsLargeAsAllowed) {
    const Window window = GetParam();
    const Vector2 canvas = CanvasFor(window.w, window.h);
    const GameScreenLayoutSettings settings;
    const GameScreenGeometry g = ComputeGameScreenGeometry(canvas, settings);
    const std::string at = std::to_string(int(window.w)) + "x" + std::to_string(int(window.h));
    const ScreenBox screen{0, 0, canvas.x, canvas.y};

    // The column is centred, never wider than the window, and phone-shaped.
    EXPECT_TRUE(Inside(g.column, screen)) << at;
    EXPECT_NEAR(g.column.x + g.column.width / 2, canvas.x / 2, 0.5f) << at;
    EXPECT_LE(g.column.width, g.column.height * settings.maxColumnAspect + 0.5f) << at;

    // Top to bottom: top bar, field, preview, dial; all inside the column.
    for (const ScreenBox* box : {&g.top, &g.field, &g.preview, &g.dial, &g.leftControls, &g.rightControls,
                                 &g.leftUpperControls, &g.rightUpperControls}) {
        EXPECT_TRUE(Inside(*box, g.column)) << at;
        EXPECT_GT(box->width, 0) << at;
        EXPECT_GT(box->height, 0) << at;
    }
    EXPECT_LE(g.top.Bottom(), g.field.y + 0.01f) << at;
    EXPECT_LE(g.field.Bottom(), g.preview.y + 0.01f) << at;
    EXPECT_LE(g.preview.Bottom(), g.dial.y + 0.01f) << at;
    EXPECT_LE(g.field.height, canvas.y * settings.fieldMaxShare + 0.01f) << at;
    EXPECT_GE(g.field.height, canvas.y * settings.fieldMinShare - 0.5f) << at;

    // The dial: a square, centred in the column, at most 80 % of its width, clear of the
    // bottom controls, which overlap nothing else.
    EXPECT_FLOAT_EQ(g.dial.width, g.dial.height) << at;
    EXPECT_NEAR(g.dial.x + g.dial.width / 2, canvas.x / 2, 0.5f) << at;
    EXPECT_LE(g.dial.width, g.column.width * settings.dialWidthShare + 0.01f) << at;
    EXPECT_GE(g.dial.width, g.column.width * 0.45f) << at;
    // A gap of half the margin between the dial and each control, as beside the other regions.
    ExpectControlsClear(g, at, std::min(settings.margin, g.column.width * 0.05f) / 2);
    for (const ScreenBox* controls : {&g.leftControls, &g.rightControls, &g.leftUpperControls, &g.rightUpperControls}) {
        EXPECT_FALSE(Overlap(*controls, g.top)) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PortraitLayoutTest,
                         ::testing::Values(Window{480, 640}, Window{540, 960}, Window{720, 1280}, Window{1080, 1920},
                                           Window{1080, 2400}, Window{1000, 1000}, Window{1080, 1200}));

class LandscapeLayoutTest : public ::testing::TestWithParam<Window> {};

TEST_P(LandscapeLayoutTest, FieldAndDialStandSideBySideUnderTheTopBarAndTheDialTakesMostOfTheHeight) {
    const Window window = GetParam();
    const Vector2 canvas = CanvasFor(window.w, window.h);
    const GameScreenLayoutSettings settings;
    const GameScreenGeometry g = ComputeGameScreenGeometry(canvas, settings);
    const std::string at = std::to_string(int(window.w)) + "x" + std::to_string(int(window.h));
    const ScreenBox screen{0, 0, canvas.x, canvas.y};

    EXPECT_TRUE(Inside(g.column, screen)) << at;
    EXPECT_NEAR(g.column.x + g.column.width / 2, canvas.x / 2, 0.5f) << at;
    for (const ScreenBox* box : {&g.top, &g.field, &g.preview, &g.dial, &g.leftControls, &g.rightControls,
                                 &g.leftUpperControls, &g.rightUpperControls}) {
        EXPECT_TRUE(Inside(*box, g.column)) << at;
        EXPECT_GT(box->width, 0) << at;
        EXPECT_GT(box->height, 0) << at;
    }
    // Under the top bar: the field on the left, the preview over the dial on the right.
    for (const ScreenBox* box : {&g.field, &g.preview, &g.dial, &g.leftControls, &g.rightControls, &g.leftUpperControls,
                                 &g.rightUpperControls}) {
        EXPECT_LE(g.top.Bottom(), box->y + 0.01f) << at;
    }
    EXPECT_LE(g.field.Right(), g.dial.x + 0.01f) << at;
    EXPECT_LE(g.field.Right(), g.preview.x + 0.01f) << at;
    EXPECT_LE(g.field.Right(), g.leftControls.x + 0.01f) << at;
    EXPECT_LE(g.preview.Bottom(), g.dial.y + 0.01f) << at;
    // Large: the dial takes well over half the height and the field a third of the width.
    EXPECT_GE(g.dial.width, canvas.y * 0.55f) << at;
    EXPECT_GE(g.field.width, g.column.width * 0.33f) << at;
    EXPECT_GE(g.field.height, canvas.y * 0.6f) << at;
    ExpectControlsClear(g, at, canvas.y * settings.landscapeDialClearance);
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeLayoutTest,
                         ::testing::Values(Window{800, 600}, Window{1280, 720}, Window{1600, 900}, Window{1920, 1080},
                                           Window{2560, 1440}, Window{1440, 900}, Window{3440, 1440}));

TEST(GameScreenLayout, AVeryWideWindowKeepsTheContentCentredWithBackgroundOnBothSides) {
    const Vector2 canvas = CanvasFor(3440, 1000);
    const GameScreenLayoutSettings settings;
    const GameScreenGeometry g = ComputeGameScreenGeometry(canvas, settings);
    EXPECT_GT(g.column.x, canvas.x * 0.1f);
    EXPECT_NEAR(g.column.width, canvas.y * settings.maxLandscapeAspect, 0.5f);
    // Portrait: the column is the whole width.
    const GameScreenGeometry p = ComputeGameScreenGeometry(CanvasFor(1080, 1920), {});
    EXPECT_FLOAT_EQ(p.column.x, 0);
    EXPECT_FLOAT_EQ(p.column.width, CanvasFor(1080, 1920).x);
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game
