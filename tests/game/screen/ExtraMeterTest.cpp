// The extra-word meter on a headless game screen: overlapping additions, the turn of a full
// meter into a hint with its token flight to the hint counter, the shown percentage, showing
// the meter the first time.
#include "game/screen/ControlsSceneSupport.hpp"

#include "framework/animations/SimpleWaveComponent.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/extra/HintExtraBadgeComponent.hpp"
#include "game/screen/extra/ProgressbarExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/PaletteWave.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace Lantrove::GameSystem::Screens::Game::Components;
using Buttons::Hint::CountHintsComponent;
using ControlsTest::ControlsScene;
using Extra::ExtraBadgeContainerComponent;
using Platform::Engine::GameObject;

// Seeds the stored record as compact JSON, with the flag written as 1 or 0: ExtraRecord(95, 100,
// true) gives {"current":95,"max":100,"shown":1}. The tests search the saved text for pieces in
// this same spelling, without spaces.
std::string ExtraRecord(int current, int max, bool shown) {
    return R"({"current":)" + std::to_string(current) + R"(,"max":)" + std::to_string(max) + R"(,"shown":)" +
           (shown ? "1" : "0") + "}";
}

// A meter and a hint button on one screen, started from stored records. The hint record begins at
// 5, so a count of 6 or 7 in a test means one or two hints gained.
struct MeterScene {
    ControlsScene s;
    ExtraBadgeContainerComponent* meter = nullptr;
    CountHintsComponent* count = nullptr;

    // The records go in before the screen is built. After that the order is build, connect the
    // signals, show the screen again, then run one frame, so a test begins with the meter already
    // filled from its record.
    MeterScene(int current, int max, bool shown = true, bool autoShow = true)
            : s({{"extra", ExtraRecord(current, max, shown)}, {"hints", R"({"simple":5,"cv_simple":5})"}}) {
        s.Build([&](GameObject& screen) {
            count = BuildHintButton(screen).Object().GetComponentInChildren<CountHintsComponent>();
            meter = &BuildExtraMeter(screen, screen);
            meter->Transform().SetAnchoredPosition({-300, -600});
            // The counter sits inside another object, so that parent is moved and the counter goes
            // with it. It must end up well away from the meter, or the token's flight would have
            // no length to measure.
            count->Object().Transform().Parent()->SetAnchoredPosition({300, -250});
            // Set while the screen is being built, before Reshow, because the choice between a
            // shown and a hidden start has to be known by then.
            meter->_autoShow = autoShow;
        });
        s.ConnectSignals();
        s.Reshow();
        s.Frame();
    }
    // The text is the percentage, not the raw value: 10 of 120 reads "8". It equals the value only
    // where the maximum is 100.
    std::string Number() const {
        return meter->Object().Find("Body/Text")->GetComponent<Platform::Engine::Text>()->GetText();
    }
    float Fill() const {
        return meter->Object().GetComponentInChildren<Extra::ProgressbarExtraBadgeComponent>()->Fill();
    }
    Extra::TempHintSpawnerExtraBadgeComponent::TokenPool& Tokens() const {
        return *meter->Object().GetComponentInChildren<Extra::TempHintSpawnerExtraBadgeComponent>()->Pool();
    }
    // Reads the player's record, which changes as soon as a hint is earned. ShownCount() on the
    // counter follows later, when the token lands, so the two differ during a flight.
    int StoredHints() { return s.Player().Hints().CountSimpleHints(); }
};

TEST(ExtraMeterTest, OverlappingAdditionsOfASixLetterWordTakeANinetyFiveMeterToOneHundredAndOne) {
    MeterScene scene(95, 100);
    EXPECT_EQ(scene.Number(), "95");
    // One unit per letter, each flight landing 0.05 s after the last, all still running together.
    for (int letter = 0; letter < 6; ++letter) {
        // Each addition lasts 0.3 s and the starts are 0.05 s apart, so the six run from 0 to 0.25
        // s. When the loop ends at 0.30 s the last one still has 0.25 s to go.
        scene.meter->AnimationAdd(1, 0.3f);
        scene.s.Run(0.05f);
    }
    EXPECT_LT(scene.meter->Value(), 101);  // the last ones are still adding
    // The last addition ends 0.55 s after the first began; this wait reaches 0.70 s, so the exact
    // total can be checked.
    scene.s.Run(0.4f);
    EXPECT_EQ(scene.meter->Value(), 101);
    EXPECT_NEAR(scene.meter->DirtyValue(), 101.0f, 1e-3f);
    EXPECT_EQ(scene.Number(), "101");
    // The bar stops at full while the value, the number and the record go on to 101. The extra
    // unit must survive, since it is what remains after the turn.
    EXPECT_FLOAT_EQ(scene.Fill(), 1.0f);
    EXPECT_EQ(scene.s.Player().Extra().CurrentValue(), 101);
    EXPECT_NE(scene.s.Stored("extra").find(R"("current":101)"), std::string::npos) << scene.s.Stored("extra");
    EXPECT_TRUE(scene.meter->HasCompletedHint());

    // The full meter turns into one hint: stored at once, shown when the token lands.
    scene.meter->AnimationAddHint(*scene.count);
    // One maximum is taken off rather than the value being cleared: 101 - 100 = 1. No frame has
    // run since the call, so the value and both records change inside it, before the animation
    // plays.
    EXPECT_EQ(scene.meter->Value(), 1);
    EXPECT_FALSE(scene.meter->HasCompletedHint());
    EXPECT_NE(scene.s.Stored("extra").find(R"("current":1)"), std::string::npos) << scene.s.Stored("extra");
    EXPECT_EQ(scene.StoredHints(), 6);
    EXPECT_NE(scene.s.Stored("hints").find(R"("simple":6)"), std::string::npos) << scene.s.Stored("hints");
    EXPECT_EQ(scene.Number(), "101");  // until the bar has gone
    // Just past the 0.1 s the bar takes to go. Only now do the number and the fill change to what
    // is left, 1 of 100, or 0.01 of the bar.
    scene.s.Run(0.12f);
    EXPECT_EQ(scene.Number(), "1");
    EXPECT_NEAR(scene.Fill(), 0.01f, 1e-5f);
    EXPECT_EQ(scene.Tokens().NumActive(), 1u);
    // The token is still on its way, so the counter shows the old 5 although 6 is already stored.
    EXPECT_EQ(scene.count->ShownCount(), 5);
    scene.s.Run(1.1f);
    EXPECT_EQ(scene.count->ShownCount(), 6);
    scene.s.Run(0.5f);
    EXPECT_EQ(scene.Tokens().NumActive(), 0u);
    // The landing only updates the shown count. Adding to the record again here would give 7.
    EXPECT_EQ(scene.StoredHints(), 6);
}

TEST(ExtraMeterTest, TheHintTokenGrowsThenFliesToTheCounterAlongACurveWhileFading) {
    MeterScene scene(100, 100);
    scene.meter->AnimationAddHint(*scene.count);
    scene.s.Frame();
    ASSERT_EQ(scene.Tokens().NumActive(), 1u);
    // The pointer is read again at the end, after the active count has dropped to 0. The test
    // therefore relies on the pool keeping a returned token alive and leaving it where it stopped.
    Extra::HintExtraBadgeComponent* token = scene.Tokens().SpawnedItems()[0];
    const auto start = token->Transform().Position();
    const auto meterAt = scene.meter->Object().Find("Body/Spawner")->Transform().Position();
    const auto target = scene.count->Transform().Position();
    EXPECT_NEAR(start.x, meterAt.x, 1e-3f);
    EXPECT_NEAR(start.y, meterAt.y, 1e-3f);
    EXPECT_LT(token->Transform().LocalScale().x, 0.5f);  // growing from nothing
    scene.s.Run(0.57f);  // just before the end of the bar (0.1 s) and the growth (0.5 s)
    EXPECT_NEAR(token->Transform().LocalScale().x, 1.0f, 0.05f);
    // The token is still opaque and in place at full size: fading and moving belong to the flight,
    // not to the growth.
    EXPECT_FLOAT_EQ(token->Group()->Alpha(), 1.0f);
    EXPECT_NEAR(token->Transform().Position().x, start.x, 1e-3f);
    scene.s.Run(0.28f);  // halfway along the curve
    // Off the straight line: it rises first, then turns towards the counter.
    const auto mid = token->Transform().Position();
    const float chordX = target.x - start.x, chordY = target.y - start.y;
    const float chord = std::sqrt(chordX * chordX + chordY * chordY);
    // The cross product of the chord and the token's offset, divided by the chord's length, is the
    // distance from the straight line. With a chord of (300, 400) and an offset of (150, 300) it
    // is |300 * 300 - 400 * 150| / 500 = 60, above the limit of 50.
    const float offLine = std::abs(chordX * (mid.y - start.y) - chordY * (mid.x - start.x)) / chord;
    EXPECT_GT(offLine, 0.1f * chord);
    EXPECT_GT(mid.y - start.y, (target.y - start.y) * 0.5f);  // more than halfway up already
    EXPECT_LT(token->Group()->Alpha(), 0.8f);
    scene.s.Run(0.3f);
    EXPECT_EQ(scene.Tokens().NumActive(), 0u);
    EXPECT_NEAR(token->Transform().Position().x, target.x, 1e-2f);
    EXPECT_NEAR(token->Transform().Position().y, target.y, 1e-2f);
}

TEST(ExtraMeterTest, AMeterHoldingEnoughForTwoHintsTurnsTwiceAndTakesTheNewMaximum) {
    MeterScene scene(230, 100);
    ASSERT_TRUE(scene.meter->HasCompletedHint());
    // The first turn still subtracts the old maximum, 230 - 100 = 130, and then takes up 120. The
    // second subtracts the new one, 130 - 120 = 10. Changing the setting after the first call
    // would test something else.
    scene.s.data.economy.maxExtra = 120;  // read again after each turn
    scene.meter->AnimationAddHint(*scene.count);
    EXPECT_EQ(scene.meter->Value(), 130);
    EXPECT_EQ(scene.meter->MaxValue(), 120);
    ASSERT_TRUE(scene.meter->HasCompletedHint());
    // Long enough for the first bar to go, but short of the first token's landing, so that the two
    // flights overlap.
    scene.s.Run(0.3f);
    scene.meter->AnimationAddHint(*scene.count);
    EXPECT_EQ(scene.meter->Value(), 10);
    EXPECT_FALSE(scene.meter->HasCompletedHint());
    EXPECT_EQ(scene.StoredHints(), 7);
    // No frame runs between the second call and this check, so a token is taken from the pool
    // during the call itself.
    EXPECT_EQ(scene.Tokens().NumActive(), 2u);  // both in flight: the pool grew
    scene.s.Run(2.0f);
    EXPECT_EQ(scene.Number(), "8");  // 10 of 120
    EXPECT_EQ(scene.count->ShownCount(), 7);
    EXPECT_EQ(scene.Tokens().NumActive(), 0u);
    // This search also depends on the order of the fields: the maximum must directly follow the
    // current value in the saved text.
    EXPECT_NE(scene.s.Stored("extra").find(R"("current":10,"max":120)"), std::string::npos) << scene.s.Stored("extra");
}

struct PercentCase {
    float dirty;
    int max;
    int percent;
};

TEST(ExtraMeterTest, ThePercentageRoundsTheValueHalvesToEvenThenCutsTheFraction) {
    // 49.6 of 100 gives 50 because the value is rounded before the division; 33 of 200 is 16.5 and
    // is cut to 16. A value over the maximum is not capped, and a maximum of zero or less gives 0
    // instead of dividing.
    const PercentCase cases[] = {
            {49.6f, 100, 50}, {0.5f, 100, 0},  {1.5f, 100, 2}, {2.5f, 100, 2}, {2.4f, 100, 2},
            {33, 200, 16},    {101, 100, 101}, {50, 0, 0},     {50, -3, 0},    {1, 3, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtraBadgeContainerComponent::Percent(c.dirty, c.max), c.percent) << c.dirty << " of " << c.max;
    }
}

TEST(ExtraMeterTest, TheFirstExtraWordShowsTheMeterAndMarksItShownForLaterLevels) {
    MeterScene scene(0, 100, false);
    auto* group = scene.meter->Object().GetComponent<Platform::Engine::CanvasGroup>();
    EXPECT_FALSE(scene.meter->Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scene.meter->Transform().LocalScale().x, 0.0f);

    scene.meter->AnimationShow(0.5f);
    // Checked before any frame runs: the flag is set and stored by the call, so leaving during the
    // fade would not lose it.
    EXPECT_TRUE(scene.meter->Shown());
    EXPECT_NE(scene.s.Stored("extra").find(R"("shown":1)"), std::string::npos) << scene.s.Stored("extra");
    scene.s.Run(0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(scene.meter->Transform().LocalScale().x, 1.0f, 1e-4f);
    // Shown again: an empty interval of the same length.
    EXPECT_NEAR(scene.meter->AnimationShow(0.5f).Duration(), 0.5f, 1e-6f);

    // No time is run after this, so a meter already marked as shown must come back opaque at once,
    // without a second fade.
    scene.s.Reshow();  // the next level
    EXPECT_TRUE(scene.meter->Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    scene.meter->AnimationHide(0.5f);
    scene.s.Run(0.6f);
    EXPECT_FALSE(scene.meter->Shown());
    EXPECT_NEAR(scene.meter->Transform().LocalScale().x, 0.0f, 1e-4f);
}

TEST(ExtraMeterTest, WithoutAutoShowTheMeterStartsHiddenEvenOnceSeen) {
    // The record says the meter has been seen, yet it stays hidden when _autoShow is off. Its
    // number is still filled in, ready for a later show.
    MeterScene scene(40, 100, true, false);
    EXPECT_FALSE(scene.meter->Shown());
    EXPECT_FLOAT_EQ(scene.meter->Transform().LocalScale().x, 0.0f);
    EXPECT_EQ(scene.Number(), "40");
}

TEST(ExtraMeterTest, TheWarningPunchesTheMeterWithAWaveOfTheTopBackground) {
    MeterScene scene(10, 100);
    scene.meter->AnimationWarning(0.5f);
    scene.s.Frame();
    // The wave is found under the meter only while it plays, so it has to be looked up after one
    // frame and before the 0.5 s are over.
    auto waves =
            scene.meter->Object()
                    .GetComponentsInChildren<Tindrel::Animations::SimpleWaveComponent<Lantrove::Theme::PaletteWave>>();
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->Object().GetComponent<Lantrove::Theme::ImageSetColorFromPaletteComponent>()->ColorType(),
              Lantrove::Theme::ColorPaletteType::TopBackground);
    // The punch goes inward first: after a single frame the scale is already below 1.
    EXPECT_LT(scene.meter->Transform().LocalScale().x, 1.0f);
    scene.s.Run(0.6f);
    EXPECT_FLOAT_EQ(scene.meter->Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(scene.meter->Object()
                      .GetComponentsInChildren<Tindrel::Animations::SimpleWaveComponent<Lantrove::Theme::PaletteWave>>()
                      .size(),
              0u);  // back in the pool
    EXPECT_EQ(scene.meter->Value(), 10);
}

}  // namespace

namespace {

TEST(ExtraMeterTest, TheLetterFlightsShowTheMeterAndAddOneUnitPerLetter) {
    MeterScene scene(7, 100, false);
    // Called through the interface, so this covers what the letter flights see of the meter rather
    // than the meter's own methods.
    Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner::IExtraLettersTarget& target =
            *scene.meter;
    const auto at = target.LettersTargetPosition();
    EXPECT_NEAR(at.x, scene.meter->Transform().Position().x, 1e-4f);
    EXPECT_NEAR(at.y, scene.meter->Transform().Position().y, 1e-4f);
    target.AnimationShowForLetters(0.3f);
    for (int letter = 0; letter < 3; ++letter) {
        // All three start at once, while the meter is still appearing. Each must count on its own,
        // 7 + 3 = 10, and none may overwrite another's progress.
        target.AnimationAddForLetters(1, 0.2f);
    }
    scene.s.Run(0.5f);
    EXPECT_TRUE(scene.meter->Shown());
    EXPECT_EQ(scene.meter->Value(), 10);
    EXPECT_EQ(scene.Number(), "10");
    EXPECT_EQ(scene.s.Player().Extra().CurrentValue(), 10);
}

}  // namespace
