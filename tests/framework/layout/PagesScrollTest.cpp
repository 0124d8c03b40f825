/*
 * Checks a paged horizontal scroll view by driving a real scene frame by frame and reading back
 * its normalized position. PagesScene builds the view, steps the application, replays drags and
 * records page notifications and the furthest position seen. With three 300-unit pages the content
 * is 900 wide, so 600 units can be scrolled and the pages rest at 0, 0.5 and 1. The first tests
 * use the content layout alone, the later ones add the scroll component that limits and settles
 * movement. Positions change over frames, so most checks come after enough steps for the motion to
 * end.
 */
#include "LayoutFixture.hpp"
#include "framework/components/FrameworkSceneSupport.hpp"

#include "framework/layout/PagesContentLayout.hpp"
#include "framework/layout/PagesScrollComponent.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <utility>

using namespace LayoutTest;

namespace {

// A 300 x 200 horizontal scroll view in the middle of the screen over pages content, in a scene
// with injection; with `paged`, the paged scroll component on the view.
struct PagesScene {
    // Declared ahead of the scene because members are destroyed in reverse order.
    Platform::Tween::TweenManager tweens;  // outlives the scene, as the application's does
    Tindrel::Testing::FrameworkScene s;
    GameObject* view = nullptr;
    GameObject* contentObject = nullptr;
    ScrollRect* scroll = nullptr;
    PagesContentLayout* content = nullptr;
    PagesScrollComponent* pages = nullptr;
    std::vector<std::pair<int, int>> changes;
    // Furthest position at the end of any stepped frame, which keeps an overshoot visible after
    // the view has sprung back.
    float highest = 0;

    // The lambdas registered here hold `this`, so a PagesScene must stay at the address where it
    // was constructed.
    PagesScene(int pageCount, bool paged) {
        s.project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        // Without this hook nothing would advance the tweens, since stepping the application is
        // all that Frames does to move time.
        s.app.AddFrameHook(FramePhase::AfterRoutines,
                           [this](const Time& t) { tweens.Update(t.deltaTime, t.unscaledDeltaTime); });
        s.Build([&](GameObject& root) {
            GameObject& canvas = root.AddChild("Canvas");
            canvas.AddComponent<Canvas>(Vector2{540, 960}, 0.5f);
            view = &Fixture::Box(canvas, "View", {0, 0}, {300, 200});
            view->AddComponent<Solid>();
            contentObject = &view->AddChild("Content");
            RectTransform& t = contentObject->Transform();
            // Pinned to the viewport's left edge and stretched over its height. With a zero size
            // delta the height follows the view, while the width has to come from the pages
            // layout.
            t.SetAnchors({0, 0}, {0, 1});
            t.SetPivot({0, 0.5f});
            t.SetSizeDelta({0, 0});
            scroll = &view->AddComponent<ScrollRect>();
            scroll->content = &t;
            scroll->vertical = false;
            for (int i = 0; i < pageCount; ++i)
                contentObject->AddChild("Page" + std::to_string(i));
            content = &contentObject->AddComponent<PagesContentLayout>();
            if (paged)
                pages = &view->AddComponent<PagesScrollComponent>();
        });
        // Subscribed before the two frames below, so the notification sent during the first layout
        // is recorded and tests can rely on `changes` having an entry.
        content->OnPagesChanged().AddListener([this](int n, int i) { changes.emplace_back(n, i); });
        Frames(2);
    }
    // Steps frames, noting the highest position shown at the end of a frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            s.app.Step(1.0 / 60);
            highest = std::max(highest, Position());
        }
    }
    float Position() { return scroll->HorizontalNormalizedPosition(); }
    // A horizontal drag through the view's middle line, one frame per step, then a release
    // after `hold` frames without moving.
    void Drag(float fromX, float toX, int steps, int hold = 0) {
        // The press gets a frame of its own, so the first move is seen as movement from a pointer
        // already down. A drag takes 1 + steps + hold + 1 frames.
        s.app.QueuePointerDown(Fixture::Px({fromX, 0}));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Moves are evenly spaced and the last lands exactly on toX. Drag(140, -260, 2)
            // presses at 140, then moves to -60 and -260.
            s.app.QueuePointerMove(Fixture::Px({fromX + (toX - fromX) * i / steps, 0}));
            Frames(1);
        }
        // Frames without movement before the release separate a let-go from a fling. With hold = 0
        // the release follows the last move directly.
        Frames(hold);
        s.app.QueuePointerUp(Fixture::Px({toX, 0}));
        Frames(1);
    }
};

// A position to set, with the page index and resting position expected for it. For three pages the
// resting position is index / 2.
struct AttractorCase {
    float position;
    int index;
    float scroll;
};

class PagesAttractor : public ::testing::TestWithParam<AttractorCase> {};

}  // namespace

TEST(PagesContent, PagesFillTheViewportSideBySide) {
    PagesScene p(3, false);
    for (int i = 0; i < 3; ++i) {
        Placement page = PlacementInParent(p.contentObject->Child(i).Transform());
        EXPECT_NEAR(page.left, 300.0f * i, 1e-3);
        EXPECT_NEAR(page.top, 0, 1e-3);
        EXPECT_NEAR(page.width, 300, 1e-3);
        EXPECT_NEAR(page.height, 200, 1e-3);
    }
    EXPECT_NEAR(p.contentObject->Transform().Size().x, 900, 1e-3);
    EXPECT_NEAR(p.contentObject->Transform().Size().y, 200, 1e-3);
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // recorded.
    ASSERT_FALSE(p.changes.empty());
    EXPECT_EQ(p.changes.back(), (std::pair<int, int>{3, 0}));
}

// Resizing the view to 400 x 250 must reach the pages within one frame: the third page starts at 2
// * 400 = 800 and the content grows to 3 * 400 = 1200.
TEST(PagesContent, PagesFollowAResizedViewport) {
    PagesScene p(3, false);
    p.view->Transform().SetSizeDelta({400, 250});
    p.Frames(1);
    Placement last = PlacementInParent(p.contentObject->Child(2).Transform());
    EXPECT_NEAR(last.left, 800, 1e-3);
    EXPECT_NEAR(last.width, 400, 1e-3);
    EXPECT_NEAR(last.height, 250, 1e-3);
    EXPECT_NEAR(p.contentObject->Transform().Size().x, 1200, 1e-3);
}

TEST_P(PagesAttractor, IsTheNearestPage) {
    PagesScene p(3, false);
    // No frame is stepped after this, so the attractor and its notification have to be up to date
    // as soon as the position is set.
    p.scroll->SetHorizontalNormalizedPosition(GetParam().position);
    EXPECT_EQ(p.content->AttractorIndex(), GetParam().index);
    EXPECT_FLOAT_EQ(p.content->AttractorScroll(), GetParam().scroll);
    ASSERT_FALSE(p.changes.empty());
    EXPECT_EQ(p.changes.back(), (std::pair<int, int>{3, GetParam().index}));
}

INSTANTIATE_TEST_SUITE_P(Layout, PagesAttractor,
                         ::testing::Values(AttractorCase{0.74f, 1, 0.5f}, AttractorCase{0.76f, 2, 1.0f},
                                           AttractorCase{0.24f, 0, 0.0f}, AttractorCase{0.26f, 1, 0.5f},
                                           AttractorCase{1.0f, 2, 1.0f}));

// Both borders are 0 before any gesture, so a position set from code is pulled back to the first
// page at once, without a frame in between.
TEST(PagesScroll, TheViewRestsOnTheFirstPageUntilTheFirstGesture) {
    PagesScene p(3, true);
    p.scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(p.Position(), 0, 1e-4);
    EXPECT_EQ(p.pages->BorderFrom(), 0);
    EXPECT_EQ(p.pages->BorderTo(), 0);
}

// The drag covers 400 / 600 = 0.67 of the scroll range, beyond the second page's 0.5, so the limit
// has to hold both while dragging and after the release.
TEST(PagesScroll, AFlingCannotPassOnePage) {
    PagesScene p(3, true);
    p.Drag(140, -260, 2);  // 400 units in two frames: more than a page, and fast
    EXPECT_FALSE(p.pages->IsDragging());
    p.Frames(120);
    // The final position alone would not reveal a view that ran past the page and came back, hence
    // the check on the highest one.
    EXPECT_LE(p.highest, 0.5f + 1e-3f);
    EXPECT_NEAR(p.Position(), 0.5f, 1e-3);
    EXPECT_EQ(p.content->AttractorIndex(), 1);

    // The next gesture may go one page further, and no more.
    p.Drag(140, -260, 2);
    p.Frames(120);
    EXPECT_NEAR(p.Position(), 1.0f, 1e-3);
    EXPECT_EQ(p.content->AttractorIndex(), 2);
    EXPECT_EQ(p.changes.back(), (std::pair<int, int>{3, 2}));
}

TEST(PagesScroll, ALetGoViewSettlesOnTheNearestPage) {
    struct Case {
        float distance;
        float settled;
    };
    // Page 1 becomes the nearest beyond 0.25 of the range, which is 150 units. A drag of 100 ends
    // at 0.167 and returns to 0, and one of 200 ends at 0.333 and goes on to 0.5. Each case gets a
    // new scene so that it starts on the first page.
    for (Case c : {Case{100, 0.0f}, Case{200, 0.5f}}) {
        PagesScene p(3, true);
        p.Drag(120, 120 - c.distance, 10, 30);  // slowly, then held still before the release
        float released = p.Position();
        // Read after the release frame, so the tolerance of 0.02, or 12 units, leaves room for
        // movement that is not exactly the pointer's.
        EXPECT_NEAR(released, c.distance / 600, 0.02);
        p.Frames(180);
        EXPECT_NEAR(p.Position(), c.settled, 1e-3) << "after a drag of " << c.distance;
    }
}

TEST(PagesScroll, ButtonsScrollOnePageAtATime) {
    PagesScene p(3, true);
    p.pages->ScrollToNextPage();
    p.Frames(30);  // 0.5 s
    EXPECT_NEAR(p.Position(), 0.5f, 1e-3);
    EXPECT_EQ(p.content->AttractorIndex(), 1);
    p.pages->ScrollToNextPage();
    p.Frames(30);
    EXPECT_NEAR(p.Position(), 1.0f, 1e-3);
    p.pages->ScrollToNextPage();  // already on the last page
    p.Frames(30);
    EXPECT_NEAR(p.Position(), 1.0f, 1e-3);
    p.pages->ScrollToPrevPage();
    p.Frames(30);
    EXPECT_NEAR(p.Position(), 0.5f, 1e-3);
    EXPECT_EQ(p.changes.back(), (std::pair<int, int>{3, 1}));
}

// The position may not step backwards between frames beyond rounding, and the scroll has to be
// finished within 20 frames, a third of a second.
TEST(PagesScroll, AButtonScrollMovesSteadilyTowardsItsPage) {
    PagesScene p(3, true);
    p.pages->ScrollToNextPage();
    float last = p.Position();
    for (int i = 0; i < 20; ++i) {
        p.Frames(1);
        float now = p.Position();
        EXPECT_GE(now, last - 1e-4f) << "frame " << i;
        last = now;
    }
    EXPECT_NEAR(last, 0.5f, 1e-3);
}

TEST(PagesScroll, FastScrollGoesBackToTheFirstPageFromAnyPage) {
    PagesScene p(3, true);
    p.pages->ScrollToNextPage();
    p.Frames(30);
    p.pages->ScrollToNextPage();
    p.Frames(30);
    ASSERT_NEAR(p.Position(), 1.0f, 1e-3);
    p.pages->FastScrollToFirstPage();
    // Checked before any frame, since this jump is immediate. The check after 30 more frames shows
    // that nothing left over from the earlier scrolls moves the view away again.
    EXPECT_NEAR(p.Position(), 0, 1e-4);
    p.Frames(30);
    EXPECT_NEAR(p.Position(), 0, 1e-4);
    EXPECT_EQ(p.content->AttractorIndex(), 0);
}

// One page fills the viewport, so there is no distance to scroll and a normalized position says
// little. The test therefore looks at the content's anchored position, and the attractor must give
// 0 although there is no step between pages to divide by.
TEST(PagesScroll, ASinglePageIsOneViewportWideAndNeverMoves) {
    PagesScene p(1, true);
    EXPECT_NEAR(p.contentObject->Transform().Size().x, 300, 1e-3);
    p.Drag(100, -100, 4);
    p.Frames(60);
    EXPECT_NEAR(p.contentObject->Transform().AnchoredPosition().x, 0, 0.5);
    EXPECT_EQ(p.content->AttractorIndex(), 0);
    EXPECT_EQ(p.content->AttractorScroll(), 0);
    EXPECT_EQ(p.changes.back(), (std::pair<int, int>{1, 0}));
}
