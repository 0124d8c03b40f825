#include "RenderFixture.hpp"
#include "platform/engine/Line.hpp"

#include <gtest/gtest.h>

namespace EngineTest {
namespace {

TEST(LineRender, GradientFromStartToEndColour) {
    RenderFixture f;
    Line& line = f.Box(*f.canvas, "Line", {0, 0}, {10, 10}).AddComponent<Line>();
    line.SetPoints({{-200, 0}, {0, 0}, {0, 200}});
    line.SetWidth(20);
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    f.Render();
    Pixel start = f.At({-195, 0});
    Pixel end = f.At({0, 195});
    Pixel middle = f.At({0, 0});
    EXPECT_GT(start.r, 240);
    EXPECT_LT(start.b, 15);
    EXPECT_GT(end.b, 240);
    EXPECT_LT(end.r, 15);
    EXPECT_NEAR(middle.r, 128, 12);  // halfway along the length
    EXPECT_NEAR(middle.b, 128, 12);
    // The outer corner of the bend is filled by the joint; beyond the width nothing is drawn.
    EXPECT_GT(f.At({-7, -7}).r, 60);
    EXPECT_TRUE(NearPixel(f.At({-100, 20}), {0, 0, 0, 255}));
    EXPECT_TRUE(NearPixel(f.At({20, 100}), {0, 0, 0, 255}));
}

TEST(LineRender, WorldSpacePointsIgnoreTheTransform) {
    RenderFixture f;
    GameObject& o = f.Box(*f.canvas, "Line", {200, 200}, {10, 10});
    Line& line = o.AddComponent<Line>();
    line.SetUseWorldSpace(true);
    // World units: 96 screen pixels per unit on a 960-high view.
    line.SetPoints({{-1, 0}, {1, 0}});
    line.SetWidth(0.2f);
    line.SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    f.Render();
    EXPECT_TRUE(NearPixel(f.At({0, 0}), {0, 255, 0, 255}));
    EXPECT_TRUE(NearPixel(f.At({0, 15}), {0, 0, 0, 255}));
    EXPECT_TRUE(NearPixel(f.At({100, 0}), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace EngineTest
