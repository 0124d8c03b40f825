// The select-level screen in the real game scene, headless: pack cards for stored progress,
// taps on cards, the scroll to the current pack, the tabs, the daily calendar on fixed dates,
// its arrows, keyboard, play button and the refresh after a merge from another device.
#include "framework/environment/Signals.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/GameRootSupport.hpp"
#include "game/GameTestSupport.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/level/GameController.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/select/DailyTeaserInnerTabElementComponent.hpp"
#include "game/select/SelectLevelScreenLayout.hpp"
#include "game/select/TabElementsSelectLevel.hpp"
#include "game/select/calendar/CalendarComponent.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/select/calendar/DayElementCalendarComponent.hpp"
#include "game/select/calendar/MonthTextCalendarComponents.hpp"
#include "game/select/calendar/PlayButtonComponent.hpp"
#include "game/select/calendar/ProgressbarDayElementCalendarComponent.hpp"
#include "game/select/calendar/SmartPlayButtonCalendarComponent.hpp"
#include "game/select/calendar/StarDayElementCalendarComponent.hpp"
#include "game/select/packs/ItemPackComponent.hpp"
#include "game/select/packs/ItemsPackListComponent.hpp"
#include "game/select/packs/ItemsPackListWithFoldLayout.hpp"
#include "game/select/calendar/DebugResetCalendarProgressComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/engine/Text.hpp"
#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Lantrove::GameSystem::Screens::SelectLevel {
namespace {

using namespace Platform::Engine;
namespace Cal = Screens::Calendar;
using Records = std::vector<std::pair<std::string, std::string>>;

const char* const PacksPath = "Canvas/Screens/SelectLevel/Packs/Content/Scroll/Viewport/Content";
const char* const DailyPath = "Canvas/Screens/SelectLevel/Daily/Content";

// Runs the whole game without a window. There is no SetUp: a test calls Start itself with the
// records it needs, then looks objects up by scene path, feeds input through the application's
// queue and steps frames so that it takes effect. References from Find, Card, Day and the like
// belong to the current run and are dead after the next Start.
struct SelectLevelScene : ::testing::Test {
    // Made afresh by each Start (a table of cases starts the game once per case).
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<Platform::Store::PreferencesStore> store;
    std::unique_ptr<Application> application;
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<App::GameRoot> root;
    Application& app() { return *application; }

    // Stores `records` (key -> JSON text) as an earlier run left them, sets the clock and runs
    // the game until the select-level screen is shown.
    void Start(const Records& records, Platform::Core::DateTime now = Platform::Core::DateTime(2020, 2, 10, 12, 0, 0)) {
        // Lets a table test call Start once per case: the previous game is taken down completely
        // before new objects are made. On the first call there is nothing to take down, which
        // TearDown tolerates.
        TearDown();
        dir = std::make_unique<TempDir>();
        store = std::make_unique<Platform::Store::PreferencesStore>("");
        application = std::make_unique<Application>(540, 960);
        dir->Write("remote_config.json", R"({"group": "b"})");
        // Written before the records, so a record with the key "lang" replaces it; the tab name
        // test relies on this.
        store->SetString("lang", "en");
        for (const auto& [key, value] : records) {
            store->SetString(key, value);
        }
        auto settings = GameTest::CachedRootSettings(dir->Path(), assets);
        root = std::make_unique<App::GameRoot>(app(), *store, settings);
        // Set before Start, so whatever reads the date while the game loads already sees the fixed
        // day.
        root->Clock().Set(now);
        root->Start();
        for (int i = 0; i < 600 && app().ActiveScene().Name() != App::GameSceneName; ++i) {
            Frames(1);
        }
        ASSERT_EQ(app().ActiveScene().Name(), App::GameSceneName);
        Frames(40);
    }
    // Takes things down in order of dependence: scene objects while the root still lives, then the
    // root, which holds on to the application, the store and the assets, then those. It runs both
    // from Start and from googletest at the end of a test, so each step has to cope with empty
    // pointers.
    void TearDown() override {
        _counters.clear();
        if (application != nullptr) {
            application->ActiveScene().DestroyAll();
        }
        root.reset();
        assets.reset();
        application.reset();
        store.reset();
        dir.reset();
    }
    // Simulated time, independent of the machine's speed: 60 frames are one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app().Step(1.0 / 60.0);
        }
    }
    GameObject& Find(const std::string& path) {
        GameObject* o = app().ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    Data::Player::PlayerData& Player() {
        return Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->Player();
    }
    // The Pack object is the card's place in the list, and its child Item carries the card
    // component and the parts the tests look at.
    ItemPackComponent& Card(int packId) {
        return *Find(std::string(PacksPath) + "/Pack" + std::to_string(packId) + "/Item")
                        .GetComponent<ItemPackComponent>();
    }
    std::string Text(const std::string& path) { return Find(path).GetComponent<Platform::Engine::Text>()->GetText(); }
    // Goes through the real input path: the object's centre is turned into window pixels, and
    // press and release are queued there. They get a frame each, so the game sees a button held
    // and then let go. Whatever lies on top at that point receives the tap, and an object scrolled
    // out of view is not reached.
    void Tap(const std::string& path) {
        const Rect r = Find(path).Transform().WorldBounds();
        const Vector2 at = app().MainCamera().WorldToScreen(r.Center());
        app().QueuePointerDown(at);
        Frames(1);
        app().QueuePointerUp(at);
        Frames(1);
    }
    void OpenDaily() {
        Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
        Frames(5);
    }
    // Reached through the cell of day 1 because every month has one. Changes made through this
    // reference show in the whole tab, which the tests use to page months and choose days
    // directly.
    Cal::CalendarData& Calendar() {
        return *Find(std::string(DailyPath) + "/Grid/Calendar/Grid")
                        .GetComponent<Cal::CalendarComponent>()
                        ->Cell(1)
                        ->Data();
    }
    Cal::DayElementCalendarComponent& Day(int day) {
        return *Find(std::string(DailyPath) + "/Grid/Calendar/Grid/Day" + std::to_string(day))
                        .GetComponent<Cal::DayElementCalendarComponent>();
    }
    Cal::SmartPlayButtonCalendarComponent& PlayArea() {
        return *Find(std::string(DailyPath) + "/PlayArea").GetComponent<Cal::SmartPlayButtonCalendarComponent>();
    }
    Screens::Game::GameController& GameScreen() {
        return *Find("Canvas/Screens/Game").GetComponent<Screens::Game::GameController>();
    }
    // Compares addresses, so it turns true when the controller of the game screen itself is the
    // current screen, not merely when its object exists.
    bool OnGameScreen() {
        auto* screens = Find("Canvas/Screens").GetComponent<Tindrel::GameSystem::ScreensController>();
        return screens->CurrentScreen() == &GameScreen();
    }
    // Counts the calendar's signals from now on.
    int* CountCalendarSignals() {
        // Shared by two owners: the fixture's list keeps the returned raw pointer valid for the
        // test, and the lambda keeps the number alive for as long as the bus may still call it.
        // Growing the list moves the shared pointers but not the numbers, so pointers handed out
        // earlier stay valid.
        auto counter = std::make_shared<int>(0);
        _counters.push_back(counter);
        auto* bus = Find(std::string(DailyPath) + "/PlayArea")
                            .GetComponent<Cal::SmartPlayButtonCalendarComponent>()
                            ->LocalBus();
        // The counter's own address serves as the subscriber key, so several counters in one test
        // do not share a key.
        bus->Subscribe<Tindrel::GameSystem::CalendarDataChangedSignal>({counter.get(), 1}, [counter] { ++*counter; });
        return counter.get();
    }
    std::vector<std::shared_ptr<int>> _counters;
};

// Packs 0..19 ordinary (40 levels) and the endless pack 20 (40 a loop), as shipped.
std::string PacksFinishedUpTo(int lastOpened, int levelInLast) {
    // Builds the stored text: PacksFinishedUpTo(2, 7) gives {"0":40,"1":40,"2":7}. The entry for
    // the last opened pack always follows the loop, so the commas come out right even when
    // lastOpened is 0.
    std::string json = "{";
    for (int id = 0; id < lastOpened; ++id) {
        json += "\"" + std::to_string(id) + "\":40,";
    }
    return json + "\"" + std::to_string(lastOpened) + "\":" + std::to_string(levelInLast) + "}";
}

TEST_F(SelectLevelScene, CardsShowEachPacksStateProgressAndLoop) {
    struct Case {
        const char* name;
        std::string packsProgress;
        int packId;
        std::string state;
        std::string progress;
        float alpha;       // the card's opacity factor
        float scale;       // and scale factor
        float barEnd;      // the progress bar's right anchor
        std::string loop;  // the endless pack's rounds completed, "" where hidden (the first round)
    };
    // The endless pack keeps counting past its 40 levels: 57 is one full round and 17 more, 85 is
    // two rounds and 5. The state text keeps the raw count while the label and the bar show the
    // remainder. A finished pack reads 40/40 but names level 0, the level a replay starts from.
    const std::vector<Case> cases = {
            {"fresh install, pack 0", "", 0, "pack 0 play level 0", "0/40", 1, 1, 0, ""},
            {"fresh install, pack 1", "", 1, "pack 1 locked", "0/40", 0.5f, 0.95f, 0, ""},
            {"fresh install, last pack", "", 20, "pack 20 locked", "0/40", 0.5f, 0.95f, 0, ""},
            {"finished pack", PacksFinishedUpTo(1, 3), 0, "pack 0 done level 0", "40/40", 1, 1, 1, ""},
            {"pack in progress", PacksFinishedUpTo(1, 17), 1, "pack 1 play level 17", "17/40", 1, 1, 17.0f / 40, ""},
            {"endless pack, 57 done", PacksFinishedUpTo(20, 57), 20, "pack 20 play level 57", "17/40", 1, 1, 17.0f / 40,
             "Rounds done: 1"},
            {"endless pack, 85 done", PacksFinishedUpTo(20, 85), 20, "pack 20 play level 85", "5/40", 1, 1, 5.0f / 40,
             "Rounds done: 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records records;
        if (!c.packsProgress.empty()) {
            records.emplace_back("packs_progress", c.packsProgress);
        }
        Start(records);
        ItemPackComponent& card = Card(c.packId);
        EXPECT_EQ(card.AutomationState(), c.state);
        const std::string item = std::string(PacksPath) + "/Pack" + std::to_string(c.packId) + "/Item";
        EXPECT_EQ(Text(item + "/Progress"), c.progress);
        EXPECT_FLOAT_EQ(card.MultAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(card.MultScale(), c.scale);
        // The bar is filled by moving the right anchor of its fill: 17 of 40 puts it at 0.425 of
        // the bar's width.
        EXPECT_NEAR(Find(item + "/Bar/Fill").Transform().AnchorMax().x, c.barEnd, 1e-4f);
        if (c.packId == 20) {
            auto* loop = Find(item + "/Loop").GetComponent<Platform::Engine::Text>();
            // The label is hidden by switching off its Text component, so text left in a disabled
            // one counts as nothing shown.
            EXPECT_EQ(loop->Enabled() ? loop->GetText() : "", c.loop);
            // The rounds and the letter count share their row without overlapping.
            const Rect letters = Find(item + "/Letters").Transform().WorldBounds();
            const Rect rounds = Find(item + "/Loop").Transform().WorldBounds();
            EXPECT_LE(letters.Max().x, rounds.x);
        }
        // Exactly one of the three state marks.
        const bool locked = c.state.find("locked") != std::string::npos;
        const bool done = c.state.find("done") != std::string::npos;
        EXPECT_EQ(Find(item + "/Buttons/Lock").ActiveSelf(), locked);
        EXPECT_EQ(Find(item + "/Buttons/Done").ActiveSelf(), done);
        // Play is the mark left over when a card is neither locked nor done, so for any state
        // exactly one of the three comparisons expects an active object.
        EXPECT_EQ(Find(item + "/Buttons/Play").ActiveSelf(), !locked && !done);
    }
}

TEST_F(SelectLevelScene, ALockedCardIsDimmedAndTakesNoTap) {
    Start({});
    // Pack 1 is just below pack 0, inside the viewport.
    auto* group = Card(1).Object().GetComponent<CanvasGroup>();
    // The factors from the table test above have to arrive on the group and the transform that are
    // actually drawn.
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(Card(1).Object().Transform().LocalScale().x, 0.95f, 1e-3f);
    // A full second is waited so that a switch, had the tap started one, would be over. The same
    // kind of tap on pack 0 then does open a game, which shows that the first was refused because
    // of the lock and not lost on the way.
    Tap(std::string(PacksPath) + "/Pack1/Item/Image");
    Frames(60);
    EXPECT_FALSE(OnGameScreen());
    Tap(std::string(PacksPath) + "/Pack0/Item/Image");
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(GameScreen().Mode(), Screens::Game::GameMode::Pack);
    EXPECT_EQ(GameScreen().Param1(), 0);
    EXPECT_EQ(GameScreen().Param2(), 0);
}

TEST_F(SelectLevelScene, AFinishedPackIsReplayedFromItsFirstLevelAfterItsCountIsSetBack) {
    // Pack 0 is stored with 40 levels done and pack 1 with 3.
    Start({{"packs_progress", PacksFinishedUpTo(1, 3)}});
    Tap(std::string(PacksPath) + "/Pack0/Item/Image");
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(GameScreen().Param1(), 0);
    EXPECT_EQ(GameScreen().Param2(), 0);
    auto& packs = Player().PacksProgress();
    // The replay sets the count from 40 to 0, yet the pack must not lock the ones behind it.
    // Whether a pack has been finished therefore cannot be read from its current level alone.
    EXPECT_EQ(packs.GetCurrentLevel(0), 0);
    EXPECT_EQ(packs.CountOpenedPacks(), 2);  // still finished: pack 1 stays the current one
    EXPECT_EQ(packs.GetCurrentLevel(1), 3);
}

TEST_F(SelectLevelScene, ATapOnAFinishedPackWhileAScreenSwitchRunsLeavesItsCountAlone) {
    Start({{"packs_progress", PacksFinishedUpTo(1, 3)}});
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    // Starts a switch to pack 1, level 3. Three frames later it must still be running; the
    // assertion below guards that, since with a finished switch the rest would test an ordinary
    // tap.
    opener->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 1, 3);
    Frames(3);
    ASSERT_TRUE(opener->Switching());
    // The card's tap arrives during the switch (a key press, or a tap queued the same frame).
    auto* open = Find(std::string(PacksPath) + "/Pack0/Item").GetComponent<OpenGameScreenByClickComponent>();
    // Called directly, past the pointer input. The component has to find out that the opener is
    // busy before it sets the count back; otherwise pack 0 would drop from 40 to 0 although its
    // game never opens.
    open->OpenScreen({0.5f, 0.5f});
    EXPECT_EQ(Player().PacksProgress().GetCurrentLevel(0), 40);
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    // The second request is dropped, not queued: a second later the game shown is still the one
    // from the first.
    EXPECT_EQ(GameScreen().Param1(), 1);  // the switch asked for first
    EXPECT_EQ(GameScreen().Param2(), 3);
    EXPECT_EQ(Player().PacksProgress().GetCurrentLevel(0), 40);
}

// The centre of card `packId` as a share of the viewport's height from its top edge.
float CentreInViewport(SelectLevelScene& t, int packId) {
    // World y grows upwards, so the viewport's top edge is y + height. With a viewport from 0 to
    // 900 and a card centred at 600, (900 - 600) / 900 gives a third; 0 is the top edge and 1 the
    // bottom one.
    const Rect card = t.Find(std::string(PacksPath) + "/Pack" + std::to_string(packId)).Transform().WorldBounds();
    const Rect view = t.Find("Canvas/Screens/SelectLevel/Packs/Content/Scroll/Viewport").Transform().WorldBounds();
    return (view.y + view.height - card.Center().y) / view.height;
}

TEST_F(SelectLevelScene, TheListScrollsToTheCurrentPackAlsoAfterAMergeOpensNewPacks) {
    Start({{"packs_progress", PacksFinishedUpTo(8, 5)}});
    // The list comes to rest with the current pack's centre a third of the way down, leaving the
    // larger part of the view to the packs after it.
    EXPECT_NEAR(CentreInViewport(*this, 8), 1.0f / 3.0f, 0.01f);
    // A card far above is outside the viewport: fully faded.
    EXPECT_NEAR(Card(0).Object().GetComponent<CanvasGroup>()->Alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(Card(8).Object().GetComponent<CanvasGroup>()->Alpha(), 1.0f, 1e-3f);

    // The address is kept to show that the merge refreshes the existing cards in place. Cards
    // built anew would leave everything that holds a card with a dead pointer.
    const ItemPackComponent* before = &Card(14);
    // The short form names just the furthest pack and its level. The packs before it count as
    // finished, so pack 8 goes from level 5 to done, and the list has to scroll on to pack 14.
    auto shortData = Platform::Json::Parse(R"({"packs":{"pack_id":14,"level":2}})", "test");
    Player().RestoreFromShortData(shortData);
    Frames(3);
    EXPECT_EQ(&Card(14), before);  // the same cards
    EXPECT_EQ(Card(14).AutomationState(), "pack 14 play level 2");
    EXPECT_EQ(Card(8).AutomationState(), "pack 8 done level 0");
    EXPECT_NEAR(CentreInViewport(*this, 14), 1.0f / 3.0f, 0.01f);
}

TEST_F(SelectLevelScene, WheelAndDragScrollThePackList) {
    Start({{"packs_progress", PacksFinishedUpTo(8, 5)}});
    auto* scroll = Find("Canvas/Screens/SelectLevel/Packs/Content/Scroll").GetComponent<ScrollRect>();
    // The normalized position is 1 at the top of the list and falls towards 0 at the end, so
    // scrolling to later packs makes it smaller.
    const float start = scroll->VerticalNormalizedPosition();
    const Vector2 middle = app().MainCamera().WorldToScreen(
            Find("Canvas/Screens/SelectLevel/Packs/Content/Scroll/Viewport").Transform().WorldBounds().Center());
    app().QueueScroll(middle, {0, -3});
    Frames(2);
    const float afterWheel = scroll->VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, start);  // wheel down: towards the later packs
    // A drag upwards moves the content up too, and a card pressed on the way is not tapped.
    app().QueuePointerDown(middle);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Window y grows downwards, so subtracting moves the pointer up: ten moves of 30 pixels,
        // one a frame, 300 in all. Spread over frames, the movement is seen as a drag and not as a
        // jump between press and release.
        app().QueuePointerMove({middle.x, middle.y - 30.0f * static_cast<float>(i)});
        Frames(1);
    }
    app().QueuePointerUp({middle.x, middle.y - 300});
    Frames(30);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), afterWheel);
    // The press landed in the middle of the list. Had the release counted as a tap, a game could
    // have opened in the 30 frames since.
    EXPECT_FALSE(OnGameScreen());
}

// The two tab names stand side by side at one size, the one the longer name fits at, in every
// language, and neither runs out of its pill.
TEST_F(SelectLevelScene, BothTabNamesAreDrawnAtOneSizeThatFitsTheLongerOne) {
    for (const char* lang : {"en", "de", "ru", "pl", "fr", "it", "es", "pt"}) {
        SCOPED_TRACE(lang);
        // This record is stored after the fixture's own "en" and so decides the language.
        Start({{"lang", lang}});
        const std::string headers = "Canvas/Screens/SelectLevel/Tabs/Headers/";
        auto* packs = Find(headers + "PacksTab/Label").GetComponent<Platform::Engine::Text>();
        auto* daily = Find(headers + "DailyTab/Label").GetComponent<Platform::Engine::Text>();
        EXPECT_FLOAT_EQ(packs->EffectiveFontSize(), daily->EffectiveFontSize());
        // Equal sizes alone could still be too large for the longer name, so each text is also
        // measured against its own label's width, with half a unit for rounding.
        for (auto* label : {packs, daily}) {
            EXPECT_LE(label->TextSize().x, label->Object().Transform().Size().x + 0.5f) << label->GetText();
        }
    }
}

TEST_F(SelectLevelScene, TheTabIndexIsClampedAndAnUnchangedIndexFiresNothing) {
    Start({});
    auto* tabs = Find("Canvas/Screens/SelectLevel").GetComponent<TabsSelectLevelComponent>();
    int fired = 0;
    tabs->LocalBus()->Subscribe<Tindrel::GameSystem::TabsSelectLevelDataChangedSignal>({&fired, 1},
                                                                                       [&fired] { ++fired; });
    struct Step {
        int set;
        int selected;
        int signals;
    };
    // Traced from tab 0: 3 is clamped to 1 and fires, 1 changes nothing, -5 is clamped to 0 and
    // fires a second time, 0 changes nothing. The signal count is a running total, hence 1, 1, 2,
    // 2.
    for (const Step& s : {Step{3, 1, 1}, Step{1, 1, 1}, Step{-5, 0, 2}, Step{0, 0, 2}}) {
        tabs->Switch(s.set);
        EXPECT_EQ(tabs->Selected(), s.selected) << s.set;
        EXPECT_EQ(fired, s.signals) << s.set;
        // The two contents and the pack tab's play button follow the selected index, not the
        // number asked for.
        EXPECT_EQ(Find(DailyPath).ActiveSelf(), s.selected == 1);
        EXPECT_EQ(Find("Canvas/Screens/SelectLevel/Packs/Content").ActiveSelf(), s.selected == 0);
        EXPECT_EQ(Find("Canvas/Screens/SelectLevel/Play").ActiveSelf(), s.selected == 0);
    }
    // The handler writes to a local variable, while the scene lives on until TearDown. Without
    // this, a later signal would write to a variable that is gone.
    tabs->LocalBus()->Unsubscribe<Tindrel::GameSystem::TabsSelectLevelDataChangedSignal>({&fired, 1});
}

// The inside of a month's record, without braces: DaysDone(1, 3) gives "1":100,"2":100,"3":100.
// The caller wraps it in the month. A range with from above to gives an empty string.
std::string DaysDone(int from, int to, int progress = 100) {
    std::string json;
    for (int d = from; d <= to; ++d) {
        json += (json.empty() ? "" : ",") + ("\"" + std::to_string(d) + "\":" + std::to_string(progress));
    }
    return json;
}

TEST_F(SelectLevelScene, OnTenFebruary2020WithNineDaysDoneTheTabOpensOnDayTenForANewGame) {
    Start({{"calendar_progress", "{\"13\":{" + DaysDone(1, 9) + "}}"}});
    OpenDaily();
    Cal::CalendarData& calendar = Calendar();
    // Months are counted through from January 2019 as 0, so October 2019 is 9 and February 2020 is
    // 12 + 1 = 13. The same number appears in the stored records and in the keys of saved games.
    EXPECT_EQ(calendar.GlobalMonth(), 13);
    // The tab chooses the latest day that may be played and is not done yet: with days 1 to 9 done
    // on the tenth, that is today.
    EXPECT_EQ(calendar.SelectedDay(), 10);
    EXPECT_EQ(Find(std::string(DailyPath) + "/Header/Title/Month").GetComponent<Localization::LocaleText>()->Key(),
              "MONTH[1]");
    EXPECT_EQ(Text(std::string(DailyPath) + "/Header/Title/Year"), "2020");
    // 29 days, since 2020 is a leap year; days still in the future count in the total.
    EXPECT_EQ(Text(std::string(DailyPath) + "/MonthProgress/Count"), "9/29");
    EXPECT_EQ(Day(9).AutomationState(), "day 9 completed");
    EXPECT_EQ(Day(10).AutomationState(), "day 10 selected");
    EXPECT_EQ(Day(11).AutomationState(), "day 11 future");
    Cal::PlayButtonComponent* shown = PlayArea().ShownButton();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Object().Name(), "New");
    EXPECT_FALSE(Find(std::string(DailyPath) + "/PlayArea/Continue").ActiveSelf());
    EXPECT_FALSE(Find(std::string(DailyPath) + "/PlayArea/Complete").ActiveSelf());
    // The button carries the mode, month and day it will open. The tap further down checks that
    // the game screen receives the same three values.
    EXPECT_EQ(shown->Button()->Mode(), Screens::Game::GameMode::Calendar);
    EXPECT_EQ(shown->Button()->Param1(), 13);
    EXPECT_EQ(shown->Button()->Param2(), 10);
    EXPECT_TRUE(Find(std::string(DailyPath) + "/PlayArea/New/Border").ActiveSelf());  // the current month

    Tap(std::string(DailyPath) + "/PlayArea/New/Image");
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(GameScreen().Mode(), Screens::Game::GameMode::Calendar);
    EXPECT_EQ(GameScreen().Param1(), 13);
    EXPECT_EQ(GameScreen().Param2(), 10);
}

TEST_F(SelectLevelScene, WithEveryDayUpToTodayDoneThePlayAreaShowsCompleteAndNothingCanBeSelected) {
    Start({{"calendar_progress", "{\"13\":{" + DaysDone(1, 10) + "}}"}});
    OpenDaily();
    Cal::CalendarData& calendar = Calendar();
    // 0 stands for no day at all, as real days start at 1. With all ten days up to today done
    // there is nothing left to choose.
    EXPECT_EQ(calendar.LastSelectableDay(), 0);
    EXPECT_EQ(calendar.SelectedDay(), 0);
    EXPECT_TRUE(Find(std::string(DailyPath) + "/PlayArea/Complete").ActiveSelf());
    EXPECT_FALSE(Find(std::string(DailyPath) + "/PlayArea/New").ActiveSelf());
    EXPECT_FALSE(Find(std::string(DailyPath) + "/PlayArea/Continue").ActiveSelf());
    EXPECT_EQ(PlayArea().ShownButton(), nullptr);
    // Subscribed after the tab is open, so signals from opening it are not counted. The taps below
    // must leave the total at 0: a refused choice announces nothing.
    int* signals = CountCalendarSignals();
    for (int day : {5, 10, 11, 29}) {  // completed, completed today, future, future
        Tap(std::string(DailyPath) + "/Grid/Calendar/Grid/Day" + std::to_string(day));
        EXPECT_EQ(calendar.SelectedDay(), 0) << day;
    }
    EXPECT_EQ(*signals, 0);
    EXPECT_FALSE(Find(std::string(DailyPath) + "/Today/Label").ActiveSelf());
}

TEST_F(SelectLevelScene, TheMonthsRunFromOctober2019ToTheCurrentOneWithTheArrowsHiddenAtTheEnds) {
    Start({}, Platform::Core::DateTime(2019, 12, 3, 9, 0, 0));
    OpenDaily();
    Cal::CalendarData& calendar = Calendar();
    const std::string header = std::string(DailyPath) + "/Header";
    // December 2019 is 11, the current month by the clock set above, so there is nothing to page
    // forward to.
    EXPECT_EQ(calendar.GlobalMonth(), 11);
    EXPECT_FALSE(Find(header + "/Next").ActiveSelf());
    EXPECT_TRUE(Find(header + "/Prev").ActiveSelf());
    Tap(header + "/Prev/Image");
    EXPECT_EQ(calendar.GlobalMonth(), 10);
    // In a past month the same rule as for today applies: the latest playable day not done, here
    // the last of November's 30.
    EXPECT_EQ(calendar.SelectedDay(), 30);  // the month's last day, playable and not done
    EXPECT_TRUE(Find(header + "/Next").ActiveSelf());
    Tap(header + "/Prev/Image");
    EXPECT_EQ(calendar.GlobalMonth(), 9);
    EXPECT_FALSE(Find(header + "/Prev").ActiveSelf());
    int* signals = CountCalendarSignals();
    // The limit is kept by the data itself and not just by the hidden arrow: a month before
    // October 2019 leaves both the month and the signal count as they were.
    calendar.SetGlobalMonth(8);
    EXPECT_EQ(calendar.GlobalMonth(), 9);
    EXPECT_EQ(*signals, 0);
    // The keyboard pages too, and stops at the current month.
    for (int i = 0; i < 4; ++i) {
        // Starting from month 9, the first two presses lead to 10 and 11, and the other two meet
        // the current month and do nothing.
        app().GetInput().PressKey(Key::Right);
        Frames(1);
    }
    EXPECT_EQ(calendar.GlobalMonth(), 11);
    app().GetInput().PressKey(Key::Left);
    Frames(1);
    EXPECT_EQ(calendar.GlobalMonth(), 10);
    // Leaving the tab and coming back shows the current month again.
    Tap("Canvas/Screens/SelectLevel/Tabs/Headers/PacksTab/Image");
    OpenDaily();
    // Opening the tab chooses month and day afresh, dropping the November page it was left on; the
    // third is the clock's today.
    EXPECT_EQ(calendar.GlobalMonth(), 11);
    EXPECT_EQ(calendar.SelectedDay(), 3);
}

TEST_F(SelectLevelScene, EnterPlaysTheSelectedDayAndContinueShowsForASavedGame) {
    // The game's key names what it belongs to: f13 is the month and s4 the day. The day's
    // percentage lies in a separate record, where 40 becomes a bar filled to 0.4.
    Start({{"calendar_progress", "{\"13\":{\"4\":40}}"},
           {"level_progress_calendar_f13_s4", R"({"locale":"en","words_list":{"words":[{"selected":true}]}})"}});
    OpenDaily();
    Cal::CalendarData& calendar = Calendar();
    // A day in progress shows its bar; in the future the same progress shows none.
    auto* bar = Day(4).progressbar;
    EXPECT_TRUE(bar->Shown());
    EXPECT_NEAR(bar->Amount(), 0.4f, 1e-5f);
    Tap(std::string(DailyPath) + "/Grid/Calendar/Grid/Day4");
    EXPECT_EQ(calendar.SelectedDay(), 4);
    EXPECT_EQ(Day(4).AutomationState(), "day 4 selected progress 40");
    EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), "Continue");
    // Enter must lead to the same month and day as a tap on the button shown.
    app().GetInput().PressKey(Key::Enter);
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(GameScreen().Param1(), 13);
    EXPECT_EQ(GameScreen().Param2(), 4);
    // The first word was stored as found, so seeing it selected proves that the saved game was
    // restored rather than a new one started.
    EXPECT_TRUE(GameScreen().CurrentGame()->List().Words().front()->IsSelected());
    // Back on the screen the day still continues, its cell showing the saved game's progress.
    Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>()->OpenSelectLevel({0.5f, 0.5f});
    Frames(60);
    // Leaving the game must itself have written the short record about it; the test stored none.
    ASSERT_TRUE(Player().HasInfoLevelProgress(Screens::Game::GameMode::Calendar, 13, 4));
    // Chosen explicitly, so the check does not depend on which day the screen picks when it comes
    // back.
    calendar.SetSelectedDay(4);
    EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), "Continue");
    EXPECT_TRUE(Day(4).progressbar->Shown());
}

// The button says what the level then shows: "continue" only for a saved game whose found
// words or revealed letters come back in the current language. The day's cell agrees: its
// progress bar shows exactly when the button continues.
TEST_F(SelectLevelScene, ContinueIsOfferedOnlyForASavedGameTheFieldShowsInTheCurrentLanguage) {
    struct Case {
        const char* name;
        const char* record;
        const char* button;
        int foundWords;
        int openedLetters;
    };
    // Two things are needed for "Continue": something found or revealed, and a stored locale equal
    // to the current one. A missing locale counts as a different one, so that game starts anew
    // too.
    const Case cases[] = {
            {"a found word", R"({"locale":"en","words_list":{"words":[{"selected":true}]}})", "Continue", 1, 0},
            {"a revealed letter", R"({"locale":"en","words_list":{"words":[{"letters":[{"opened":true}]}]}})",
             "Continue", 0, 1},
            {"nothing found", R"({"locale":"en","extra":{"words":[5]},"words_list":{"words":[{"letters":[null]}]}})",
             "New", 0, 0},
            {"saved in another language", R"({"locale":"de","words_list":{"words":[{"selected":true}]}})", "New", 0, 0},
            {"saved with no language", R"({"words_list":{"words":[{"selected":true}]}})", "New", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other two records claim 20 % in all five cases, so the level record alone makes the
        // difference. A button or bar that trusted the percentage would offer to continue an empty
        // field.
        Start({{"level_progress_calendar_f13_s4", c.record},
               {"info_level_progress_calendar_f13_s4", R"({"progress":20})"},
               {"calendar_progress", R"({"13":{"4":20}})"}});
        OpenDaily();
        Calendar().SetSelectedDay(4);
        ASSERT_NE(PlayArea().ShownButton(), nullptr);
        EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), c.button);
        const bool continues = std::string(c.button) == "Continue";
        EXPECT_EQ(Day(4).progressbar->Shown(), continues);
        EXPECT_EQ(Day(4).AutomationState(), continues ? "day 4 selected progress 20" : "day 4 selected");
        // Opens the chosen day by the play area's own call, so that the field can be compared with
        // what the button promised.
        ASSERT_TRUE(PlayArea().PlaySelected());
        Frames(60);
        ASSERT_TRUE(OnGameScreen());
        int found = 0;
        int opened = 0;
        for (const auto& word : GameScreen().CurrentGame()->List().Words()) {
            found += word->IsSelected() ? 1 : 0;
            for (const auto& letter : word->Letters()) {
                // Letters of found words are left out, so a found word is not counted a second
                // time as revealed letters; the first case expects one word and no letters.
                opened += !word->IsSelected() && letter->IsOpened() ? 1 : 0;
            }
        }
        EXPECT_EQ(found, c.foundWords);
        EXPECT_EQ(opened, c.openedLetters);
    }
}

// A language switch on the select screen turns a saved game of the old language into a new one.
TEST_F(SelectLevelScene, SwitchingTheLanguageOnTheDailyTabTurnsContinueIntoANewGame) {
    Start({{"level_progress_calendar_f13_s4", R"({"locale":"en","words_list":{"words":[{"selected":true}]}})"},
           {"info_level_progress_calendar_f13_s4", R"({"progress":20})"},
           {"calendar_progress", R"({"13":{"4":20}})"}});
    OpenDaily();
    Calendar().SetSelectedDay(4);
    EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), "Continue");
    EXPECT_TRUE(Day(4).progressbar->Shown());
    // The saved game stays in the store and is merely judged against the new language. That is why
    // switching back below brings "Continue" and the bar back without saving anything.
    Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->ChangeLanguage("ru");
    Frames(5);
    EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), "New");
    EXPECT_FALSE(Find(std::string(DailyPath) + "/PlayArea/Continue").ActiveSelf());
    // The cell drops the old language's bar at once, and takes it back with the language.
    EXPECT_FALSE(Day(4).progressbar->Shown());
    Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->ChangeLanguage("en");
    Frames(5);
    EXPECT_EQ(PlayArea().ShownButton()->Object().Name(), "Continue");
    EXPECT_TRUE(Day(4).progressbar->Shown());
}

TEST_F(SelectLevelScene, AFutureDayWithProgressShowsNoBarAndCannotBeSelected) {
    // By the clock today is the tenth, so day 20 lies ahead although it has both a percentage and
    // a saved game. The date outweighs both.
    Start({{"calendar_progress", "{\"13\":{\"20\":40}}"},
           {"level_progress_calendar_f13_s20", R"({"locale":"en","words_list":{"words":[{"selected":true}]}})"}});
    OpenDaily();
    EXPECT_FALSE(Day(20).progressbar->Shown());
    Tap(std::string(DailyPath) + "/Grid/Calendar/Grid/Day20");
    // The refused tap leaves the choice where opening the tab had put it, on today.
    EXPECT_EQ(Calendar().SelectedDay(), 10);
}

TEST_F(SelectLevelScene, AMergeThatCompletesTodayRefreshesTheCellsAndTheBadgeWithoutLeaving) {
    Start({{"calendar_progress", "{\"13\":{" + DaysDone(1, 9) + "}}"}});
    OpenDaily();
    EXPECT_EQ(Day(10).AutomationState(), "day 10 selected");
    EXPECT_TRUE(Find(std::string(DailyPath) + "/Today/Label").ActiveSelf());
    // Days 1..10 done on the other device: bits 0..9 of the first mask.
    Player().RestoreFromShortData(Platform::Json::Parse(R"({"calendar":{"13":[1023,0]}})", "test"));
    // No tab change or reopening in between: cells, star, count and play area have to follow from
    // the merge itself.
    Frames(2);
    EXPECT_EQ(Day(10).AutomationState(), "day 10 completed");
    EXPECT_TRUE(Day(10).star->Object().ActiveSelf());
    // Day 10 was chosen and is now done, and no other playable day is left, so the choice falls
    // back to 0.
    EXPECT_EQ(Calendar().SelectedDay(), 0);
    EXPECT_TRUE(Find(std::string(DailyPath) + "/PlayArea/Complete").ActiveSelf());
    EXPECT_EQ(Text(std::string(DailyPath) + "/MonthProgress/Count"), "10/29");
    EXPECT_FALSE(Find(std::string(DailyPath) + "/Today/Label").ActiveSelf());
}

TEST_F(SelectLevelScene, ACompletedMonthShowsItsAwardAndAFullGrid) {
    // A finished month is stored as a single flag without its days. The count must still read
    // 31/31 and each cell completed, although no day is listed.
    Start({{"calendar_progress", R"({"12":{"complete":1}})"}});
    OpenDaily();
    Calendar().SetGlobalMonth(12);
    EXPECT_EQ(Text(std::string(DailyPath) + "/MonthProgress/Count"), "31/31");
    EXPECT_EQ(Day(31).AutomationState(), "day 31 completed");
    // Global month 12 is January 2020, number 0 within its year, which is the number in the
    // picture's name. February, not finished, shows the hidden picture instead.
    EXPECT_EQ(Find(std::string(DailyPath) + "/Badge/Icon").GetComponent<Image>()->Sprite(), "art/awards/month_0.svg");
    EXPECT_FLOAT_EQ(Find(std::string(DailyPath) + "/Badge/Ring").GetComponent<Image>()->FillAmount(), 0.0f);
    EXPECT_TRUE(Find(std::string(DailyPath) + "/PlayArea/Complete").ActiveSelf());
    Calendar().SetGlobalMonth(13);
    EXPECT_EQ(Find(std::string(DailyPath) + "/Badge/Icon").GetComponent<Image>()->Sprite(), "art/awards/hidden.svg");
}

TEST_F(SelectLevelScene, TheGridStartsItsWeekOnTheSameDayAsTheWeekdayNames) {
    // Whatever the test machine's culture, day 1 stands under the name of its weekday.
    Start({});
    OpenDaily();
    // The first days of these five months fall on Tuesday, Friday, Sunday, Wednesday and Saturday,
    // so five different columns are tried.
    for (int month : {9, 10, 11, 12, 13}) {
        Calendar().SetGlobalMonth(month);
        Frames(1);
        const Rect first = Day(1).Object().Transform().WorldBounds();
        // -1 means that no name stands over day 1. The comparison uses horizontal positions alone,
        // since the names lie above the grid.
        int column = -1;
        GameObject& names = Find(std::string(DailyPath) + "/Grid/Calendar/Weekdays");
        for (std::size_t i = 0; i < names.Children().size(); ++i) {
            const Rect name = names.Children()[i]->Transform().WorldBounds();
            if (first.Center().x > name.x && first.Center().x < name.x + name.width) {
                column = static_cast<int>(i);
            }
        }
        ASSERT_GE(column, 0) << month;
        const std::string key =
                names.Children()[static_cast<std::size_t>(column)]->GetComponent<Localization::LocaleText>()->Key();
        // Both sides number the weekdays from Sunday as 0, whichever day the row begins with. A
        // grid and a row that started their weeks differently would give different numbers here.
        EXPECT_EQ(key, "CALENDAR.WEEKDAY[" + std::to_string(Calendar().StartDayOfWeek()) + "]") << month;
    }
}

TEST_F(SelectLevelScene, TheDailyHandInvitesAReturningPlayerUntilTheDailyTabIsSeen) {
    // Three earlier sessions make this a returning player.
    Start({{"stat", R"({"sessions":3})"}});
    auto* teaser = Find("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab")
                           .GetComponent<DailyTeaserInnerTabElementComponent>();
    EXPECT_TRUE(teaser->HandShown());
    OpenDaily();
    EXPECT_FALSE(teaser->HandShown());
    Tap("Canvas/Screens/SelectLevel/Tabs/Headers/PacksTab/Image");
    EXPECT_FALSE(teaser->HandShown());  // seen in this session
    Find("Environment")
            .GetComponent<Environment::EnvironmentComponent>()
            ->Events()
            ->Fire(Tindrel::Environment::StartSessionSignal{});
    // The signal is fired by hand, which spares a restart. That the daily tab was seen is
    // remembered per session, so the hand comes back.
    EXPECT_TRUE(teaser->HandShown());  // a new session, on the pack tab
}

TEST(SelectLevelGeometry, RegionsStayInsideTheScreenAtEveryWindowSize) {
    // Canvas sizes of 480x640, 540x960, 1600x900 and 2560x1440 windows (the canvas matches a
    // 1080x1920 reference half by width, half by height).
    for (Vector2 size : {Vector2{1247, 1663}, Vector2{1080, 1920}, Vector2{1920, 1080}, Vector2{1920, 1080}}) {
        // Worked for 480x640: the scale is the root of 480/1080 * 640/1920, about 0.385, and 480
        // and 640 divided by it give 1247 by 1663. The two wide windows have the same proportions
        // and so the same canvas.
        const auto g = ComputeSelectLevelGeometry(size);
        for (const SelectBox& b : {g.top, g.packs, g.daily, g.play}) {
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.Right(), size.x + 0.01f);
            EXPECT_LE(b.Bottom(), size.y + 0.01f);
        }
        // The tab headers and the settings button share the bar without touching, inside it.
        EXPECT_LE(g.headers.Right(), g.corner.x + 0.01f) << size.x << "x" << size.y;
        EXPECT_NEAR(g.headers.x + g.headers.width / 2, size.x / 2, 0.5f);
        EXPECT_GE(g.headers.width, 600) << size.x << "x" << size.y;
        EXPECT_GE(g.corner.y, 0);
        EXPECT_LE(g.corner.Bottom(), g.top.Bottom() + 0.01f);
        EXPECT_LE(g.corner.Right(), size.x + 0.01f);
        // These boxes are measured from the daily region's own corner, so their lower limit is
        // that region's height and not the screen's.
        const auto d = ComputeDailyTabGeometry({g.daily.width, g.daily.height});
        const std::vector<SelectBox> boxes = {d.header, d.badge, d.progress, d.calendar, d.today, d.play};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GT(boxes[i].width, 50) << i;
            EXPECT_GT(boxes[i].height, 50) << i;
            EXPECT_LE(boxes[i].Bottom(), g.daily.height + 0.01f) << i;
            // Starting at i + 1 takes each of the 15 pairs once and compares no box with itself.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // Shared edges count as apart, with a hundredth of a unit for rounding.
                const bool apart = boxes[i].Right() <= boxes[j].x + 0.01f || boxes[j].Right() <= boxes[i].x + 0.01f ||
                                   boxes[i].Bottom() <= boxes[j].y + 0.01f || boxes[j].Bottom() <= boxes[i].y + 0.01f;
                EXPECT_TRUE(apart) << i << " overlaps " << j << " at " << size.x << "x" << size.y;
            }
        }
        // Seven columns of cells big enough to tap (at least 80 canvas units).
        EXPECT_GE(std::min(d.calendar.width / 7, d.calendar.height / 6.6f), 80.0f) << size.x << "x" << size.y;
    }
}

TEST(PackListFold, CardsBelowTheViewportPileUpOnItsBottomEdgeAsAStaircase) {
    // Ten cards 100 high without gaps (the list 1000 high, the content 1300 with room for three
    // more), a 400-high viewport, steps of 10. Positions are the cards' top edges from the
    // content's top, lowest card first.
    struct Case {
        const char* name;
        float normalized;
        std::vector<float> expected;
    };
    // The content can scroll by 1300 - 400 = 900. At the top the view ends at 400, so a card
    // resting on its edge has its top at 300: the furthest cards collapse there, and nearer ones
    // stand 10 higher each, up to 260. Scrolled by 50, the edge is at 450, the resting place is
    // 350, and the stair begins half a step in, at 345.
    const std::vector<Case> cases = {
            {"at the top: six cards below, five of them stacked",
             1.0f,
             {300, 300, 300, 290, 280, 270, 260, 200, 100, 0}},
            {"50 down: five and a half below, the stair shifted by half a step",
             1.0f - 50.0f / 900.0f,
             {350, 350, 345, 335, 325, 315, 300, 200, 100, 0}},
            {"at the bottom: nothing below, nothing moves", 0.0f, {900, 800, 700, 600, 500, 400, 300, 200, 100, 0}},
    };
    for (const Case& c : cases) {
        std::vector<float> positions = {900, 800, 700, 600, 500, 400, 300, 200, 100, 0};
        // Changes the positions in place and keeps their number and order, so each result is
        // compared with the card at the same index.
        ItemsPackListWithFoldLayout::Fold(positions, 1000, 1300, 400, c.normalized, 100, 0, 0, 10);
        ASSERT_EQ(positions.size(), c.expected.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i], c.expected[i], 1e-3f) << c.name << ", card " << i;
        }
    }
}

TEST_F(SelectLevelScene, TheTestersResetClearsTheCalendarAndSavesIt) {
    Start({{"calendar_progress", "{\"13\":{" + DaysDone(1, 9) + "}}"}});
    // The component is put on a new child object and its handler called directly, so the test does
    // not depend on a button for it being present in the scene.
    GameObject& button = Find("Canvas/Screens/SelectLevel").AddChild("ResetCalendar");
    auto& reset = button.AddComponent<Cal::DebugResetCalendarProgressComponent>();
    PointerEventData press;
    reset.OnPointerClick(press);
    EXPECT_EQ(Player().CalendarProgress().GetCountCompleted(13), 0);
    // Read from the store and not from the player's data: the cleared calendar must have been
    // written out as well, or it would be back at the next start.
    EXPECT_EQ(store->GetString("calendar_progress"), "{}");
}

TEST(CalendarOffset, EmptyCellsBeforeTheFirstDayFollowTheCulturesFirstWeekday) {
    struct Case {
        int startDayOfWeek;  // of the month's first day, 0 Sunday
        int firstDayOfWeek;  // of the culture
        int offset;
    };
    // The expected values follow (start - first + 7) mod 7: a month starting on Sunday in a week
    // that begins on Monday has 0 - 1 + 7 = 6 empty cells. Without the 7, the cases where start is
    // below first would be negative.
    for (const Case& c : {Case{0, 1, 6}, Case{0, 0, 0}, Case{2, 1, 1}, Case{2, 0, 2}, Case{1, 1, 0}, Case{6, 6, 0},
                          Case{5, 6, 6}, Case{6, 0, 6}}) {
        EXPECT_EQ(Cal::CalendarComponent::CalcOffset(c.startDayOfWeek, c.firstDayOfWeek), c.offset)
                << c.startDayOfWeek << " " << c.firstDayOfWeek;
    }
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::SelectLevel
