#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/screen/DialSceneSupport.hpp"
#include "game/screen/tutorial/PointerComponent.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"

namespace DialTest {
namespace {

// Pack 0 of the fixtures: 0 CAB, 1 six letters, 2 five, 3 eight, 4 ABA (tutorial), 5 CAB + BAD
// (tutorial).
enum Level { Cab = 0, Six = 1, Five = 2, Eight = 3, Aba = 4, TwoWords = 5 };

// Runs two frames after building, so tests read tile positions and send input in a scene that has
// already been stepped.
struct Built : DialScene {
    explicit Built(int level, Vector2 size = {900, 900}) {
        Build(level, size);
        Frames(2);
    }
};

// A null tile counts as not chosen, so a negative check with this helper does not show that the
// tile exists.
bool Chosen(const Panel::LetterWordDialPanelComponent* tile) { return tile != nullptr && tile->IsChosen(); }

// Chooses A then B of CAB: typed, or dragged from A to B with the finger left on B.
void ChooseAB(Built& s, bool typed) {
    auto *a = s.Tile(u'A'), *b = s.Tile(u'B');
    ASSERT_TRUE(a && b);
    if (typed) {
        ASSERT_TRUE(s.Panel().TypeLetter(u'a'));
        ASSERT_TRUE(s.Panel().TypeLetter(u'b'));
    } else {
        s.Press(s.ScreenOf(*a));
        s.DragTo(s.ScreenOf(*a), s.ScreenOf(*b));
    }
}

TEST(DialTest, OneTilePerLetterOfTheLevelInContentOrder) {
    Built s(Eight);
    const std::u16string& letters = s.game->LevelPresetData()->Letters;
    ASSERT_EQ(s.Tiles().size(), 8u);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(s.Tiles()[i]->Letter(), letters[i]) << i;
        EXPECT_EQ(s.Tiles()[i]->Object().Name(), "Letter");
    }
}

TEST(DialTest, DragAcrossThreeTilesThenStepBackOneTileAtATime) {
    Built s(Cab);
    auto *a = s.Tile(u'A'), *b = s.Tile(u'B'), *c = s.Tile(u'C');
    ASSERT_TRUE(a && b && c);
    // Tests compare against a count taken here rather than against zero, so actions fired while
    // the scene was being set up do not matter.
    const int actionsBefore = s.counter->actions;

    s.Press(s.ScreenOf(*a));
    // Press has already run a frame, so the queued pointer event has reached the panel by now.
    EXPECT_EQ(s.Word(), "A");
    EXPECT_TRUE(s.Panel().IsPressed());
    s.DragTo(s.ScreenOf(*a), s.ScreenOf(*b));
    EXPECT_EQ(s.Word(), "AB");
    s.DragTo(s.ScreenOf(*b), s.ScreenOf(*c));
    EXPECT_EQ(s.Word(), "ABC");
    EXPECT_TRUE(Chosen(a) && Chosen(b) && Chosen(c));
    // The line: the three tile centres, then the finger.
    ASSERT_EQ(s.ConnectorPoints(), 4u);
    // Points are world positions, directly comparable with the tiles' own; index 3 is the finger
    // and is covered by the count alone.
    EXPECT_EQ(s.Panel().Connector()->Points()[0], a->Transform().Position());
    EXPECT_EQ(s.Panel().Connector()->Points()[2], c->Transform().Position());
    EXPECT_FALSE(s.Panel().Connector()->Path().empty());

    // Re-entering the tile chosen just before the last one takes the last one back: in ABC,
    // touching B drops C.
    s.DragTo(s.ScreenOf(*c), s.ScreenOf(*b));
    EXPECT_EQ(s.Word(), "AB");
    EXPECT_FALSE(Chosen(c));
    // Two chosen tiles plus the finger make three points; one tile plus the finger makes two
    // below.
    EXPECT_EQ(s.ConnectorPoints(), 3u);
    s.DragTo(s.ScreenOf(*b), s.ScreenOf(*a));
    EXPECT_EQ(s.Word(), "A");
    EXPECT_EQ(s.ConnectorPoints(), 2u);
    // Forward again: C is free once more.
    s.DragTo(s.ScreenOf(*a), s.ScreenOf(*c));
    EXPECT_EQ(s.Word(), "AC");
    // Each change of the word was a game action and reached the preview.
    EXPECT_EQ(s.preview->Word(), u"AC");
    // Six changes: A, AB, ABC, back to AB, back to A, then AC.
    EXPECT_EQ(s.counter->actions - actionsBefore, 6);
}

TEST(DialTest, CrossingAChosenTileThatIsNotThePreviousOneChangesNothing) {
    Built s(Six);
    auto *a = s.Tile(u'A'), *b = s.Tile(u'B'), *c = s.Tile(u'C');
    ASSERT_TRUE(a && b && c);
    s.Press(s.ScreenOf(*a));
    s.DragTo(s.ScreenOf(*a), s.ScreenOf(*b));
    s.DragTo(s.ScreenOf(*b), s.ScreenOf(*c));
    ASSERT_EQ(s.Word(), "ABC");
    // Comparing this count afterwards also catches an action fired without a change of the word.
    const int actions = s.counter->actions;
    // Onto A (chosen, not the previous tile), and off it again towards the centre.
    s.DragTo(s.ScreenOf(*c), s.ScreenOf(*a));
    s.DragTo(s.ScreenOf(*a), s.DiscCentre());
    EXPECT_EQ(s.Word(), "ABC");
    EXPECT_EQ(s.counter->actions, actions);
    // Still A, B, C and the finger, so the line gained no second point at A.
    EXPECT_EQ(s.ConnectorPoints(), 4u);
    EXPECT_TRUE(Chosen(a));
}

TEST(DialTest, ReleaseSubmitsAndResetsWhereverTheFingerIs) {
    Built s(Cab);
    auto *a = s.Tile(u'A'), *b = s.Tile(u'B');
    s.Press(s.ScreenOf(*a));
    s.DragTo(s.ScreenOf(*a), s.ScreenOf(*b));
    // Off the dial, straight out from B's side.
    const Vector2 away = s.ScreenOf(*b) + (s.ScreenOf(*b) - s.DiscCentre());
    // This point is twice as far from the centre as B, in the same direction. Leaving the dial
    // must neither drop letters nor end the drag.
    s.DragTo(s.ScreenOf(*b), away);
    ASSERT_EQ(s.Word(), "AB");
    s.Release(away);
    EXPECT_FALSE(s.Panel().IsPressed());
    EXPECT_EQ(s.Word(), "");
    EXPECT_TRUE(s.Panel().SelectedLetters().empty());
    EXPECT_EQ(s.ConnectorPoints(), 0u);
    EXPECT_TRUE(s.Panel().Connector()->Path().empty());
    EXPECT_FALSE(Chosen(a) || Chosen(b));
    // The controller judged the preview word once; the preview keeps it until the outcome's
    // animation empties it.
    EXPECT_EQ(s.controller->selected, 1);
    EXPECT_EQ(s.controller->lastWord, u"AB");
    EXPECT_EQ(s.preview->Word(), u"AB");
    // Moving with no finger down chooses nothing, and a release with nothing pressed submits
    // nothing.
    s.Move(s.ScreenOf(*a));
    EXPECT_EQ(s.Word(), "");
    // Called directly because no pointer is down; the count staying at one shows that a completion
    // without a press is ignored.
    s.Panel().CompleteConnect();
    EXPECT_EQ(s.controller->selected, 1);
}

// The line keeps running through the chosen tiles when they move under it, dragged or typed:
// the window resized (a new canvas scale, the dial's rectangle unchanged) or the dial resized by
// its enclosing layout.
TEST(DialTest, TheLineFollowsTheChosenTilesWhenTheLayoutChangesMidWord) {
    struct Case {
        const char* name;
        bool typed;
        bool window;  // else the dial's area
    };
    const Case cases[] = {{"drag, window resized", false, true},
                          {"drag, dial resized", false, false},
                          {"typed, window resized", true, true},
                          {"typed, dial resized", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built s(Cab);
        auto *a = s.Tile(u'A'), *b = s.Tile(u'B');
        ASSERT_TRUE(a && b);
        ChooseAB(s, c.typed);
        s.Frames(1);
        ASSERT_EQ(s.Word(), "AB");
        const Vector3 before = b->Transform().Position();
        if (c.window) {
            s.app.SetScreenSize(900, 700);
        } else {
            s.dial->Object().Parent()->Transform().SetSizeDelta({500, 500});
        }
        s.Frames(1);
        ASSERT_GT(Vector3::Distance(b->Transform().Position(), before), 0.05f) << "the tile moved";
        const auto& points = s.Panel().Connector()->Points();
        ASSERT_EQ(points.size(), c.typed ? 2u : 3u);
        EXPECT_EQ(points[0], a->Transform().Position());
        EXPECT_EQ(points[1], b->Transform().Position());
        if (!c.typed) {
            // The finger has not moved on the screen: its point is where the pointer is now.
            const Vector2 finger = s.app.MainCamera().ScreenToWorld(s.app.Events().Pointer().position);
            EXPECT_NEAR(points[2].x, finger.x, 1e-4f);
            EXPECT_NEAR(points[2].y, finger.y, 1e-4f);
        }
    }
}

// A word held on the dial (typed, or a finger resting on a tile) with nothing moving leaves the
// picture as it is: the line is not rebuilt and no frame is redrawn.
TEST(DialTest, AWordHeldStillAsksForNoRedraw) {
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "dragged");
        Built s(Cab);
        ChooseAB(s, typed);
        // The chosen tiles' and the preview's animations end.
        s.Frames(120);
        ASSERT_EQ(s.Word(), "AB");
        s.app.ConsumeRedraw();
        for (int frame = 0; frame < 3; ++frame) {
            s.Frame();
            EXPECT_FALSE(s.app.ConsumeRedraw()) << "frame " << frame;
        }
        EXPECT_EQ(s.Panel().Connector()->Points().size(), typed ? 2u : 3u);
    }
}

TEST(DialTest, PressOnTheDiscBetweenTilesStartsADragWithoutALetter) {
    Built s(Cab);
    s.Press(s.DiscCentre());
    EXPECT_TRUE(s.Panel().IsPressed());
    EXPECT_EQ(s.Word(), "");
    // The line follows the finger alone.
    EXPECT_EQ(s.ConnectorPoints(), 1u);
    s.DragTo(s.DiscCentre(), s.ScreenOf(*s.Tile(u'B')));
    EXPECT_EQ(s.Word(), "B");
    s.Release(s.ScreenOf(*s.Tile(u'B')));
    EXPECT_FALSE(s.Panel().IsPressed());
    EXPECT_EQ(s.controller->lastWord, u"B");
    // After the outcome has emptied the preview, a press and release on the disc alone submits
    // the empty word.
    s.preview->ChangeWord(u"");
    s.Press(s.DiscCentre());
    s.Release(s.DiscCentre());
    // The first submission was B, the second the empty word: a release after a press is submitted
    // even when no letter was chosen.
    EXPECT_EQ(s.controller->selected, 2);
    EXPECT_EQ(s.controller->lastWord, u"");
}

// The slot geometry in UI units (y down): where each slot's centre lies around the centre.
struct Geometry {
    // The number of letters the level must supply, checked before the geometry so that a changed
    // fixture fails clearly.
    int tiles;
    Level level;
};

class DialGeometryTest : public ::testing::TestWithParam<Geometry> {};

TEST_P(DialGeometryTest, TilesSitJustInsideTheRimAtEqualAngles) {
    Built s(GetParam().level);
    const int n = GetParam().tiles;
    ASSERT_EQ(static_cast<int>(s.Tiles().size()), n);
    const auto& layout = s.Layout();
    const float radius = layout.Radius();
    const float r = layout.ChildRadius();
    // 900 units less 18 of padding on each side.
    EXPECT_FLOAT_EQ(radius, 432);
    // Neighbouring circles of radius r, centred at radius - r, touch when (radius - r) * sn = r,
    // which gives r = sn * radius / (sn + 1). Dividing by 1.5 leaves gaps between tiles. For six
    // tiles sn = 0.5, so 144 becomes 96 before the clamp.
    const float sn = std::sin(3.14159265f / n);
    EXPECT_NEAR(r, std::clamp(sn * radius / (sn + 1) / 1.5f, layout.minChildRadius, layout.maxChildRadius), 1e-3f);
    const Vector3 centre = s.Panel().Transform().Position();
    // World units per UI unit; dividing world offsets by it lets them be compared with the radii,
    // which are in UI units.
    const float unit = s.Layout().UiRect().WorldScale();
    for (int slot = 0; slot < n; ++slot) {
        // Goes from slot to tile through Indexes(), since a slot number is not a position in
        // Tiles().
        const auto* tile = s.Tiles()[static_cast<std::size_t>(layout.Indexes()[slot])];
        const Vector3 p = tile->Transform().Position();
        // Six tiles step by 60 degrees. With the signs used below, 90 degrees lies to the left of
        // the centre, so slots run clockwise from the bottom.
        const float angle = (layout.StartAngle() + 360.0f / n * slot) * 3.14159265f / 180.0f;
        // World y grows upwards: slot angle 0 is straight below.
        EXPECT_NEAR((p.x - centre.x) / unit, -(radius - r) * std::sin(angle), 0.05f) << slot;
        EXPECT_NEAR((p.y - centre.y) / unit, -(radius - r) * std::cos(angle), 0.05f) << slot;
        EXPECT_NEAR(tile->Transform().Size().x, 2 * r, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, DialGeometryTest,
                         ::testing::Values(Geometry{3, Cab}, Geometry{5, Five}, Geometry{6, Six}, Geometry{8, Eight}));

TEST(DialTest, SixTilesPutSlotZeroStraightBelowTheCentreAndFiveATileStraightAbove) {
    {
        Built s(Six);
        const Vector3 centre = s.Panel().Transform().Position();
        const Vector3 p = s.Tiles()[static_cast<std::size_t>(s.Layout().Indexes()[0])]->Transform().Position();
        EXPECT_NEAR(p.x, centre.x, 1e-4f);
        EXPECT_LT(p.y, centre.y);
    }
    {
        Built s(Five);
        const Vector3 centre = s.Panel().Transform().Position();
        // Five tiles stand 72 degrees apart, and 180 is not a multiple of 72, so a tile straight
        // above rules out one straight below.
        int above = 0, below = 0;
        for (auto* tile : s.Tiles()) {
            const Vector3 p = tile->Transform().Position();
            if (std::abs(p.x - centre.x) < 1e-4f) {
                (p.y > centre.y ? above : below)++;
            }
        }
        EXPECT_EQ(above, 1);
        EXPECT_EQ(below, 0);
    }
}

TEST(DialTest, EightTilesFitTheDiscWithoutTouchingAtLargeAndSmallSizes) {
    for (Vector2 size : {Vector2{900, 900}, Vector2{1000, 420}, Vector2{360, 360}}) {
        Built s(Eight, size);
        ASSERT_EQ(s.Tiles().size(), 8u);
        const Vector3 centre = s.Panel().Transform().Position();
        const auto disc = s.Panel().Transform().WorldBounds();
        // The shorter side limits the disc: in the 1000 x 420 case the height decides, not the
        // width.
        const float discRadius = std::min(disc.width, disc.height) / 2;
        for (std::size_t i = 0; i < 8; ++i) {
            const auto bi = s.Tiles()[i]->Transform().WorldBounds();
            const float ri = bi.width / 2;
            // Inside the disc's circle ...
            EXPECT_LE(Vector3::Distance(s.Tiles()[i]->Transform().Position(), centre) + ri, discRadius + 1e-4f)
                    << size.x << "x" << size.y;
            // ... and apart from every other tile.
            for (std::size_t j = i + 1; j < 8; ++j) {
                const float distance =
                        Vector3::Distance(s.Tiles()[i]->Transform().Position(), s.Tiles()[j]->Transform().Position());
                // Uses one tile's radius for both, which relies on the layout giving all tiles the
                // same size.
                EXPECT_GT(distance, 2 * ri) << i << " " << j << " at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST(DialTest, EveryShuffleMovesTheTileOfSlotZeroAndEndsWhereTheLayoutPlacesIt) {
    Built s(Six);
    std::set<std::vector<std::int32_t>> seen;
    for (int round = 0; round < 25; ++round) {
        // Copied before the shuffle, because AnimationShuffle reorders the indexes at once, before
        // any frame runs; the tiles catch up during the animation.
        const std::int32_t slotZeroBefore = s.Layout().Indexes()[0];
        std::vector<char16_t> letters;
        for (auto* tile : s.Tiles()) {
            letters.push_back(tile->Letter());
        }
        bool completed = false;
        s.dial->AnimationShuffle().OnComplete([&] { completed = true; });
        EXPECT_NE(s.Layout().Indexes()[0], slotZeroBefore) << round;
        // Each slot shows one tile.
        std::vector<std::int32_t> sorted = s.Layout().Indexes();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
        // The set keeps distinct orders, so its size after 25 rounds tells how much the shuffles
        // vary. The scene seeds its random generator with a fixed number.
        seen.insert(s.Layout().Indexes());
        s.Frames(45);  // 0.75 s
        EXPECT_TRUE(completed) << round;
        std::vector<Vector3> flown;
        for (auto* tile : s.Tiles()) {
            flown.push_back(tile->Transform().Position());
        }
        // Places the tiles directly from the indexes. The flown positions were copied first,
        // because this call overwrites them.
        s.Layout().RebuildLayout();
        for (std::size_t i = 0; i < s.Tiles().size(); ++i) {
            EXPECT_NEAR(flown[i].x, s.Tiles()[i]->Transform().Position().x, 1e-4f);
            EXPECT_NEAR(flown[i].y, s.Tiles()[i]->Transform().Position().y, 1e-4f);
            // The letters keep their tiles.
            EXPECT_EQ(s.Tiles()[i]->Letter(), letters[i]);
        }
    }
    // Shuffles differ from one another.
    EXPECT_GT(seen.size(), 10u);
}

TEST(DialTest, ShuffledTilesFlyAlongAnArcThroughTheCentreSide) {
    Built s(Six);
    const Vector3 centre = s.Panel().Transform().Position();
    std::vector<float> before;
    for (auto* tile : s.Tiles()) {
        before.push_back(Vector3::Distance(tile->Transform().Position(), centre));
    }
    s.dial->AnimationShuffle();
    s.Frames(21);  // about halfway
    int inside = 0;
    for (std::size_t i = 0; i < s.Tiles().size(); ++i) {
        // Slots share one distance from the centre, so a tile measurably closer than it started
        // must be in mid-flight. The margin keeps rounding noise from counting.
        inside += Vector3::Distance(s.Tiles()[i]->Transform().Position(), centre) < before[i] - 1e-3f ? 1 : 0;
    }
    // Every tile moves (slot 0's always; the others unless they drew their own slot), and a
    // moving tile bends in towards the centre.
    EXPECT_GE(inside, 1);
    // Brings the total to 51 frames, or 0.85 s, longer than the 0.75 s in which a shuffle is
    // expected to complete.
    s.Frames(30);
}

TEST(DialTest, TutorialPositionsTakeTheFirstFreeTileForEachLetter) {
    Built s(Aba);
    ASSERT_EQ(s.Tiles().size(), 3u);
    auto* a0 = s.Tile(u'A', 0);
    auto* a1 = s.Tile(u'A', 1);
    auto* b = s.Tile(u'B');
    ASSERT_TRUE(a0 && a1 && b);
    // The first A takes the first A tile, and the last A must take the second, since a tile serves
    // one letter of the word.
    const auto positions = s.Panel().CalcPositionsForWord(u"ABA");
    ASSERT_TRUE(positions.has_value());
    ASSERT_EQ(positions->size(), 3u);
    EXPECT_EQ((*positions)[0], a0->Transform().Position());
    EXPECT_EQ((*positions)[1], b->Transform().Position());
    EXPECT_EQ((*positions)[2], a1->Transform().Position());
    // ABAA needs a third A and AX a letter the dial lacks. Either yields no positions at all
    // rather than a partial list, as does the empty word.
    EXPECT_FALSE(s.Panel().CalcPositionsForWord(u"ABAA").has_value());
    EXPECT_FALSE(s.Panel().CalcPositionsForWord(u"AX").has_value());
    EXPECT_FALSE(s.Panel().CalcPositionsForWord(u"").has_value());
}

TEST(DialTest, RespawnForANewLevelReturnsEveryTileToThePool) {
    Built s(Eight);
    // Leaves a press and a chosen letter pending, so the respawn has drag state to clear.
    s.Press(s.ScreenOf(*s.Tile(u'A')));
    ASSERT_EQ(s.Word(), "A");
    ASSERT_TRUE(s.game->Init(Lantrove::GameSystem::Screens::Game::GameMode::Pack, 0, Cab, false));
    // The new level's data is loaded before the dial is switched off and on, so it comes back with
    // three letters in place of eight.
    s.dial->Object().SetActive(false);
    s.dial->Object().SetActive(true);
    s.Frames(2);
    EXPECT_EQ(s.Tiles().size(), 3u);
    EXPECT_EQ(s.Word(), "");
    EXPECT_FALSE(s.Panel().IsPressed());
    for (auto* tile : s.Tiles()) {
        EXPECT_FALSE(tile->IsChosen());
        // Tiles coming from the pool must not carry over the look or scale of an earlier choice.
        EXPECT_FLOAT_EQ(tile->Transform().LocalScale().x, 1);
    }
    // The layout has the three tiles only.
    EXPECT_EQ(s.Layout().Indexes().size(), 3u);
}

}  // namespace
}  // namespace DialTest
