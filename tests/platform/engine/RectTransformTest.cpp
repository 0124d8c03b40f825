/*
 * Checks how a transform turns anchors, pivot, sizes and parents into local and world positions.
 * Each test builds boxes under the fixture's canvas, sets values through the transform and reads
 * the derived ones back at once, without running a frame.
 */
#include "EngineFixture.hpp"

using namespace EngineTest;

namespace {
// Compares within 0.001, as the values pass through float arithmetic; the label tells which check
// failed.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}
}  // namespace

TEST(RectTransform, CanvasMapsTheViewToTenWorldUnits) {
    Fixture f;
    auto corners = f.canvas->Transform().WorldCorners();
    // The view's 960 pixels of height span 10 units, 96 pixels each. Its 540 pixels of width are
    // then 5.625 units, half of which is 2.8125.
    ExpectNear(corners[0].XY(), {-2.8125f, -5}, "bottom-left");
    ExpectNear(corners[2].XY(), {2.8125f, 5}, "top-right");
    // World y points up while screen y counts down from the top edge, so y = 5 becomes row 0.
    ExpectNear(f.app.MainCamera().WorldToScreen({0, 5}), {270, 0}, "top centre");
}

TEST(RectTransform, AnchorsPivotAndSizeTable) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Size is the anchor span times the parent size, plus sizeDelta; position is the anchor
        // point plus the anchored offset. In the last case the width is 200 + 0 and the height 0 +
        // 30, and y is 50 - 4 = 46.
        Vector2 expectSize, expectLocalPos;
    };
    // Parent 200 x 100 centred at the canvas origin.
    std::vector<Case> cases = {
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {20, 10}, {0, 0}},
            {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {0, 0}},
            {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {180, 90}, {0, 0}},
            {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {10, 10}, {-95, -45}},
            {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {10, 10}, {100, 50}},
            {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 30}, {200, 30}, {0, 46}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Fixture f;
        GameObject& parent = f.Box(*f.canvas, "P", {0, 0}, {200, 100});
        GameObject& child = parent.AddChild("C");
        auto& t = child.Transform();
        t.SetAnchors(cases[i].anchorMin, cases[i].anchorMax);
        t.SetPivot(cases[i].pivot);
        t.SetAnchoredPosition(cases[i].anchored);
        t.SetSizeDelta(cases[i].sizeDelta);
        ExpectNear(t.Size(), cases[i].expectSize, ("size " + std::to_string(i)).c_str());
        ExpectNear(t.LocalPosition().XY(), cases[i].expectLocalPos, ("pos " + std::to_string(i)).c_str());
    }
}

TEST(RectTransform, WorldPointsRoundTripThroughRotationAndScale) {
    Fixture f;
    GameObject& a = f.Box(*f.canvas, "A", {100, 50}, {40, 20});
    a.Transform().SetLocalEulerAngles({0, 0, 90});
    a.Transform().SetLocalScale({2, 2, 1});
    GameObject& b = f.Box(a, "B", {10, 0}, {4, 4});
    // 10 units to the right in A's space is 20 canvas units up after the turn and scale.
    Vector3 wb = b.Transform().Position();
    Vector3 wa = a.Transform().Position();
    // World units per canvas unit, needed because Position answers in world space.
    float unit = f.canvas->Transform().WorldScale();
    EXPECT_NEAR(wb.x - wa.x, 0, 1e-4);
    EXPECT_NEAR(wb.y - wa.y, 20 * unit, 1e-4);
    Vector3 back = a.Transform().InverseTransformPoint(wb);
    ExpectNear(back.XY(), {10, 0}, "inverse");
    b.Transform().SetPosition(wa);
    ExpectNear(b.Transform().LocalPosition().XY(), {0, 0}, "set world position");
}

TEST(RectTransform, ReparentKeepingWorldPosition) {
    Fixture f;
    GameObject& a = f.Box(*f.canvas, "A", {100, 0}, {10, 10});
    GameObject& b = f.Box(*f.canvas, "B", {-50, 20}, {10, 10});
    Vector3 before = a.Transform().Position();
    a.SetParent(&b, true);
    EXPECT_EQ(a.Parent(), &b);
    ExpectNear(a.Transform().Position().XY(), before.XY(), "kept");
    // The offset is now measured from B: 100 - (-50) = 150 and 0 - 20 = -20.
    ExpectNear(a.Transform().AnchoredPosition(), {150, -20}, "local");
    EXPECT_EQ(f.app.Find("Canvas/B/A"), &a);
}
