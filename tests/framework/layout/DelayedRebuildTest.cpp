/*
 * Checks when layouts rebuild and how often. Resizes, activation and SetDirtyDelayed leave a
 * request that is served in the Layout phase of the next frame, while SetDirty rebuilds at once.
 * RowLayout counts its rebuilds, and the tests compare that count before and after stepping
 * frames, together with the placement of the children. LateProbe and Resizer act inside a frame,
 * where a test body cannot look or interfere.
 */
#include "LayoutFixture.hpp"

#include "framework/layout/AspectRatioFitParrentWithPadding.hpp"

#include <gtest/gtest.h>

using namespace LayoutTest;

namespace {

// Reads a layout's rebuild count in LateUpdate, the step just before the Layout phase.
class LateProbe : public Component {
public:
    explicit LateProbe(const RowLayout& layout) : _layout(layout) {}
    // Starts at -1 so that a LateUpdate that never ran is not taken for a count of 0.
    int seenInLateUpdate = -1;

protected:
    void LateUpdate() override { seenInLateUpdate = _layout.rebuilds; }

private:
    const RowLayout& _layout;
};

// Resizes a rectangle several times during Update.
class Resizer : public Component {
public:
    explicit Resizer(RectTransform& target) : _target(target) {}
    bool active = false;

protected:
    void Update() override {
        if (!active)
            return;
        // Sets widths 210, 220, 230 and 240. The last one is what the rebuild must use.
        for (int i = 1; i <= 4; ++i)
            _target.SetSizeDelta({200.0f + 10.0f * i, 60});
        // Cleared after one pass, so later frames change nothing and their rebuild counts stay
        // meaningful.
        active = false;
    }

private:
    RectTransform& _target;
};

}  // namespace

TEST(DelayedRebuild, ALayoutRebuildsOnceInTheLayoutPhaseAfterActivation) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {200, 60});
    group.AddChild("A");
    auto& layout = group.AddComponent<RowLayout>();
    auto& probe = f.canvas->AddComponent<LateProbe>(layout);
    EXPECT_EQ(layout.rebuilds, 0);
    // Adding the component already leaves a request, although nothing has been rebuilt yet.
    EXPECT_TRUE(layout.RebuildPending());
    f.Frames(1);
    EXPECT_EQ(probe.seenInLateUpdate, 0);  // not before the Layout phase
    EXPECT_EQ(layout.rebuilds, 1);
    f.Frames(5);
    EXPECT_EQ(layout.rebuilds, 1);

    group.SetActive(false);
    f.Frames(1);
    group.SetActive(true);
    f.Frames(1);
    // Going inactive and active again costs one rebuild, not two: the frame spent inactive adds
    // none.
    EXPECT_EQ(layout.rebuilds, 2);
}

TEST(DelayedRebuild, ManyRequestsInOneFrameGiveOneRebuild) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {200, 60});
    GameObject& a = group.AddChild("A");
    auto& layout = group.AddComponent<RowLayout>();
    auto& resizer = f.canvas->AddComponent<Resizer>(group.Transform());
    f.Frames(1);
    ASSERT_EQ(layout.rebuilds, 1);

    // Between frames: size changes, a parent change back and forth, explicit requests.
    group.Transform().SetSizeDelta({300, 60});
    group.Transform().SetSizeDelta({320, 60});
    layout.SetDirtyDelayed();
    layout.SetDirtyDelayed();
    EXPECT_EQ(layout.rebuilds, 1);
    f.Frames(1);
    EXPECT_EQ(layout.rebuilds, 2);
    // A single child fills the row, so its width shows the size in force at rebuild time: 320, not
    // the earlier 300.
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 320, 1e-3);

    // During a frame's updates.
    resizer.active = true;
    f.Frames(1);
    EXPECT_EQ(layout.rebuilds, 3);
    // 200 + 10 * 4, the last size set during Update. Four changes in that frame raised the count
    // by one.
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 240, 1e-3);

    // A change of a property that is not the size asks for nothing.
    group.Transform().SetAnchoredPosition({10, 10});
    group.Transform().SetPivot({0.2f, 0.2f});
    f.Frames(2);
    EXPECT_EQ(layout.rebuilds, 3);
}

TEST(DelayedRebuild, ParentsRebuildBeforeTheirChildrenAndEachOnlyOnce) {
    Fixture f;
    std::vector<std::string> log;
    GameObject& outerObject = Fixture::Box(*f.canvas, "Outer", {0, 0}, {200, 60});
    GameObject& innerObject = outerObject.AddChild("Inner");
    GameObject& x = innerObject.AddChild("X");
    GameObject& y = innerObject.AddChild("Y");
    // The inner layout is created first, so its request is the older one.
    auto& inner = innerObject.AddComponent<RowLayout>(&log, "inner");
    auto& outer = outerObject.AddComponent<RowLayout>(&log, "outer");
    f.Frames(1);
    // Order follows depth, not the age of the requests. If the inner one went first, it would
    // divide a width that the outer one then changes, and would need a second rebuild.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_NEAR(PlacementInParent(innerObject.Transform()).width, 200, 1e-3);
    // The outer row gives its one child the full 200, and the inner row halves it, so Y starts at
    // 100.
    EXPECT_NEAR(PlacementInParent(y.Transform()).left, 100, 1e-3);

    // Resizing the outer one resizes the inner one in its rebuild; the inner one follows in the
    // same Layout phase.
    log.clear();
    outerObject.Transform().SetSizeDelta({400, 60});
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_NEAR(PlacementInParent(x.Transform()).width, 200, 1e-3);
    EXPECT_NEAR(PlacementInParent(y.Transform()).left, 200, 1e-3);
    f.Frames(3);
    // One rebuild from the first frame and one from the resize. The three idle frames add none.
    EXPECT_EQ(outer.rebuilds, 2);
    EXPECT_EQ(inner.rebuilds, 2);
}

TEST(DelayedRebuild, ARequestCausedByTheRebuildItselfIsDropped) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {200, 60});
    group.AddChild("A");
    auto& layout = group.AddComponent<RowLayout>();
    // Both settings make the rebuild ask for another: one changes the group's own width from 200
    // to 260, the other calls SetDirty from inside. If that call were obeyed, RebuildGroupLayout
    // would enter itself without end.
    layout.resizeSelfWidthTo = 260;
    layout.dirtyInsideRebuild = true;
    f.Frames(4);
    EXPECT_EQ(layout.rebuilds, 1);
    EXPECT_NEAR(group.Transform().Size().x, 260, 1e-3);
    // Requests are dropped only while a rebuild is running. This one comes from outside and is
    // served at once.
    layout.SetDirty();
    EXPECT_EQ(layout.rebuilds, 2);
    f.Frames(2);
    EXPECT_EQ(layout.rebuilds, 2);
}

TEST(DelayedRebuild, AnInactiveLayoutIgnoresRequestsAndKeepsItsPlacement) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {200, 60});
    GameObject& a = group.AddChild("A");
    group.AddChild("B");
    auto& layout = group.AddComponent<RowLayout>();
    f.Frames(1);
    ASSERT_EQ(layout.rebuilds, 1);
    ASSERT_TRUE(layout.Tracker().IsDriven(a.Transform(), DrivenTransformProperties::SizeDelta));

    layout.SetEnabled(false);
    // Disabling releases the children straight away, yet leaves them where the last rebuild put
    // them.
    EXPECT_FALSE(layout.Tracker().IsDriven(a.Transform(), DrivenTransformProperties::SizeDelta));
    // The resize and both explicit requests reach a disabled layout. The child keeps its 200 / 2 =
    // 100 through all three.
    group.Transform().SetSizeDelta({400, 60});
    layout.SetDirty();
    layout.SetDirtyDelayed();
    f.Frames(2);
    EXPECT_EQ(layout.rebuilds, 1);
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 100, 1e-3);

    // Enabling asks for a rebuild of its own, which picks up the missed size: 400 / 2 = 200.
    layout.SetEnabled(true);
    f.Frames(1);
    EXPECT_EQ(layout.rebuilds, 2);
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 200, 1e-3);
}

TEST(DelayedRebuild, ALayoutThatStopsMakesTheLayoutAboveRecompute) {
    Fixture f;
    GameObject& group = Fixture::Box(*f.canvas, "Group", {0, 0}, {300, 60});
    GameObject& a = group.AddChild("A");
    GameObject& b = group.AddChild("B");
    GameObject& c = group.AddChild("C");
    auto& outer = group.AddComponent<RowLayout>();
    // This inner row has no children and places nothing. It is there so that a layout stops when B
    // is switched off.
    b.AddComponent<RowLayout>();
    f.Frames(1);
    ASSERT_NEAR(PlacementInParent(c.Transform()).left, 200, 1e-3);
    // Stored because the test is about the growth of the count, not its value after the first
    // frame.
    int before = outer.rebuilds;
    b.SetActive(false);
    f.Frames(1);
    EXPECT_EQ(outer.rebuilds, before + 1);
    // Two children now share 300, so each gets 150 and C moves from 200 to 150.
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 150, 1e-3);
    EXPECT_NEAR(PlacementInParent(c.Transform()).left, 150, 1e-3);
}

TEST(DelayedRebuild, AResizedWindowRelaysTheCanvasAndEveryLayout) {
    Fixture f;
    GameObject& panel = f.canvas->AddChild("Panel");
    panel.Transform().Stretch();
    GameObject& row = panel.AddChild("Row");
    row.Transform().Stretch();
    GameObject& a = row.AddChild("A");
    row.AddChild("B");
    row.AddChild("C");
    auto& rowLayout = row.AddComponent<RowLayout>();
    GameObject& fit = panel.AddChild("Fit");
    // Width is half the height. In 540 x 960 the full height fits with a width of 480, and in 960
    // x 540 it gives 270 x 540.
    fit.AddComponent<AspectRatioFitParrentWithPadding>(0.5f, 0.0f);
    f.Frames(1);
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 180, 1e-3);  // 540 / 3
    EXPECT_NEAR(fit.Transform().Size().x, 480, 1e-3);
    EXPECT_NEAR(fit.Transform().Size().y, 960, 1e-3);
    int before = rowLayout.rebuilds;

    f.app.SetScreenSize(960, 540);  // the canvas becomes 960 x 540 units
    f.Frames(1);
    EXPECT_EQ(rowLayout.rebuilds, before + 1);
    EXPECT_NEAR(PlacementInParent(a.Transform()).width, 320, 1e-3);
    EXPECT_NEAR(PlacementInParent(a.Transform()).height, 540, 1e-3);
    EXPECT_NEAR(fit.Transform().Size().x, 270, 1e-3);
    EXPECT_NEAR(fit.Transform().Size().y, 540, 1e-3);
}
