/*
 * Drives a ScrollRect with queued pointer events, one frame per event, and checks where its
 * content ends up. ListFixture builds a vertical list whose content y runs from 0 at the top to
 * 700 at the end, the 1000 of content less the 300 of viewport. The tests set the normalized
 * position or drag, then read the position and velocity after further frames. The last test checks
 * SmoothDamp alone, without a scene.
 */
#include "EngineFixture.hpp"

#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/ScrollRect.hpp"

using namespace EngineTest;

namespace {

// A vertical list: a 200x300 viewport over 200x1000 content, top-aligned.
struct ListFixture : Fixture {
    GameObject* view;
    GameObject* content;
    ScrollRect* scroll;
    // Normalized positions in the order the listener received them.
    std::vector<Vector2> changes;

    explicit ListFixture(ScrollRect::MovementType movement) {
        view = &Box(*canvas, "View", {0, 0}, {200, 300});
        view->AddComponent<Solid>();
        view->AddComponent<RectMask>();
        content = &view->AddChild("Content");
        auto& t = content->Transform();
        // Anchors along the viewport's top edge and a pivot at the content's own top make anchored
        // y 0 the start of the list. The width delta of 0 keeps the content as wide as the
        // viewport.
        t.SetAnchors({0, 1}, {1, 1});
        t.SetPivot({0.5f, 1});
        t.SetSizeDelta({0, 1000});
        scroll = &view->AddComponent<ScrollRect>();
        scroll->content = &t;
        scroll->horizontal = false;
        scroll->movementType = movement;
        // The listener captures this, so the fixture must stay where it was built; a copy would
        // leave it writing to the old one.
        scroll->AddValueChangedListener([this](Vector2 p) { changes.push_back(p); });
        Frames(1);
    }
    float ContentY() const { return content->Transform().AnchoredPosition().y; }
    // Moves in equal steps, one per frame, and releases at the last point. Drag(-100, 60, 4)
    // covers 160 units, 40 a frame.
    void Drag(float fromY, float toY, int steps) {
        app.QueuePointerDown(Px({0, fromY}));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            app.QueuePointerMove(Px({0, fromY + (toY - fromY) * i / steps}));
            Frames(1);
        }
        app.QueuePointerUp(Px({0, toY}));
        Frames(1);
    }
};

}  // namespace

TEST(ScrollRect, NormalizedPositionRunsFromTopToBottom) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
    // Normalized 1 is the top and 0 the bottom, so 0 gives y 700 and 0.5 gives 350.
    f.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(f.ContentY(), 700, 1e-3);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.0f, 1e-4);
    f.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(f.ContentY(), 350, 1e-3);
    ASSERT_FALSE(f.changes.empty());
    EXPECT_NEAR(f.changes.back().y, 0.5f, 1e-4);
}

TEST(ScrollRect, ClampedContentNeverLeavesItsBounds) {
    ListFixture f(ScrollRect::MovementType::Clamped);
    f.Drag(0, -120, 6);  // pulling the top of the content down: already at the top
    EXPECT_NEAR(f.ContentY(), 0, 1e-3);
    f.scroll->SetVerticalNormalizedPosition(0);
    // Starting at 700, a drag of 400 would reach 1100 if it were not clamped. The 60 frames give
    // any remaining glide time to show.
    f.Drag(0, 400, 8);  // pushing the bottom up past the end
    f.Frames(60);
    EXPECT_NEAR(f.ContentY(), 700, 1e-3);
}

TEST(ScrollRect, ElasticOverscrollStretchesLessThanTheDragAndSpringsBack) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    f.app.QueuePointerDown(Fixture::Px({0, 0}));
    f.Frames(1);
    // Moving down pulls the content's top below the viewport's top, so y becomes negative.
    f.app.QueuePointerMove(Fixture::Px({0, -100}));
    f.Frames(1);
    float stretched = f.ContentY();
    EXPECT_LT(stretched, -10);
    EXPECT_GT(stretched, -100);  // rubber band: less than the finger moved
    f.app.QueuePointerUp(Fixture::Px({0, -100}));
    f.Frames(60);
    EXPECT_NEAR(f.ContentY(), 0, 0.5);
}

TEST(ScrollRect, AFlickGlidesOnWithDecayingVelocity) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    f.Drag(-100, 60, 4);  // quick upward flick: 40 units a frame
    float atRelease = f.ContentY();
    float v1 = f.scroll->Velocity().y;
    EXPECT_GT(v1, 100);
    f.Frames(5);
    float v2 = f.scroll->Velocity().y;
    EXPECT_GT(f.ContentY(), atRelease);
    EXPECT_LT(v2, v1);
    EXPECT_GT(v2, 0);
    f.Frames(600);
    // Compared with exactly 0: the glide has to come to a full stop, not just become very slow.
    EXPECT_EQ(f.scroll->Velocity().y, 0);
    EXPECT_LE(f.ContentY(), 700 + 0.5f);
}

TEST(ScrollRect, SmoothDampReachesTheTargetWithoutOvershoot) {
    float v = 0, x = 0;
    float maxSeen = 0;
    for (int i = 0; i < 120; ++i) {
        // The velocity v is carried from one call to the next, so it must start at 0 and be left
        // alone between calls. The 120 steps cover two seconds, ample for a smoothing time of 0.1.
        x = SmoothDamp(x, 1, v, 0.1f, 1e9f, 1.0f / 60);
        maxSeen = std::max(maxSeen, x);
    }
    EXPECT_NEAR(x, 1, 1e-3);
    EXPECT_LE(maxSeen, 1.0f);
}
