// The preview word in a real scene: its letters, the five outcome animations (each ends with the
// preview emptied), a new word finishing the running outcome at once, and the extra-word
// flights to the meter, overlapping ones each in their own container.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/data/WordData.hpp"
#include "game/screen/FieldSceneSupport.hpp"
#include "game/screen/preview/IExtraLettersTarget.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersContainer.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {
namespace {

using FieldTest::CellLook;
using FieldTest::FieldScene;
using FieldTest::LookOf;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Preview::LetterPreviewWordComponent;
using Preview::PreviewWordComponent;
using TempLettersSpawner::TempLettersContainer;
using TempLettersSpawner::TempLettersSpawnerDialPanelComponent;
using Theme::ColorPaletteType;

// The extra-word meter as the flights see it: a point on screen that counts what arrives, with
// real tweens of the durations asked.
class MeterStandIn final : public Platform::Engine::Component, public TempLettersSpawner::IExtraLettersTarget {
public:
    // The clock is held by reference, so the callbacks read the time of the frame they fire in.
    // The referenced float must outlive the meter; PreviewScene passes its own member.
    MeterStandIn(Platform::Tween::TweenManager& tweens, const float& clock) : _tweens(tweens), _clock(clock) {}

    Vector3 LettersTargetPosition() const override { return Transform().Position(); }
    // The count goes up when the tween starts, not when this method is called, so a step placed
    // late in a sequence is counted only once it is reached.
    Platform::Tween::Tween AnimationShowForLetters(float duration) override {
        return _tweens.Interval(duration).OnStart([this] { ++shows; });
    }
    // The start time is noted when the step begins and the value grows only when it completes. A
    // step cut off midway would leave an entry in addStarts without its units in value.
    Platform::Tween::Tween AnimationAddForLetters(std::int32_t add, float duration) override {
        return _tweens.Value(0, static_cast<float>(add), duration, [](float) {})
                .OnStart([this] { addStarts.push_back(_clock); })
                .OnComplete([this, add] { value += add; });
    }

    int shows = 0;
    int value = 0;
    std::vector<float> addStarts;

private:
    Platform::Tween::TweenManager& _tweens;
    const float& _clock;
};

// The preview row, the meter and the spawner's overlay on one canvas. The meter sits well away
// from the row, at (200, 400) against (0, -100), so a flying letter has a real distance to cover.
struct PreviewScene {
    FieldScene scene;
    float clock = 0;
    PreviewWordComponent* preview = nullptr;
    TempLettersSpawnerDialPanelComponent* spawner = nullptr;
    MeterStandIn* meter = nullptr;

    PreviewScene() {
        scene.Build([&](GameObject& canvas) {
            GameObject& row = canvas.AddChild("PreviewRow");
            row.Transform().SetSizeDelta({460, 70});
            row.Transform().SetAnchoredPosition({0, -100});
            preview = &BuildPreviewWord(row);
            GameObject& meterObject = canvas.AddChild("Meter");
            meterObject.Transform().SetSizeDelta({60, 60});
            meterObject.Transform().SetAnchoredPosition({200, 400});
            meter = &meterObject.AddComponent<MeterStandIn>(scene.tweens, clock);
            GameObject& overlay = canvas.AddChild("Overlay");
            overlay.Transform().Stretch();
            spawner = &BuildTempLettersSpawner(overlay);
        });
    }
    // Use this and not the inner scene's Run, which would leave the clock standing still. The
    // clock moves before each frame, so a callback in the n-th frame reads n/60 s; times are
    // therefore exact to one frame, about 0.017 s, which the 0.02 tolerances allow for. Seconds
    // round to the nearest frame: 0.22 s is 13.2, so 13 frames.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            clock += 1.0f / 60;
            scene.Frame();
        }
    }
};

// The look expected of a normally shown preview letter, to compare with LookOf, which reads the
// prepared colour types and so does not wait for a colour tween to finish.
const CellLook Revealed(const char* letter) {
    return {ColorPaletteType::PreviewLetterFieldBackground, ColorPaletteType::PreviewLetterFieldElement, letter};
}

TEST(PreviewWordComponent, ShowsOneRevealedSquareCellPerLetter) {
    PreviewScene s;
    // A Cyrillic letter is one char16_t but two bytes in UTF-8, so five cells show that letters
    // are counted and not bytes.
    s.preview->ChangeWord(u"ОКЕАН");
    ASSERT_EQ(s.preview->Letters().size(), 5u);
    EXPECT_EQ(s.preview->Word(), u"ОКЕАН");
    EXPECT_EQ(LookOf(*s.preview->Letters()[0]), Revealed("О"));
    EXPECT_EQ(LookOf(*s.preview->Letters()[4]), Revealed("Н"));
    // Eight letters, the longest dial, fit the row with square cells of 460 / 8.
    s.preview->ChangeWord(u"ABCDEFGH");
    ASSERT_EQ(s.preview->Letters().size(), 8u);
    Platform::Engine::Rect row = s.preview->Transform().WorldBounds();
    // World bounds include the canvas scale; dividing by it brings the sizes back to the row's own
    // units. 460 / 8 is 57.5, less than the row's height of 70, so the width is what limits the
    // square cells.
    float unit = s.preview->Transform().WorldScale();
    for (LetterPreviewWordComponent* letter : s.preview->Letters()) {
        Platform::Engine::Rect r = letter->Transform().WorldBounds();
        EXPECT_NEAR(r.width / unit, 460.0f / 8, 0.01);
        EXPECT_NEAR(r.height / unit, 460.0f / 8, 0.01);
        EXPECT_GE(r.x, row.x - 1e-4);
        EXPECT_LE(r.x + r.width, row.x + row.width + 1e-4);
    }
    s.preview->ChangeWord(u"");
    EXPECT_TRUE(s.preview->Letters().empty());
}

// One outcome under a name for the trace. The start function returns the running sequence, so a
// test can check its length and whether it is still active.
struct OutcomeCase {
    const char* name;
    std::function<Platform::Tween::Sequence(PreviewWordComponent&)> start;
    float duration;  // for 4 letters
};

TEST(PreviewWordComponent, EveryOutcomeEndsWithThePreviewEmptied) {
    // The letters start 0.05 s apart, so the last of four begins 0.15 s after the first. That
    // makes 0.65 s for the warnings and 1.3 s for the correct outcome, which goes through that
    // time twice; the error takes 0.7 s.
    const OutcomeCase cases[] = {
            {"correct", [](PreviewWordComponent& p) { return p.AnimationCorrect({}); }, 2 * (0.5f + 3 * 0.05f)},
            {"warning", [](PreviewWordComponent& p) { return p.AnimationWarning(); }, 0.5f + 3 * 0.05f},
            {"extra warning", [](PreviewWordComponent& p) { return p.AnimationExtraWarning(); }, 0.5f + 3 * 0.05f},
            {"error", [](PreviewWordComponent& p) { return p.AnimationError(); }, 0.5f + 0.2f},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewScene s;
        s.preview->ChangeWord(u"WORD");
        auto outcome = c.start(*s.preview);
        EXPECT_NEAR(outcome.Duration(), c.duration, 1e-4);
        // Stops 0.1 s before the end, when all letters must still exist, and the next run goes
        // 0.05 s past it. For the correct outcome these are 72 and then 81 frames, 1.2 s and 1.35
        // s.
        s.Run(c.duration - 0.1f);
        EXPECT_EQ(s.preview->Letters().size(), 4u);
        s.Run(0.15f);
        EXPECT_FALSE(outcome.IsActive());
        EXPECT_TRUE(s.preview->Letters().empty());
        EXPECT_EQ(s.preview->Word(), u"");
        // An empty preview still plays through and stays empty.
        auto empty = c.start(*s.preview);
        // Six frames are far fewer than any outcome takes with four letters, so without letters
        // the sequence must not wait out its usual length.
        s.Run(0.1f);
        EXPECT_FALSE(empty.IsActive());
        EXPECT_TRUE(s.preview->Letters().empty());
    }
}

TEST(PreviewWordComponent, CorrectLightsTheFieldWordBetweenLightingAndCollapsing) {
    PreviewScene s;
    s.preview->ChangeWord(u"CAT");
    // Holds the clock at each call, so it shows both how often the callback ran and when.
    std::vector<float> lit;
    s.preview->AnimationCorrect([&] { lit.push_back(s.clock); });
    // With three letters the lighting takes 0.5 + 2 x 0.05 = 0.6 s, the callback follows, and the
    // collapse takes another 0.6 s. After 0.5 s the callback must not have run yet.
    s.Run(0.5f);
    EXPECT_TRUE(lit.empty());
    for (LetterPreviewWordComponent* letter : s.preview->Letters()) {
        EXPECT_EQ(letter->BackgroundSetter()->ColorType(), ColorPaletteType::Empty);  // the collapse's hide is asked
    }
    // The extra frame carries the clock just past 0.6 s, to 37 frames or about 0.617 s, so the
    // callback has run even if it falls on the frame after the boundary.
    s.Run(0.1f + 1.0f / 60);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_NEAR(lit[0], 0.6f, 0.02f);
    // Shrinking away (InBack: late and fast): the first letter is well below its full size
    // before the end.
    s.Run(0.45f);
    ASSERT_EQ(s.preview->Letters().size(), 3u);
    EXPECT_LT(s.preview->Letters()[0]->Transform().LocalScale().x, 0.5f);
    // The clock is now at about 1.27 s, past the end at 1.2 s. The callback count must still be 1,
    // so the collapse does not light the field word again.
    s.Run(0.2f);
    EXPECT_TRUE(s.preview->Letters().empty());
    EXPECT_EQ(lit.size(), 1u);
}

TEST(PreviewWordComponent, ErrorTurnsTheLettersToTheErrorColours) {
    PreviewScene s;
    s.preview->ChangeWord(u"XQ");
    s.preview->AnimationError();
    s.Run(0.3f);
    EXPECT_NE(s.preview->Letters()[0]->Transform().LocalEulerAngles().z, 0.0f);  // shaking
    // 18 and 13 frames make about 0.517 s: the 0.5 s punch has just ended, but the outcome still
    // has time left. Waiting past its end would remove the letters, and the indexing below would
    // be out of range.
    s.Run(0.22f);
    EXPECT_EQ(s.preview->Letters()[0]->BackgroundSetter()->PreparedColorType(),
              ColorPaletteType::ErrorLetterFieldBackground);
    EXPECT_EQ(s.preview->Letters()[1]->TextSetter()->PreparedColorType(), ColorPaletteType::LightedLetterFieldElement);
    EXPECT_NEAR(s.preview->Letters()[0]->Transform().LocalEulerAngles().z, 0.0f, 1e-3);  // the punch returns
}

TEST(PreviewWordComponent, ShakeMovesTheRowAndKeepsTheLetters) {
    PreviewScene s;
    s.preview->ChangeWord(u"CA");
    // Taken before the shake as the reference for both the sideways movement and the return to
    // rest.
    const Vector3 rest = s.preview->Transform().LocalPosition();
    auto shake = s.preview->AnimationShake();
    s.Run(0.05f);
    EXPECT_GT(std::abs(s.preview->Transform().LocalPosition().x - rest.x), 1.0f);
    // An exact comparison, as the shake must leave the height untouched.
    EXPECT_EQ(s.preview->Transform().LocalPosition().y, rest.y);
    // 0.35 s in all, by which time the shake is over. Unlike the four outcomes above, it leaves
    // the word and its letters in place when it ends.
    s.Run(0.3f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(s.preview->Transform().LocalPosition().x, rest.x, 1e-3);
    EXPECT_EQ(s.preview->Word(), u"CA");
    EXPECT_EQ(s.preview->Letters().size(), 2u);
    // The next letter ends a running shake at once, with the row back in its place.
    s.preview->AnimationShake();
    s.Run(0.05f);
    s.preview->ChangeWord(u"CAT");
    EXPECT_NEAR(s.preview->Transform().LocalPosition().x, rest.x, 1e-3);
    EXPECT_EQ(s.preview->Letters().size(), 3u);
}

// A word spelled while the previous outcome runs: that outcome ends at once (its own steps,
// lighting the field word included, run) and the new letters show and stay.
TEST(PreviewWordComponent, ANewWordFinishesTheRunningOutcomeFirst) {
    // The durations are left at 0 because this test doesn't use them.
    const OutcomeCase cases[] = {
            {"correct", [](PreviewWordComponent& p) { return p.AnimationCorrect({}); }, 0},
            {"warning", [](PreviewWordComponent& p) { return p.AnimationWarning(); }, 0},
            {"extra warning", [](PreviewWordComponent& p) { return p.AnimationExtraWarning(); }, 0},
            {"error", [](PreviewWordComponent& p) { return p.AnimationError(); }, 0},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewScene s;
        s.preview->ChangeWord(u"CAT");
        int lit = 0;
        // The table starts the correct outcome with an empty callback, so that case is started
        // here with one that counts.
        auto outcome =
                std::string(c.name) == "correct" ? s.preview->AnimationCorrect([&] { ++lit; }) : c.start(*s.preview);
        // For three letters the callback is due only at 0.6 s. After 0.1 s it can't have run by
        // itself, so a count of 1 below proves that ChangeWord ran the rest of the sequence
        // instead of dropping it.
        s.Run(0.1f);
        s.preview->ChangeWord(u"D");
        EXPECT_FALSE(outcome.IsActive());
        if (std::string(c.name) == "correct") {
            EXPECT_EQ(lit, 1);
        }
        s.preview->ChangeWord(u"DO");
        ASSERT_EQ(s.preview->Letters().size(), 2u);
        // Longer than the longest outcome for "CAT", 1.2 s. A step left over from the old sequence
        // would fire in this time and empty the preview or disturb the new letters.
        s.Run(1.5f);
        ASSERT_EQ(s.preview->Letters().size(), 2u);
        EXPECT_EQ(s.preview->Word(), u"DO");
        for (LetterPreviewWordComponent* letter : s.preview->Letters()) {
            EXPECT_FLOAT_EQ(letter->Transform().LocalScale().x, 1.0f);
            EXPECT_FLOAT_EQ(letter->Transform().LocalEulerAngles().z, 0.0f);
            // Checks the colour actually applied and not only the prepared type, so a colour
            // change left over from the old outcome would show here.
            EXPECT_EQ(letter->BackgroundSetter()->AppliedColor(),
                      s.scene.ColorOf(ColorPaletteType::PreviewLetterFieldBackground));
        }
        EXPECT_EQ(LookOf(*s.preview->Letters()[1]), Revealed("O"));
    }
}

TEST(PreviewWordComponent, ExtraWordFliesCopiesToTheMeterOneUnitPerLetter) {
    PreviewScene s;
    s.preview->ChangeWord(u"HOUSE");
    // Has to be recorded before AnimationExtra, which empties the preview at once and leaves no
    // letters to measure.
    std::vector<Vector3> places;
    for (LetterPreviewWordComponent* letter : s.preview->Letters()) {
        places.push_back(letter->Transform().Position());
    }
    auto flight = s.preview->AnimationExtra(*s.spawner, *s.meter);
    // The preview is empty at once; the copies sit where its letters were.
    EXPECT_TRUE(s.preview->Letters().empty());
    ASSERT_EQ(s.spawner->Containers().size(), 1u);
    // The container is listed only while its flight runs, so the letters are read through this
    // reference before the long run further down ends the flight.
    const TempLettersContainer& container = *s.spawner->Containers()[0];
    ASSERT_EQ(container.FlyingLetters().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        Vector3 p = container.FlyingLetters()[i]->Transform().Position();
        EXPECT_NEAR(p.x, places[i].x, 1e-4);
        EXPECT_NEAR(p.y, places[i].y, 1e-4);
    }
    // Spelling goes on meanwhile: the flight is not the preview's.
    s.Run(0.2f);
    // A new word finishes a running outcome at once, but the flight must stay active: its copies
    // belong to the spawner's container.
    s.preview->ChangeWord(u"AB");
    EXPECT_TRUE(flight.IsActive());

    s.Run(1.2f);
    EXPECT_EQ(s.meter->shows, 1);
    // Half-way through its flight the first letter has left its place for the meter.
    const Vector3 target = s.meter->LettersTargetPosition();
    // The clock stands at 1.4 s. Comparing distances to the meter avoids fixing the exact path or
    // easing of the letter.
    Vector3 first = container.FlyingLetters()[0]->Transform().Position();
    EXPECT_LT(Vector3::Distance(first, target), Vector3::Distance(places[0], target));

    s.Run(1.5f);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_EQ(s.meter->value, 5);
    ASSERT_EQ(s.meter->addStarts.size(), 5u);
    // Letter i adds at 0.05 x 5 + 0.5 + 0.1 x i + 0.4 s: the last at 1.55 s.
    for (std::size_t i = 0; i < 5; ++i) {
        // The first letter starts adding at 0.25 + 0.5 + 0.4 = 1.15 s and letter 2 at 1.35 s.
        EXPECT_NEAR(s.meter->addStarts[i], 1.15f + 0.1f * static_cast<float>(i), 0.02f) << "letter " << i;
    }
    EXPECT_TRUE(s.spawner->Containers().empty());
    EXPECT_EQ(s.preview->Word(), u"AB");
}

TEST(TempLettersSpawnerDialPanelComponent, OverlappingFlightsEachAddEveryLetterOnce) {
    PreviewScene s;
    const std::u16string words[] = {u"HOUSE", u"ROSE", u"SUN"};
    // Kept as pointers to tell the flights apart. Each new flight's container is expected at the
    // back of the list, which is why back() is read right after the start.
    std::vector<const TempLettersContainer*> containers;
    for (const std::u16string& word : words) {
        s.preview->ChangeWord(word);
        s.preview->AnimationExtra(*s.spawner, *s.meter);
        containers.push_back(s.spawner->Containers().back());
        s.Run(0.3f);
    }
    // Three flights at once: three containers, each with its own letters and word.
    ASSERT_EQ(s.spawner->Containers().size(), 3u);
    EXPECT_NE(containers[0], containers[1]);
    EXPECT_NE(containers[1], containers[2]);
    EXPECT_EQ(containers[0]->FlyingLetters().size(), 5u);
    EXPECT_EQ(containers[1]->FlyingLetters().size(), 4u);
    EXPECT_EQ(containers[2]->FlyingLetters().size(), 3u);
    EXPECT_NE(containers[0]->WordData(), containers[1]->WordData());
    EXPECT_EQ(s.spawner->Pool()->NumTotal(), 3u);

    s.Run(3.0f);
    // 5 + 4 + 3 letters, one unit each. A container shared between flights could lose letters or
    // add some twice.
    EXPECT_EQ(s.meter->value, 12);
    EXPECT_EQ(s.meter->addStarts.size(), 12u);
    EXPECT_EQ(s.meter->shows, 3);
    EXPECT_TRUE(s.spawner->Containers().empty());
    // Every container is back in the pool once its flight has ended, ready for the next one.
    EXPECT_EQ(s.spawner->Pool()->NumInactive(), 3u);

    // A later flight reuses a container and again adds its letters exactly once.
    s.preview->ChangeWord(u"TREE");
    s.preview->AnimationExtra(*s.spawner, *s.meter);
    s.Run(3.0f);
    // 12 + 4 = 16: letters or callbacks left in the container from its earlier word would push the
    // value higher. The total staying at 3 shows that no new container was made.
    EXPECT_EQ(s.meter->value, 16);
    EXPECT_EQ(s.spawner->Pool()->NumTotal(), 3u);
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
