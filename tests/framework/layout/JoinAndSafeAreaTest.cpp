/*
 * Checks a scroll view that mirrors another, and components that fit rectangles to the screen's
 * safe area. The scroll test moves the followed view by code and by a simulated drag, then reads
 * the mirror. The safe area tests set insets in pixels and compare the resulting anchors, which
 * are fractions of the screen. They also cover when an area is applied: on adding, on reactivation
 * if it has changed, and after a screen resize.
 */
#include "LayoutFixture.hpp"

#include "framework/layout/FillSafeAreaComponent.hpp"
#include "framework/layout/FillUnsafeAreaComponents.hpp"
#include "framework/layout/JoinToScrollView.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <gtest/gtest.h>

using namespace LayoutTest;

namespace {

// A 200 x 200 scroll view over 600 x 600 content.
ScrollRect& ScrollView(GameObject& parent, const std::string& name, Vector2 pos) {
    GameObject& view = Fixture::Box(parent, name, pos, {200, 200});
    // Gives the view something for the pointer to hit. The drag in the join test has to land on
    // it.
    view.AddComponent<Solid>();
    GameObject& content = Fixture::Box(view, "Content", {0, 0}, {600, 600});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content.Transform();
    // Without inertia the content stops with the pointer, so the position after release can be
    // worked out exactly.
    scroll.inertia = false;
    return scroll;
}

void ExpectAnchors(const RectTransform& t, Vector2 min, Vector2 max) {
    EXPECT_NEAR(t.AnchorMin().x, min.x, 1e-5);
    EXPECT_NEAR(t.AnchorMin().y, min.y, 1e-5);
    EXPECT_NEAR(t.AnchorMax().x, max.x, 1e-5);
    EXPECT_NEAR(t.AnchorMax().y, max.y, 1e-5);
}

}  // namespace

TEST(JoinToScrollView, MirrorsTheFollowedViewWhileActive) {
    Fixture f;
    ScrollRect& followed = ScrollView(*f.canvas, "Followed", {-120, 0});
    ScrollRect& mirror = ScrollView(*f.canvas, "Mirror", {120, 0});
    auto& join = mirror.Object().AddComponent<JoinToScrollView>(&followed);
    f.Frames(1);

    followed.SetNormalizedPosition({0.25f, 0.75f});
    EXPECT_NEAR(mirror.HorizontalNormalizedPosition(), 0.25f, 1e-4);
    EXPECT_NEAR(mirror.VerticalNormalizedPosition(), 0.75f, 1e-4);

    // A real drag on the followed view.
    f.app.QueuePointerDown(Fixture::Px({-120, 0}));
    f.Frames(1);
    for (int i = 1; i <= 5; ++i) {
        // Moves ten pixels to the left in each of five frames, 50 in all, ending where the pointer
        // is released.
        f.app.QueuePointerMove(Fixture::Px({-120 - 10.0f * i, 0}));
        f.Frames(1);
    }
    f.app.QueuePointerUp(Fixture::Px({-170, 0}));
    f.Frames(1);
    // Content of 600 in a view of 200 leaves 400 to scroll. Dragging 50 to the left adds 50 / 400
    // = 0.125, so 0.25 becomes 0.375.
    EXPECT_NEAR(followed.HorizontalNormalizedPosition(), 0.25f + 50.0f / 400, 1e-3);
    EXPECT_NEAR(mirror.HorizontalNormalizedPosition(), followed.HorizontalNormalizedPosition(), 1e-4);

    join.SetEnabled(false);
    followed.SetNormalizedPosition({1, 0});
    // The followed view is now at 0 vertically, while the disabled join leaves the mirror at its
    // old 0.75.
    EXPECT_NEAR(mirror.VerticalNormalizedPosition(), 0.75f, 1e-4);
    join.SetEnabled(true);
    followed.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(mirror.VerticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST(SafeArea, OnTheDesktopTheSafeAreaIsTheWholeWindow) {
    Fixture f;
    GameObject& safe = f.canvas->AddChild("Safe");
    // With no size of its own, the rectangle is exactly what its anchors span, which the size
    // checks in these tests rely on.
    safe.Transform().SetSizeDelta({0, 0});
    safe.AddComponent<FillSafeAreaComponent>();
    GameObject& bottom = f.canvas->AddChild("Bottom");
    bottom.AddComponent<FillBottomUnsafeAreaComponent>();
    // No frame has run yet: the anchors are already applied when the components are added.
    ExpectAnchors(safe.Transform(), {0, 0}, {1, 1});
    // No inset at the bottom, so the strip spans the full width with no height.
    ExpectAnchors(bottom.Transform(), {0, 0}, {1, 0});
    EXPECT_EQ(f.canvas->GetComponent<Canvas>()->ReferenceResolution(), (Vector2{540, 960}));
}

TEST(SafeArea, APhoneInsetShrinksTheSafeRectangleAndTheStripsCoverTheRest) {
    Fixture f;
    // The insets are left, right, top and bottom: 540 - 40 = 500 and 960 - 88 = 872.
    f.app.SetSafeAreaInsets({30, 40, 88, 68});  // safe area x 30..500, y 68..872 of 540 x 960
    GameObject& safe = f.canvas->AddChild("Safe");
    safe.Transform().SetSizeDelta({0, 0});
    auto& fill = safe.AddComponent<FillSafeAreaComponent>();
    auto& top = f.canvas->AddChild("Top").AddComponent<FillTopUnsafeAreaComponent>();
    auto& bottom = f.canvas->AddChild("Bottom").AddComponent<FillBottomUnsafeAreaComponent>();
    auto& left = f.canvas->AddChild("Left").AddComponent<FillLeftUnsafeAreaComponent>();
    auto& right = f.canvas->AddChild("Right").AddComponent<FillRightUnsafeAreaComponent>();
    f.Frames(1);

    ExpectAnchors(safe.Transform(), {30.0f / 540, 68.0f / 960}, {500.0f / 540, 872.0f / 960});
    ExpectAnchors(top.Object().Transform(), {0, 872.0f / 960}, {1, 1});
    ExpectAnchors(bottom.Object().Transform(), {0, 0}, {1, 68.0f / 960});
    // The side strips run the full height and the top and bottom ones the full width, so they
    // overlap in the corners.
    ExpectAnchors(left.Object().Transform(), {0, 0}, {30.0f / 540, 1});
    ExpectAnchors(right.Object().Transform(), {500.0f / 540, 0}, {1, 1});
    // The safe area keeps the original reference resolution.
    EXPECT_EQ(fill.OriginalResolution(), (Vector2{540, 960}));
    Vector2 reference = f.canvas->GetComponent<Canvas>()->ReferenceResolution();
    // The reference grows to about 620.4 x 1146.3. The safe share of it, 620.4 * 470 / 540, is 540
    // again, and the height likewise comes back to 960.
    EXPECT_NEAR(reference.x, 540 / (470.0f / 540), 1e-2);
    EXPECT_NEAR(reference.y, 960 / (804.0f / 960), 1e-2);
    Vector2 safeSize = safe.Transform().Size();
    Vector2 canvasSize = f.canvas->Transform().Size();
    EXPECT_NEAR(safeSize.x / canvasSize.x, 470.0f / 540, 1e-4);
    EXPECT_NEAR(safeSize.y / canvasSize.y, 804.0f / 960, 1e-4);
}

TEST(SafeArea, TheSameSafeAreaChangesNothingOnReactivation) {
    Fixture f;
    f.app.SetSafeAreaInsets({0, 0, 88, 0});
    GameObject& top = f.canvas->AddChild("Top");
    auto& strip = top.AddComponent<FillTopUnsafeAreaComponent>();
    ExpectAnchors(top.Transform(), {0, 872.0f / 960}, {1, 1});
    // These anchors match no safe area, so they would be overwritten if reactivation applied the
    // unchanged one again.
    top.Transform().SetAnchors({0.1f, 0.1f}, {0.2f, 0.2f});  // moved by something else
    top.SetActive(false);
    top.SetActive(true);
    ExpectAnchors(top.Transform(), {0.1f, 0.1f}, {0.2f, 0.2f});

    top.SetActive(false);
    // A top inset of 48 leaves 960 - 48 = 912, which differs from the applied area, so this
    // activation does move the strip.
    f.app.SetSafeAreaInsets({0, 0, 48, 0});
    top.SetActive(true);
    ExpectAnchors(top.Transform(), {0, 912.0f / 960}, {1, 1});
    // Stops the test here if no area was stored, since the next line dereferences the optional.
    ASSERT_TRUE(strip.AppliedSafeArea().has_value());
    EXPECT_EQ(*strip.AppliedSafeArea(), (Rect{0, 0, 540, 912}));
}

TEST(SafeArea, AResizedScreenAppliesTheNewSafeArea) {
    Fixture f;
    f.app.SetSafeAreaInsets({0, 0, 0, 60});
    GameObject& bottom = f.canvas->AddChild("Bottom");
    bottom.AddComponent<FillBottomUnsafeAreaComponent>();
    ExpectAnchors(bottom.Transform(), {0, 0}, {1, 60.0f / 960});
    f.app.SetScreenSize(600, 1200);
    f.Frames(1);
    // The inset stays 60 pixels while the screen grows, so the strip's share falls from 0.0625 to
    // 0.05.
    ExpectAnchors(bottom.Transform(), {0, 0}, {1, 60.0f / 1200});
}
