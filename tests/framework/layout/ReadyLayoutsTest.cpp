/*
 * Exercises two layout helpers on small canvases, stepping a frame wherever a rebuild is deferred.
 * The first fits a rectangle of a given ratio into its parent and is checked through resulting
 * placements, including after a parent resize. The second passes rebuild requests on to another
 * layout and is checked by counting that layout's rebuilds, so each count is compared with one
 * taken just before.
 */
#include "LayoutFixture.hpp"

#include "framework/layout/AspectRatioFitParrentWithPadding.hpp"
#include "framework/layout/RedirectRebuildUILayout.hpp"

#include <gtest/gtest.h>

using namespace LayoutTest;

namespace {

// The ratio is width over height, and the padding is the fraction taken off the fitted size as a
// whole, not per side.
struct FitCase {
    float ratio, padding;
    Vector2 parent;
    Vector2 expected;
};

class AspectFit : public ::testing::TestWithParam<FitCase> {};

}  // namespace

TEST_P(AspectFit, CentresTheLargestRectangleOfTheRatioLessThePadding) {
    const FitCase& c = GetParam();
    Fixture f;
    GameObject& parent = Fixture::Box(*f.canvas, "Parent", {40, -30}, c.parent);
    GameObject& fit = parent.AddChild("Fit");
    fit.Transform().SetSizeDelta({13, 17});  // whatever was authored is replaced
    auto& layout = fit.AddComponent<AspectRatioFitParrentWithPadding>(c.ratio, c.padding);
    f.Frames(1);
    Placement p = PlacementInParent(fit.Transform());
    EXPECT_NEAR(p.width, c.expected.x, 1e-3);
    EXPECT_NEAR(p.height, c.expected.y, 1e-3);
    // Equal space on opposite sides. A 90 x 90 result in a 200 x 100 parent has 55 to its left and
    // 5 above it.
    EXPECT_NEAR(p.left, (c.parent.x - c.expected.x) / 2, 1e-3);
    EXPECT_NEAR(p.top, (c.parent.y - c.expected.y) / 2, 1e-3);
    EXPECT_TRUE(layout.Tracker().IsDriven(fit.Transform(),
                                          DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta));
}

// With ratio 0.5 and padding 0.2 in 300 x 100, the height limits the fit to 50 x 100, and keeping
// 0.8 of that gives 40 x 80. The last row already has the parent's ratio and fills it.
INSTANTIATE_TEST_SUITE_P(Layout, AspectFit,
                         ::testing::Values(FitCase{1, 0.1f, {200, 100}, {90, 90}}, FitCase{2, 0, {100, 100}, {100, 50}},
                                           FitCase{0.5f, 0.2f, {300, 100}, {40, 80}},
                                           FitCase{1.5f, 0, {300, 200}, {300, 200}}));

TEST(AspectFit, FollowsTheParentWhenItIsResized) {
    Fixture f;
    GameObject& parent = Fixture::Box(*f.canvas, "Parent", {0, 0}, {200, 100});
    GameObject& fit = parent.AddChild("Fit");
    fit.AddComponent<AspectRatioFitParrentWithPadding>(1.0f, 0.0f);
    f.Frames(1);
    ASSERT_NEAR(fit.Transform().Size().x, 100, 1e-3);
    // The limiting side changes here: the height of 100 bounded the square before, and now the
    // width of 300 does.
    parent.Transform().SetSizeDelta({300, 400});
    f.Frames(1);
    EXPECT_NEAR(fit.Transform().Size().x, 300, 1e-3);
    EXPECT_NEAR(fit.Transform().Size().y, 300, 1e-3);
}

// The padding of 0.1 must not be applied either: the authored 30 x 40 stays as it is, not 27 x 36.
TEST(AspectFit, ARatioThatIsNotPositiveLeavesTheRectangleAlone) {
    Fixture f;
    GameObject& parent = Fixture::Box(*f.canvas, "Parent", {0, 0}, {200, 100});
    GameObject& fit = Fixture::Box(parent, "Fit", {5, 5}, {30, 40});
    fit.AddComponent<AspectRatioFitParrentWithPadding>(0.0f, 0.1f);
    f.Frames(2);
    EXPECT_NEAR(fit.Transform().Size().x, 30, 1e-3);
    EXPECT_NEAR(fit.Transform().Size().y, 40, 1e-3);
}

TEST(RedirectRebuild, AChildsSizeChangeRebuildsTheLayoutItPointsTo) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {200, 60});
    auto& target = group.AddComponent<RowLayout>();
    target.excludeName = "Child";  // the child sizes itself; the group only depends on it
    GameObject& child = Fixture::Box(group, "Child", {0, 0}, {50, 50});
    GameObject& inner = child.AddChild("Inner");
    // Stretched over the child, so resizing the child also changes this rectangle, which is where
    // the redirect sits.
    inner.Transform().Stretch();
    auto& redirect = inner.AddComponent<RedirectRebuildUILayout>(&target);
    f.Frames(1);
    // Taken after the first frame, so rebuilds from the initial layout don't count.
    int before = target.rebuilds;

    // A direct request rebuilds the target at once, while the resize below is only picked up in
    // the next frame. The three counts keep those two paths apart.
    redirect.SetDirty();
    EXPECT_EQ(target.rebuilds, before + 1);
    child.Transform().SetSizeDelta({80, 80});
    EXPECT_EQ(target.rebuilds, before + 1);
    f.Frames(1);
    EXPECT_EQ(target.rebuilds, before + 2);
}

TEST(RedirectRebuild, ARedirectThatComesBackToItselfStopsAndStillWorksAfterwards) {
    Fixture f;
    GameObject& a = Fixture::Box(*f.canvas, "A", {0, 0}, {10, 10});
    GameObject& b = Fixture::Box(*f.canvas, "B", {0, 0}, {10, 10});
    GameObject& c = Fixture::Box(*f.canvas, "C", {0, 0}, {10, 10});
    // Created without a target because rb needs its address first. The loop is closed further down
    // with SetRedirectRebuildTo.
    auto& ra = a.AddComponent<RedirectRebuildUILayout>();
    auto& rb = b.AddComponent<RedirectRebuildUILayout>(&ra);
    auto& target = c.AddComponent<RowLayout>();
    f.Frames(1);
    ra.SetRedirectRebuildTo(&rb);
    ra.RebuildLayout();  // would recurse without end
    int before = target.rebuilds;
    // Opens the loop into ra, rb, target. Exactly one more rebuild shows that stopping the
    // recursion left no state behind that would block the next request.
    rb.SetRedirectRebuildTo(&target);
    ra.RebuildLayout();
    EXPECT_EQ(target.rebuilds, before + 1);
}
