/*
 * Checks the arithmetic that layout groups share: start offsets, child placement, the choice of
 * children and the conversion of points. RowLayout from the fixture serves as the concrete group,
 * and PlacementInParent reads the results back as distances from the parent's top left corner.
 * Some tests call the group's methods directly, while the child selection test goes through a
 * frame and then an immediate rebuild.
 */
#include "LayoutFixture.hpp"

#include <gtest/gtest.h>

using namespace LayoutTest;

namespace {

// Axis 0 is horizontal and axis 1 vertical. The expected value is the distance from the left or
// top edge to the start of the block.
struct StartOffsetCase {
    ChildAlignment alignment;
    int axis;
    float expected;
};

class StartOffset : public ::testing::TestWithParam<StartOffsetCase> {};

}  // namespace

// A 100 x 100 group, paddings 10 (left, top) and 20 (right, bottom), a block of 50.
TEST_P(StartOffset, FollowsAlignmentAndPadding) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {100, 100});
    auto& layout = group.AddComponent<RowLayout>();
    layout.SetPadding({10, 20, 10, 20});
    layout.SetChildAlignment(GetParam().alignment);
    // Free space is 100 - 10 - 20 - 50 = 20. Alignment to the start gives the padding of 10, the
    // centre adds half the free space for 20, and the far end adds all of it for 30.
    EXPECT_FLOAT_EQ(layout.GetStartOffset(GetParam().axis, 50), GetParam().expected);
}

// UpperRight gives 30 on axis 0 but 10 on axis 1, so a mix-up of the axes would show.
INSTANTIATE_TEST_SUITE_P(Layout, StartOffset,
                         ::testing::Values(StartOffsetCase{ChildAlignment::MiddleCenter, 0, 20},
                                           StartOffsetCase{ChildAlignment::MiddleCenter, 1, 20},
                                           StartOffsetCase{ChildAlignment::UpperLeft, 0, 10},
                                           StartOffsetCase{ChildAlignment::UpperLeft, 1, 10},
                                           StartOffsetCase{ChildAlignment::LowerRight, 0, 30},
                                           StartOffsetCase{ChildAlignment::LowerRight, 1, 30},
                                           StartOffsetCase{ChildAlignment::UpperRight, 0, 30},
                                           StartOffsetCase{ChildAlignment::UpperRight, 1, 10},
                                           StartOffsetCase{ChildAlignment::MiddleLeft, 0, 10},
                                           StartOffsetCase{ChildAlignment::LowerCenter, 1, 30}));

TEST(LayoutGroup, SetChildSizePlacesFromTheTopLeftEdgesWhateverThePivots) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {30, -40}, {200, 120});
    // Off-centre pivots and split anchors on purpose: a placement that left any of them out of the
    // sum would miss the expected edges.
    group.Transform().SetPivot({0.1f, 0.9f});
    auto& layout = group.AddComponent<RowLayout>();
    GameObject& child = group.AddChild("Child");
    child.Transform().SetPivot({0.2f, 0.7f});
    child.Transform().SetAnchors({0.3f, 0.3f}, {0.6f, 0.8f});
    layout.SetChildSize(child.Transform(), 15, 25, 60, 40);
    Placement p = PlacementInParent(child.Transform());
    EXPECT_NEAR(p.left, 15, 1e-3);
    EXPECT_NEAR(p.top, 25, 1e-3);
    EXPECT_NEAR(p.width, 60, 1e-3);
    EXPECT_NEAR(p.height, 40, 1e-3);
    EXPECT_TRUE(layout.Tracker().IsDriven(child.Transform(), DrivenTransformProperties::Anchors |
                                                                     DrivenTransformProperties::AnchoredPosition |
                                                                     DrivenTransformProperties::SizeDelta));
    // The group drives what it sets and nothing more: the child's pivot and the group's own size
    // remain free for others to change.
    EXPECT_FALSE(layout.Tracker().IsDriven(child.Transform(), DrivenTransformProperties::PivotX));
    EXPECT_FALSE(layout.Tracker().IsDriven(group.Transform(), DrivenTransformProperties::SizeDeltaX));
}

TEST(LayoutGroup, InactiveAndRefusedChildrenTakeNoSpace) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {300, 50});
    auto& layout = group.AddComponent<RowLayout>();
    // Three cells of 50 make a block of 150, centred in 300. It starts at 75, and C comes two
    // cells later at 75 + 100 = 175.
    layout.fixedCellWidth = 50;
    layout.SetChildAlignment(ChildAlignment::MiddleCenter);
    GameObject& a = group.AddChild("A");
    GameObject& b = group.AddChild("B");
    GameObject& c = group.AddChild("C");
    GameObject& skipped = group.AddChild("Skipped");
    // Set before the first frame, so the first rebuild already leaves this child out.
    layout.excludeName = "Skipped";
    f.Frames(1);
    ASSERT_EQ(layout.RectChildren().size(), 3u);
    EXPECT_NEAR(PlacementInParent(a.Transform()).left, 75, 1e-3);  // (300 - 150) / 2
    EXPECT_NEAR(PlacementInParent(c.Transform()).left, 175, 1e-3);

    Vector2 skippedPosition = skipped.Transform().AnchoredPosition();
    b.SetActive(false);
    // SetDirty rebuilds at once, so the new child list and positions can be checked without
    // running a frame.
    layout.SetDirty();
    ASSERT_EQ(layout.RectChildren().size(), 2u);
    EXPECT_EQ(layout.RectChildren()[0], &a.Transform());
    EXPECT_EQ(layout.RectChildren()[1], &c.Transform());
    EXPECT_NEAR(PlacementInParent(a.Transform()).left, 100, 1e-3);  // (300 - 100) / 2
    EXPECT_NEAR(PlacementInParent(c.Transform()).left, 150, 1e-3);
    EXPECT_EQ(skipped.Transform().AnchoredPosition(), skippedPosition);
    // A child that drops out of the list is also released from the tracker.
    EXPECT_FALSE(layout.Tracker().IsDriven(b.Transform(), DrivenTransformProperties::AnchoredPosition));
}

TEST(LayoutGroup, TransformAnchoredPointMeasuresFromTheTopLeftCorner) {
    // Points are measured from the top left with y down, so {200, 100} is the bottom right corner
    // of this group whichever pivot it has.
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}, Vector2{0.8f, 0.1f}}) {
        Fixture f;
        GameObject& group = Fixture::Box(*f.canvas, "Group", {50, 20}, {200, 100});
        group.Transform().SetPivot(pivot);
        auto& layout = group.AddComponent<RowLayout>();
        auto corners = group.Transform().WorldCorners();  // bottom-left, top-left, top-right, bottom-right
        Vector3 topLeft = layout.TransformAnchoredPoint({0, 0});
        Vector3 bottomRight = layout.TransformAnchoredPoint({200, 100});
        EXPECT_NEAR(topLeft.x, corners[1].x, 1e-4);
        EXPECT_NEAR(topLeft.y, corners[1].y, 1e-4);
        EXPECT_NEAR(bottomRight.x, corners[3].x, 1e-4);
        EXPECT_NEAR(bottomRight.y, corners[3].y, 1e-4);
    }
}
