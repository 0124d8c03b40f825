// The daily completion dialog in the real game scene, headless, on a fixed date: the last day of
// a month turns the month badge into the month's award and leaves nothing to play; a past day
// steps the badge, moves the calendar on to the last playable day, which the play button then
// offers, and brings no video bonus; today's puzzle does.
#include "game/core/GameConfigAsset.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/daily/BadgeContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/DailyCompleteLevelDialogController.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/core/DateTime.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {
namespace {

using DialogsTest::GameScene;
using Screens::Game::GameMode;
using Theme::ColorPaletteType;

const std::string Root = "Canvas/Dialogs/DailyCompleteLevel";
const std::string Content = Root + "/Content";

struct DailyScene : GameScene {
    explicit DailyScene(const std::string& calendar)
            : GameScene(std::map<std::string, std::string>{{"calendar_progress", calendar}}) {
        root->Clock().Set(Platform::Core::DateTime(2020, 2, 29, 12, 0, 0));
        Frames(2);
    }
    DailyCompleteLevelDialogController& Dialog() { return Get<DailyCompleteLevelDialogController>(Root); }
    BadgeContainerDailyCompleteLevelComponent& Badge() {
        return Get<BadgeContainerDailyCompleteLevelComponent>(Content + "/Badge");
    }
    IconCompleteLevelComponent& Icon() { return Get<IconCompleteLevelComponent>(Content + "/Badge/IconArea/Icon"); }
    float Fill() { return Get<ProgressbarCompleteLevelComponent>(Content + "/Badge/Bar").Fill(); }
    void Open(std::int32_t month, std::int32_t day) {
        Opener().OpenCompleteLevel(nullptr, GameMode::Calendar, month, day, false);
        Frames(2);
    }
};

TEST(DailyCompleteLevelDialogTest, TheLastDayOfAMonthTurnsTheBadgeIntoTheMonthsAward) {
    // February 2020 (global month 13) complete: the record already holds the day just played.
    DailyScene s(R"({"13":{"complete":1}})");
    s.Open(13, 29);
    ASSERT_TRUE(s.Dialog().Shown());
    EXPECT_FALSE(s.Dialog().SimpleDialog());
    EXPECT_EQ(s.Badge().Max(), 29);
    EXPECT_NEAR(s.Fill(), 28 / 29.0f, 1e-4f);
    const std::string hidden = "art/" + s.Env().GameConfig()->GetMonthAwards().hiddenMonth + ".svg";
    EXPECT_EQ(s.Icon().Sprite(), hidden);
    // Today's puzzle: the bonus is due, but with no video loaded nothing shows.
    EXPECT_TRUE(s.Dialog().OffersVideoBonus());
    s.Seconds(7);
    EXPECT_FALSE(s.Get<VideoBonusCompleteLevelComponent>(Content + "/VideoBonus").Shown());
    EXPECT_TRUE(s.Badge().MonthCompleted());
    const std::string award = "art/" + *s.Env().GameConfig()->GetMonthAwards().GetMonthAward(13) + ".svg";
    EXPECT_EQ(s.Icon().Sprite(), award);
    EXPECT_EQ(s.Icon().Color(), ColorPaletteType::White);
    // Nothing left to play in the month: Home only.
    EXPECT_FALSE(s.Active(Content + "/Buttons/Play"));
    EXPECT_TRUE(s.Active(Content + "/Buttons/Home"));
    ASSERT_EQ(s.ads->interstitialPlaces.size(), 2u);
    EXPECT_EQ(s.ads->interstitialPlaces[0],
              static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartAfterCompleteDailyLevel));
    EXPECT_EQ(s.ads->interstitialPlaces[1],
              static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartInnerCompleteDailyLevelDialog));
}

TEST(DailyCompleteLevelDialogTest, APastDayStepsTheBadgeAndOffersTheLastPlayableDayWithoutABonus) {
    DailyScene s(R"({"13":{"1":100}})");
    s.ads->loaded = true;
    s.Open(13, 1);
    EXPECT_EQ(s.Dialog().Calendar()->SelectedDay(), 1);
    EXPECT_NEAR(s.Fill(), 0.0f, 1e-4f);
    EXPECT_FALSE(s.Dialog().OffersVideoBonus());
    s.Seconds(7);
    EXPECT_NEAR(s.Fill(), 1 / 29.0f, 1e-4f);
    EXPECT_FALSE(s.Badge().MonthCompleted());
    EXPECT_EQ(s.Icon().Color(), s.Icon()._simpleColor);
    EXPECT_EQ(s.Dialog().Calendar()->SelectedDay(), 29) << "moved on to today, the last playable day";
    ASSERT_TRUE(s.Active(Content + "/Buttons/Play"));
    auto& play = s.Get<OpenGameScreenByClickComponent>(Content + "/Buttons/Play");
    EXPECT_EQ(play.Mode(), GameMode::Calendar);
    EXPECT_EQ(play.Param1(), 13);
    EXPECT_EQ(play.Param2(), 29);
}

TEST(DailyCompleteLevelDialogTest, TodaysPuzzleOffersTheVideoBonusForTheCalendar) {
    DailyScene s(R"({"13":{"29":100}})");
    s.ads->loaded = true;
    s.ads->pays = true;
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.Open(13, 29);
    EXPECT_TRUE(s.Dialog().OffersVideoBonus());
    s.Seconds(7);
    s.Tap(Content + "/VideoBonus/Button");
    s.Seconds(3);
    ASSERT_EQ(s.ads->rewardedPlaces.size(), 1u);
    EXPECT_EQ(s.ads->rewardedPlaces[0], "calendar_level_complete_bonus_button");
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints + 2);
    // Home leaves for the level list.
    s.Tap(Content + "/Buttons/Home");
    s.Seconds(1.5f);
    EXPECT_FALSE(s.Active(Root));
    EXPECT_TRUE(s.Active("Canvas/Screens/SelectLevel"));
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
