// Extra words' letters flying from the preview into the real extra-word meter: overlapping
// flights each add every one of their letters exactly once, the meter shows itself for the
// first extra word, and the value reaches the extra record.
#include <gtest/gtest.h>

#include <string>

#include "game/screen/ControlsSceneSupport.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {
namespace {

using Platform::Engine::GameObject;

struct FlightScene {
    ControlsTest::ControlsScene s;
    Preview::PreviewWordComponent* preview = nullptr;
    TempLettersSpawner::TempLettersSpawnerDialPanelComponent* spawner = nullptr;
    Extra::ExtraBadgeContainerComponent* meter = nullptr;

    FlightScene(int current, bool shown)
            : s({{"extra",
                  R"({"current":)" + std::to_string(current) + R"(,"max":100,"shown":)" + (shown ? "1" : "0") + "}"}}) {
        s.Build([&](GameObject& screen) {
            GameObject& row = screen.AddChild("PreviewRow");
            row.Transform().SetSizeDelta({900, 130});
            row.Transform().SetAnchoredPosition({0, -200});
            preview = &BuildPreviewWord(row);
            GameObject& tokens = screen.AddChild("Tokens");
            tokens.Transform().Stretch();
            meter = &BuildExtraMeter(screen, tokens);
            meter->Transform().SetAnchoredPosition({-380, -700});
            GameObject& overlay = screen.AddChild("Overlay");
            overlay.Transform().Stretch();
            spawner = &BuildTempLettersSpawner(overlay);
        });
        s.ConnectSignals();
        s.Reshow();
        s.Frame();
    }
    void Spell(const std::u16string& word) {
        preview->ChangeWord(word);
        preview->AnimationExtra(*spawner, *meter);
    }
};

TEST(ExtraFlightsToMeter, OverlappingFlightsAddEveryLetterExactlyOnce) {
    FlightScene f(80, true);
    ASSERT_EQ(f.meter->Value(), 80);
    f.Spell(u"HOUSE");
    f.s.Run(0.4f);
    f.Spell(u"ROSE");
    f.s.Run(0.4f);
    f.Spell(u"SUN");
    EXPECT_EQ(f.spawner->Containers().size(), 3u);
    // The first word's letters are still on their way while the later ones start.
    f.s.Run(1.0f);
    EXPECT_GT(f.meter->Value(), 80);
    EXPECT_LT(f.meter->Value(), 92);
    f.s.Run(3.0f);
    EXPECT_EQ(f.meter->Value(), 92);
    EXPECT_NEAR(f.meter->DirtyValue(), 92.0f, 1e-3f);
    EXPECT_EQ(f.s.Player().Extra().CurrentValue(), 92);
    EXPECT_TRUE(f.spawner->Containers().empty());
}

TEST(ExtraFlightsToMeter, TheFirstExtraWordShowsTheMeter) {
    FlightScene f(0, false);
    auto* group = f.meter->Object().GetComponent<Platform::Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(f.meter->Shown());
    EXPECT_EQ(group->Alpha(), 0.0f);
    f.Spell(u"TEA");
    // The meter fades in before the first letter arrives: 0.05 x 3 + 0.5 s into the flight.
    f.s.Run(0.6f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    f.s.Run(0.2f);
    EXPECT_GT(group->Alpha(), 0.5f);
    EXPECT_TRUE(f.meter->Shown());
    f.s.Run(2.0f);
    EXPECT_EQ(f.meter->Value(), 3);
    EXPECT_TRUE(f.s.Player().Extra().Shown());
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
