// The real game scene, headless: the first screen's reveal, screen switches behind the cover,
// dialogs opening and closing, and the back key.
#include "framework/environment/Signals.hpp"
#include "framework/focus/FocusGroupComponent.hpp"
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/focus/IFocusable.hpp"
#include "framework/screens/ChangeScreenComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/GameRootSupport.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/level/GameController.hpp"
#include "game/select/SelectLevelController.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "game/theme/LanguageDialogController.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/GameTestSupport.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace Lantrove::GameSystem {
namespace {

using namespace Platform::Engine;
using ChangeScreenComponent = Tindrel::GameSystem::ChangeScreenComponent;

// Counts the clicks that reach the object it sits on.
struct ClickCounter final : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A second dialog with a shade that does not close it, drawn above the language dialog.
class SecondDialogController final : public BaseDialogController {
public:
    // Read from the flag on each call, so a test can change the kind of a live dialog. While it is
    // true the back key closes the dialog itself; set to false, the same key goes to the screen
    // behind it.
    bool SimpleDialog() const override { return simple; }
    bool simple = true;
};

// Runs as a stage of the scene definition. "Canvas/Dialogs" is used without a null check, so this
// stage has to come after the ones that build the canvas.
void AddSecondDialog(Scene& scene) {
    GameObject* dialogs = scene.Find("Canvas/Dialogs");
    GameObject& second = dialogs->AddChild("Second");
    // Anchors at opposite corners with a zero size delta make the dialog fill its parent, and the
    // shade below does the same. A tap near the screen's edge therefore still lands on the shade.
    second.Transform().SetAnchors({0, 0}, {1, 1});
    second.Transform().SetSizeDelta({0, 0});
    second.AddComponent<SecondDialogController>();
    // The counter sits on the dialog's root and not on the shade, so a count here proves that a
    // click on the shade travelled up to its parent.
    second.AddComponent<ClickCounter>();
    GameObject& shading = second.AddChild("Shading");
    shading.Transform().SetAnchors({0, 0}, {1, 1});
    shading.Transform().SetSizeDelta({0, 0});
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>()._closable = false;
    second.AddChild("Container").AddComponent<FastContainerDialogComponent>();
}

// A third dialog holding a 3 x 3 grid of buttons in a scroll view that shows about one and a
// half rows, each button counting its clicks: "Canvas/Dialogs/Grid/Container/View/Content/Cell<r><c>".
void AddGridDialog(Scene& scene) {
    GameObject* dialogs = scene.Find("Canvas/Dialogs");
    GameObject& grid = dialogs->AddChild("Grid");
    grid.Transform().Stretch();
    grid.AddComponent<SecondDialogController>();
    GameObject& container = grid.AddChild("Container");
    container.AddComponent<FastContainerDialogComponent>();
    GameObject& view = container.AddChild("View");
    view.Transform().SetSizeDelta({600, 300});
    GameObject& content = view.AddChild("Content");
    // The content is twice as high as the view. Moved down by 150, its top edge (-150 + 300 = 150)
    // lines up with the view's top edge (300 / 2 = 150), so the grid starts scrolled to its first
    // row.
    content.Transform().SetSizeDelta({600, 600});
    content.Transform().SetAnchoredPosition({0, -150});
    content.AddComponent<Tindrel::GameSystem::FocusGroupComponent>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content.Transform();
    // The columns need no sideways scrolling: three cells 180 wide at a spacing of 200 span 580 of
    // the view's 600.
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            GameObject& cell = content.AddChild("Cell" + std::to_string(r) + std::to_string(c));
            // Columns lie at x = -200, 0, 200 and rows at y = 200, 0, -200, leaving gaps of 20.
            // Cells are added row by row from the top, so hierarchy order is reading order, which
            // the Shift+Tab check depends on.
            cell.Transform().SetAnchoredPosition({(c - 1) * 200.0f, (1 - r) * 200.0f});
            cell.Transform().SetSizeDelta({180, 180});
            // Clicks are counted on the cell while the clickable component sits on its Image
            // child, so focus paths end in "/Image" but counts are read from the cell.
            cell.AddComponent<ClickCounter>();
            GameObject& image = cell.AddChild("Image");
            image.Transform().Stretch();
            image.AddComponent<Image>();
            image.AddComponent<ClickComponent>();
            if (r == 0 && c == 1) {
                // A button with a ring of its own, as the design's controls have.
                cell.AddChild("FocusRing").SetActive(false);
            }
        }
    }
}

// Boots the game root and registers the game scene with the two extra dialogs. SetUp steps no
// frames itself, so each test calls RunToGameScene before it looks anything up. Members are
// destroyed in reverse order, so the root goes before the assets, the application and the
// preferences declared above it.
struct ScreensTest : ::testing::Test {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    // The pointer tests divide by this same width and height to turn pixels into the cover's 0..1
    // coordinates; changing the size means changing those divisors too.
    Application app{540, 960};
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<App::GameRoot> root;

    void SetUp() override {
        // Written before the settings are made and the root starts, so the file is already in the
        // data folder when start-up begins.
        data.Write("remote_config.json", R"({"group": "b"})");
        auto settings = GameTest::CachedRootSettings(data.Path(), assets);
        root = std::make_unique<App::GameRoot>(app, prefs, settings);
        root->Start();
        // The game scene as the game builds it, plus one more dialog.
        SceneDefinition def = App::GameSceneDefinition(settings.assetsRoot, settings.environment);
        // Appended at the end, so the dialogs container already exists when these stages look for
        // it. The grid dialog comes after the second one among the container's children.
        def.stages.push_back(AddSecondDialog);
        def.stages.push_back(AddGridDialog);
        app.RegisterScene(App::GameSceneName, std::move(def));
    }
    void TearDown() override {
        // The scene goes first, while the root that owns the tweens still exists: destroying the
        // scene's objects also ends the tweens that write to them.
        app.ActiveScene().DestroyAll();
        root.reset();
    }

    // Time moves only through these fixed steps of 1/60 s, so frame counts translate directly: 3
    // frames are 0.05 s, 18 are 0.3 s and 60 are one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app.Step(1.0 / 60.0);
    }
    // Tests the scene's name before each step and stops on the first frame it matches, so a caller
    // sees the scene at its very start. Gives up after 600 frames, ten simulated seconds, and then
    // returns false.
    bool RunToGameScene() {
        for (int i = 0; i < 600 && app.ActiveScene().Name() != App::GameSceneName; ++i)
            Frames(1);
        return app.ActiveScene().Name() == App::GameSceneName;
    }
    // Looks the path up in the active scene on each call, so it also works after a reload. Objects
    // that are switched off are found too, which the ActiveSelf checks rely on. It returns a
    // reference, where ASSERT macros cannot be used, so a missing path is reported by name through
    // EXPECT.
    GameObject& Find(const char* path) {
        GameObject* o = app.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    ChangeScreenComponent& Cover() {
        return *Find("Canvas/ChangeScreen").GetComponent<Tindrel::GameSystem::ChangeScreenComponent>();
    }
    Tindrel::GameSystem::ScreensController& Screens() {
        return *Find("Canvas/Screens").GetComponent<Tindrel::GameSystem::ScreensController>();
    }
    Tindrel::GameSystem::DialogsController& Dialogs() {
        return *Find("Canvas/Dialogs").GetComponent<Tindrel::GameSystem::DialogsController>();
    }
    Theme::LanguageDialogController& Language() {
        return *Find("Canvas/Dialogs/Language").GetComponent<Theme::LanguageDialogController>();
    }
    Screens::Game::GameController& GameScreen() {
        return *Find("Canvas/Screens/Game").GetComponent<Screens::Game::GameController>();
    }
    Screens::SelectLevel::SelectLevelController& SelectLevelScreen() {
        return *Find("Canvas/Screens/SelectLevel").GetComponent<Screens::SelectLevel::SelectLevelController>();
    }
    SecondDialogController& Second() { return *Find("Canvas/Dialogs/Second").GetComponent<SecondDialogController>(); }
    Vector2 ScreenCentre(const char* path) {
        const Rect r = Find(path).Transform().WorldBounds();
        return app.MainCamera().WorldToScreen(r.Center());
    }
    // Press and release go into separate frames, so the press has been handled before the release
    // arrives. A tap therefore costs two frames of game time.
    void Tap(Vector2 at) {
        app.QueuePointerDown(at);
        Frames(1);
        app.QueuePointerUp(at);
        Frames(1);
    }
    void PressBack() {
        // Escape plays the part of the back key. A single frame handles it, so on return an
        // animated hide or a screen switch has begun but not finished.
        app.GetInput().PressKey(Key::Escape);
        Frames(1);
    }
};

TEST_F(ScreensTest, FirstScreenIsRevealedFromTheCentreWithTheFirstColourAndTheProgressBarFading) {
    ASSERT_TRUE(RunToGameScene());
    ChangeScreenComponent& cover = Cover();
    EXPECT_TRUE(cover.FirstScreen());
    EXPECT_TRUE(cover.Object().ActiveSelf());
    // Fully shown, or at most a frame into the reveal that starts the frame after start.
    EXPECT_GE(cover.Progress(), 1.0f);
    // Progress runs from 1, fully covered, towards 2, fully revealed. Over a 0.3 s reveal one
    // frame is 1/18 of that way, about 0.06 at an even pace, so 1.2 leaves some slack.
    EXPECT_LT(cover.Progress(), 1.2f);
    auto* image = cover.Object().GetComponent<Image>();
    // Colour channels are stored as 0..1, hence the scaling; the red channel alone is enough to
    // recognise the first colour.
    EXPECT_FLOAT_EQ(image->GetColor().r * 255.0f, 35.0f);
    const Vector4 position = image->MaterialInstance().GetVector("_Position");
    EXPECT_FLOAT_EQ(position.x, 0.5f);
    EXPECT_FLOAT_EQ(position.y, 0.5f);
    auto* bar = Find("Canvas/ChangeScreen/Progress").GetComponent<CanvasGroup>();
    EXPECT_TRUE(bar->Object().ActiveSelf());
    EXPECT_EQ(app.TargetFrameRate(), 60);

    // Only the reveal plays (0.3 s); the bar fades out over its first 0.15 s.
    Frames(3);
    EXPECT_GT(cover.Progress(), 1.0f);
    EXPECT_GT(bar->Alpha(), 0.0f);
    // Eleven frames in all are about 0.18 s: past the bar's 0.15 s but short of the reveal's 0.3
    // s, so the bar must be gone while progress is still below 2.
    Frames(8);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
    EXPECT_LT(cover.Progress(), 2.0f);
    // 23 frames, about 0.38 s, are past the end of the reveal, by which time the cover has
    // switched itself off.
    Frames(12);
    EXPECT_FALSE(cover.Object().ActiveSelf());
    EXPECT_NE(Screens().CurrentScreen(), nullptr);
    EXPECT_TRUE(Find("Canvas/Screens/SelectLevel").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Screens/Game").ActiveSelf());
    // No language was ever chosen: the language dialog opened over the screen.
    EXPECT_TRUE(Language().Shown());
}

TEST_F(ScreensTest, OnFirstStartTheLanguageDialogOpensOnlyOnceTheRevealHasEnded) {
    ASSERT_TRUE(RunToGameScene());
    int frames = 0;
    // The dialog is checked before each step for as long as the cover is on, so it may open in the
    // very frame that switches the cover off. The limit of 120 frames keeps a stuck cover from
    // looping for ever, and the assertion after the loop tells that case apart.
    for (; frames < 120 && Cover().Object().ActiveSelf(); ++frames) {
        EXPECT_FALSE(Language().Object().ActiveSelf()) << "frame " << frames;
        Frames(1);
    }
    ASSERT_LT(frames, 120);
    Frames(40);
    EXPECT_TRUE(Language().Shown());
}

TEST_F(ScreensTest, SwitchWithADialogOpenClosesItAtOnceWithoutTheClosedSignal) {
    ASSERT_TRUE(RunToGameScene());
    // 40 frames, about 0.67 s, cover the 0.3 s reveal and leave time for the language dialog to
    // open. Other tests use the same wait to reach a settled first screen.
    Frames(40);
    ASSERT_TRUE(Language().Shown());
    int resumed = 0;
    int closed = 0;
    // Subscribed once the dialog is already up, so the counters record just what the switch does.
    Dialogs().LocalBus()->Subscribe<Tindrel::GameSystem::OnAnyDialogClosedSignal>([&] { ++closed; });
    Dialogs().LocalBus()->Subscribe<Tindrel::GameSystem::OnScreenResumeAfterDialogSignal>([&] { ++resumed; });
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    // The point is where the cover closes from, in 0..1 screen coordinates. It differs from the
    // first reveal's 0.5, so reading 0.2 back from the material proves that this request set it.
    // The last two arguments arrive as Param1 and Param2.
    opener->OpenGameScreen({0.2f, 0.8f}, Screens::Game::GameMode::Pack, 0, 3);
    Frames(1);
    EXPECT_FALSE(Cover().FirstScreen());
    // There is no current screen while a switch runs; the new one is in place by the time the
    // cover is gone.
    EXPECT_EQ(Screens().CurrentScreen(), nullptr);
    EXPECT_FLOAT_EQ(Cover().Object().GetComponent<Image>()->MaterialInstance().GetVector("_Position").x, 0.2f);
    Frames(40);
    EXPECT_FALSE(Language().Shown());
    EXPECT_FALSE(Language().Object().ActiveSelf());
    // A switch takes dialogs down silently. By contrast, closing the last dialog with the back key
    // or AnimationHide posts one resume signal.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(resumed, 0);
    auto* game = Find("Canvas/Screens/Game").GetComponent<Screens::Game::GameController>();
    EXPECT_EQ(Screens().CurrentScreen(), game);
    EXPECT_EQ(game->Param2(), 3);
    EXPECT_FALSE(Find("Canvas/Screens/SelectLevel").ActiveSelf());
    EXPECT_FALSE(Cover().Object().ActiveSelf());
}

TEST_F(ScreensTest, BackKeyClosesTheSimpleDialogFirstThenActsAsTheScreensBackButton) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    opener->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 0, 0);
    // One second is enough for the cover to close and open again. The switch also takes down the
    // language dialog left open from the start, so the next part begins with no dialog.
    Frames(60);
    ASSERT_EQ(Screens().CurrentScreen(), &GameScreen());
    int resumed = 0;
    Dialogs().LocalBus()->Subscribe<Tindrel::GameSystem::OnScreenResumeAfterDialogSignal>([&] { ++resumed; });

    // A simple dialog over the game screen: the back key closes it, the screen stays.
    auto* dialogs = Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>();
    dialogs->OpenLanguageDialog(nullptr);
    Frames(40);
    ASSERT_TRUE(Language().Shown());
    PressBack();
    // Shown turns false as soon as hiding starts, while the object stays active until the
    // animation ends. The checks below use the gap between the two.
    EXPECT_FALSE(Language().Shown());
    EXPECT_TRUE(Language().Object().ActiveSelf());  // still hiding

    // Re-opening while it hides does nothing.
    dialogs->OpenLanguageDialog(nullptr);
    Frames(1);
    EXPECT_FALSE(Language().Shown());
    Frames(40);
    // The request made during the hide was dropped and not queued: the dialog ends up switched
    // off, and just one resume is counted.
    EXPECT_FALSE(Language().Object().ActiveSelf());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(Screens().CurrentScreen(), &GameScreen());

    // No dialog: the back key returns to the select-level screen.
    PressBack();
    Frames(60);
    EXPECT_EQ(Screens().CurrentScreen(), &SelectLevelScreen());
}

TEST_F(ScreensTest, TwoDialogsResumeTheScreenOnceWhenTheLastClosesAndAFixedShadePassesClicksUp) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    ASSERT_TRUE(Language().Shown());
    int resumed = 0;
    Dialogs().LocalBus()->Subscribe<Tindrel::GameSystem::OnScreenResumeAfterDialogSignal>([&] { ++resumed; });
    // Posted while the language dialog is still up, so two dialogs are open together and closing
    // one must leave the other.
    Dialogs().PostOpenDialog(nullptr, [this]() -> Tindrel::GameSystem::IDialogController* { return &Second(); });
    Frames(40);
    ASSERT_TRUE(Second().Shown());

    // A tap on the shade that may not close its dialog reaches the dialog's own click handler.
    Tap({20, 20});
    // The tapped point is close to the screen's edge, where the full-size shade lies. The count of
    // exactly 1 shows that the click climbed to the dialog once.
    EXPECT_EQ(Second().Object().GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_TRUE(Second().Shown());

    // Closing the upper dialog leaves the other shown: the screen does not resume yet.
    Second().AnimationHide();
    Frames(40);
    EXPECT_FALSE(Second().Object().ActiveSelf());
    EXPECT_EQ(resumed, 0);
    Language().AnimationHide();
    Frames(40);
    // Two dialogs closed but one resume was posted: the signal belongs to the last one leaving,
    // not to each close.
    EXPECT_EQ(resumed, 1);
}

TEST_F(ScreensTest, BackKeyPressedTwiceQuicklySwitchesOnceAndLaterSwitchesStillRun) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    // Hides without animation, so the dialog cannot take the back key or cover the screen in the
    // steps that follow.
    Language().FastHide();
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    opener->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 0, 0);
    Frames(60);
    ASSERT_EQ(Screens().CurrentScreen(), &GameScreen());
    GameTest::RecordingAnalytics analytics;
    // Bound after the first switch to the game screen, so that opening is not recorded and the
    // counts below start from zero. Declared after the recorder, the binding is also destroyed
    // before it.
    Helpers::MetricaHelper::Binding binding{{&analytics, nullptr, nullptr}};

    // The second press lands while the cover closes over the game screen.
    PressBack();
    // With the frame inside PressBack this puts the second press three frames, 0.05 s, into the
    // switch, while the cover is still closing.
    Frames(2);
    PressBack();
    bool coverTookTheFirstScreenPath = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Sampled on every frame and kept once seen, because the cover is off again by the end and
        // could no longer show which path it took.
        coverTookTheFirstScreenPath |= Cover().Object().ActiveSelf() && Cover().FirstScreen();
    }
    EXPECT_FALSE(coverTookTheFirstScreenPath);
    // A second press that was honoured would have recorded this event twice.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "open_select_level_screen"), 1);
    EXPECT_FALSE(Screens().Switching());
    EXPECT_EQ(Screens().CurrentScreen(), &SelectLevelScreen());
    EXPECT_FALSE(Cover().Object().ActiveSelf());

    // Once the switch has ended, the next request is honoured.
    opener->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 0, 0);
    Frames(60);
    EXPECT_EQ(Screens().CurrentScreen(), &GameScreen());
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "open_game_screen"), 1);
}

TEST_F(ScreensTest, BackKeyWithADialogThatIsNotSimpleOnTopSwitchesTheScreenAndClosesAllAtOnce) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    opener->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 0, 1);
    Frames(60);
    ASSERT_EQ(Screens().CurrentScreen(), &GameScreen());
    // Set before the dialog opens, so the back key passes it by and acts as the screen's own back
    // button; the switch that follows is what takes the dialog down.
    Second().simple = false;
    Dialogs().PostOpenDialog(nullptr, [this]() -> Tindrel::GameSystem::IDialogController* { return &Second(); });
    Frames(40);
    ASSERT_TRUE(Second().Shown());
    int closed = 0;
    Dialogs().LocalBus()->Subscribe<Tindrel::GameSystem::OnAnyDialogClosedSignal>([&] { ++closed; });

    PressBack();
    EXPECT_TRUE(Second().Shown());  // not closed by the key itself
    Frames(60);
    EXPECT_FALSE(Second().Object().ActiveSelf());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Screens().CurrentScreen(), &SelectLevelScreen());
}

TEST_F(ScreensTest, TapOnPlayTintsAndShrinksThePressAndSwitchesToTheGameScreenFromThatPoint) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    Language().FastHide();
    const Vector2 at = ScreenCentre("Canvas/Screens/SelectLevel/Play");
    app.QueuePointerDown(at);
    // Holding for ten frames, about 0.17 s, lets the tint and the shrink reach their final values
    // before they are read.
    Frames(10);
    auto* tint = Find("Canvas/Screens/SelectLevel/Play/Image").GetComponent<Image>();
    EXPECT_NEAR(tint->GetColor().a, 0.2f, 1e-3f);
    EXPECT_NEAR(Find("Canvas/Screens/SelectLevel/Play").Transform().LocalScale().x, 0.95f, 1e-3f);
    app.QueuePointerUp(at);
    Frames(1);
    const Vector4 from = Cover().Object().GetComponent<Image>()->MaterialInstance().GetVector("_Position");
    EXPECT_NEAR(from.x, at.x / 540.0f, 1e-3f);
    // Pointer pixels count down from the top while the cover's position counts up from the bottom.
    // A press at y = 720 gives 1 - 720 / 960 = 0.25.
    EXPECT_NEAR(from.y, 1.0f - at.y / 960.0f, 1e-3f);
    Frames(60);
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    EXPECT_EQ(opener->Game(), &GameScreen());
    EXPECT_EQ(opener->SelectLevel(), &SelectLevelScreen());
    EXPECT_EQ(Screens().CurrentScreen(), &GameScreen());
    EXPECT_EQ(GameScreen().Mode(), Screens::Game::GameMode::Pack);
    // With no progress made yet, the play button opens the first level of the first pack, both
    // counted from zero.
    EXPECT_EQ(GameScreen().Param1(), 0);
    EXPECT_EQ(GameScreen().Param2(), 0);
    EXPECT_NEAR(tint->GetColor().a, 0.0f, 1e-3f);
}

TEST_F(ScreensTest, EachScreenStartsItsMusicWhenShown) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    auto* sound = Find("Environment/SoundManager").GetComponent<Tindrel::Sound::BaseSoundManager>();
    ASSERT_NE(sound->Music(), nullptr);
    ASSERT_NE(sound->Music()->Clip(), nullptr);
    EXPECT_EQ(sound->Music()->Clip()->Path(), "sounds/music_calm.ogg");
    EXPECT_FLOAT_EQ(sound->Music()->Volume(), Tindrel::Sound::BaseSoundManager::MusicVolume);

    Find("Canvas/Screens")
            .GetComponent<ScreensOpenerComponent>()
            ->OpenGameScreen({0.5f, 0.5f}, Screens::Game::GameMode::Pack, 0, 0);
    Frames(60);
    // Read through the same music source as before, whose clip has been replaced by the game
    // screen's.
    EXPECT_EQ(sound->Music()->Clip()->Path(), "sounds/music_dreamy.ogg");
}

TEST_F(ScreensTest, OpeningTheFirstLevelOfAnEarlierPackRestartsThatPackOnly) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    auto& packs =
            Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->Player().PacksProgress();
    // Leaves both packs at level 1 with pack 1 the last opened, so a restart shows up as a drop to
    // 0 in one pack and not the other. The assertions check this starting point before anything is
    // opened.
    packs.CompleteLevel(0, 0);
    packs.StartPack(1);
    packs.CompleteLevel(1, 0);
    ASSERT_EQ(packs.CountOpenedPacks(), 2);
    ASSERT_EQ(packs.GetCurrentLevel(0), 1);
    ASSERT_EQ(packs.GetCurrentLevel(1), 1);
    // A button that opens a chosen level (the pack list's level buttons).
    auto* play = &Find("Canvas/Screens/SelectLevel").AddChild("Level").AddComponent<OpenGameScreenByClickComponent>();

    // Each open once the switch before it has ended (a request during a switch is ignored).
    play->Init(Screens::Game::GameMode::Pack, 1, 0).OpenScreen();  // the last opened pack
    Frames(60);
    // Asking for level 0 is not enough for a restart: the last opened pack keeps its progress.
    EXPECT_EQ(packs.GetCurrentLevel(1), 1);
    // OpenScreen is called directly because the select-level screen, the button's parent, is off
    // once the game screen is showing.
    play->Init(Screens::Game::GameMode::Pack, 0, 1).OpenScreen();  // not its first level
    Frames(60);
    EXPECT_EQ(packs.GetCurrentLevel(0), 1);
    // An earlier pack and its first level together: this is the one request of the three that
    // resets progress, from 1 to 0, and it leaves pack 1 alone.
    play->Init(Screens::Game::GameMode::Pack, 0, 0).OpenScreen();
    Frames(60);
    EXPECT_EQ(packs.GetCurrentLevel(0), 0);
    EXPECT_EQ(packs.GetCurrentLevel(1), 1);
}

TEST_F(ScreensTest, PlayOpensTheFirstLevelNotYetCompletedOfTheLastOpenedPack) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    Language().FastHide();
    auto& player = Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->Player();
    auto& packs = player.PacksProgress();
    auto* opener = Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>();
    auto* play = Find("Canvas/Screens/SelectLevel/Play").GetComponent<OpenCurrentLevelByClickComponent>();
    ASSERT_NE(play, nullptr);
    const int count = player.Config().Packs.at(0).CountLevels;
    // More than three levels guarantee that completing two leaves pack 0 unfinished, so the second
    // case stays distinct from the third.
    ASSERT_GT(count, 3);

    struct Case {
        int completedInPack0;
        int expectedPack;
        int expectedLevel;
    };
    // Progress carries over from one case to the next, so they must stay in growing order. Nothing
    // completed opens pack 0 level 0; levels 0 and 1 completed open level 2; the whole of pack 0
    // completed opens pack 1 level 0.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{count, 1, 0}}) {
        for (int level = 0; level < c.completedInPack0; ++level) {
            packs.CompleteLevel(0, level);
        }
        play->OpenScreen({0.5f, 0.5f});
        Frames(60);
        EXPECT_EQ(Screens().CurrentScreen(), &GameScreen()) << c.completedInPack0;
        EXPECT_EQ(GameScreen().Param1(), c.expectedPack) << c.completedInPack0;
        EXPECT_EQ(GameScreen().Param2(), c.expectedLevel) << c.completedInPack0;
        // Back to the select-level screen, so each case starts its switch from the same place.
        opener->OpenSelectLevel({0.5f, 0.5f});
        Frames(60);
    }
}

TEST_F(ScreensTest, ADialogOpenedFromNowhereClosesOneViewHeightBelowTheCentre) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    const Vector2 closed = Second().ClosedPosition();
    EXPECT_NEAR(closed.x, 0.0f, 1e-4f);
    // The orthographic size is half the height of the view, so twice that value is one full view
    // height, and the minus sign puts it below the centre.
    EXPECT_NEAR(closed.y, -2 * Camera::OrthographicSize, 1e-3f);
    // Opened from a button, it flies back towards that button.
    auto& play = Find("Canvas/Screens/SelectLevel/Play").Transform();
    Second().SetFromTo(&play);
    EXPECT_NEAR(Second().ClosedPosition().x, play.Position().x, 1e-4f);
    EXPECT_NEAR(Second().ClosedPosition().y, play.Position().y, 1e-4f);
}

TEST_F(ScreensTest, TheSceneUnloadedMidSwitchTakesTheSwitchsTweensWithIt) {
    // The cover's progress tween, the screens' sequences and the dialogs' tweens write to
    // components of the scene; freed half-way through a switch, none of them may run again.
    for (int halfway : {3, 24}) {  // in the cover's closing, then in its opening
        SCOPED_TRACE(halfway);
        ASSERT_TRUE(RunToGameScene());
        Frames(40);
        Find("Canvas/Screens")
                .GetComponent<ScreensOpenerComponent>()
                ->OpenGameScreen({0.2f, 0.8f}, Screens::Game::GameMode::Pack, 0, 3);
        Frames(halfway);
        // Without a live tween at this point the zero count below would hold trivially and prove
        // nothing.
        ASSERT_GT(root->Tweens().AliveCount(), 0);
        app.ActiveScene().DestroyAll();
        EXPECT_EQ(root->Tweens().AliveCount(), 0);
        // Steps on with the scene's objects gone, so a tween that had survived would run here
        // against destroyed components.
        Frames(60);
        // Loads the scene again so that the next round starts a new switch from the beginning.
        app.LoadScene(App::GameSceneName);
    }
}

// The select-level screen's first button in Tab order: the current pack's card.
const char* const FirstButton = "Canvas/Screens/SelectLevel/Packs/Content/Scroll/Viewport/Content/Pack0/Item/Image";

TEST_F(ScreensTest, AHoveredButtonShowsAHintOfThePressTintAndEnterOnItSwitchesFromItsCentre) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    Language().FastHide();
    Frames(2);
    auto* tint = Find("Canvas/Screens/SelectLevel/Play/Image").GetComponent<Image>();
    const Vector2 at = ScreenCentre("Canvas/Screens/SelectLevel/Play");
    app.QueuePointerMove(at);
    Frames(10);
    // Hovering gives a weaker tint than the 0.2 of a held press.
    EXPECT_NEAR(tint->GetColor().a, 0.12f, 1e-3f) << "hovered";
    app.QueuePointerMove({5, 5});
    Frames(10);
    EXPECT_NEAR(tint->GetColor().a, 0.0f, 1e-3f) << "left";

    // The first Tab lands on the screen's first button, the current pack's card.
    app.GetInput().PressKey(Key::Tab);
    Frames(1);
    EXPECT_TRUE(Find("Canvas/FocusRing").ActiveInHierarchy());
    // Measured after the Tab, since moving the focus can scroll a button into view, and before
    // Enter starts the switch.
    const Vector2 card = ScreenCentre(FirstButton);
    app.GetInput().PressKey(Key::Enter);
    Frames(1);
    const Vector4 from = Cover().Object().GetComponent<Image>()->MaterialInstance().GetVector("_Position");
    EXPECT_NEAR(from.x, card.x / 540.0f, 1e-3f);
    EXPECT_NEAR(from.y, 1.0f - card.y / 960.0f, 1e-3f);
    Frames(60);
    EXPECT_EQ(Screens().CurrentScreen(), &GameScreen());
    EXPECT_FALSE(Find("Canvas/FocusRing").ActiveInHierarchy()) << "the typing screen waits for Tab";
}

TEST_F(ScreensTest, TheKeyboardFollowsADialogThroughAScrolledGridAndComesBackWhenItCloses) {
    ASSERT_TRUE(RunToGameScene());
    Frames(40);
    Language().FastHide();
    Frames(2);
    auto& navigator = *Find("Canvas").GetComponent<Tindrel::GameSystem::FocusNavigatorComponent>();
    // Gives the focused object's path as text, or "none" without focus, so a failed comparison
    // prints where the focus really was.
    const auto focused = [&navigator]() -> std::string {
        auto* f = navigator.Focused();
        return f != nullptr ? f->FocusTarget().Path() : "none";
    };
    const auto key = [this](Key k, unsigned modifiers = ModNone) {
        app.GetInput().PressKey(k, modifiers);
        Frames(1);
    };
    // Puts the focus on a button of the screen before the dialog opens. It has to move into the
    // dialog from there and return to the same button at the end.
    key(Key::Tab);
    EXPECT_EQ(focused(), FirstButton);

    auto& grid = *Find("Canvas/Dialogs/Grid").GetComponent<SecondDialogController>();
    Dialogs().PostOpenDialog(nullptr, [&grid]() -> Tindrel::GameSystem::IDialogController* { return &grid; });
    Frames(40);
    const std::string cells = "Canvas/Dialogs/Grid/Container/View/Content/Cell";
    EXPECT_EQ(focused(), cells + "00/Image") << "a keyboard player's focus moves into the dialog";
    EXPECT_TRUE(navigator.RingShown());

    struct Step {
        Key key;
        const char* cell;
    };
    // The path runs right along the top row, stays on 02 when there is nothing further right, then
    // goes down to 12, left to 11, down to 21, left to 20 and up to 10. The clicks and the
    // Shift+Tab below depend on it ending on 10.
    const Step steps[] = {{Key::Right, "01"}, {Key::Right, "02"}, {Key::Right, "02"}, {Key::Down, "12"},
                          {Key::Left, "11"},  {Key::Down, "21"},  {Key::Left, "20"},  {Key::Up, "10"}};
    // Taken once because the view stays put while its content scrolls; the cell's box is read
    // again after each key.
    const Rect view = Find("Canvas/Dialogs/Grid/Container/View").Transform().WorldBounds();
    GameObject& ownRing = Find((cells + "01/FocusRing").c_str());
    GameObject& ring = Find("Canvas/FocusRing");
    EXPECT_TRUE(ring.ActiveSelf());
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(focused(), cells + step.cell + "/Image");
        // The cell with a ring of its own shows it instead of the navigator's.
        const bool own = std::string(step.cell) == "01";
        EXPECT_EQ(ownRing.ActiveSelf(), own) << step.cell;
        EXPECT_EQ(ring.ActiveSelf(), !own) << step.cell;
        // Every focused cell is scrolled wholly into the view.
        const Rect box = Find((cells + step.cell).c_str()).Transform().WorldBounds();
        // At the start the bottom edge of row 2 is at -150 - 200 - 90 = -440 against the view's
        // -150, so the content must have moved up by at least 290 when that row has the focus.
        EXPECT_GE(box.y, view.y - 1e-3f) << step.cell;
        EXPECT_LE(box.y + box.height, view.y + view.height + 1e-3f) << step.cell;
    }
    key(Key::Enter);
    key(Key::Space);
    // Enter and Space each click the focused button once, and neither moves the focus away from
    // it.
    EXPECT_EQ(Find((cells + "10").c_str()).GetComponent<ClickCounter>()->clicks, 2);
    // This follows hierarchy order and not position: nothing lies left of 10, but the cell added
    // just before it is 02.
    key(Key::Tab, ModShift);
    EXPECT_EQ(focused(), cells + "02/Image") << "Shift+Tab: the one before in hierarchy order";

    // The grid dialog keeps the default of a simple dialog, so the back key closes it and leaves
    // the screen as it is.
    PressBack();
    Frames(40);
    EXPECT_FALSE(grid.Shown());
    EXPECT_EQ(focused(), FirstButton) << "back where it was on the screen";
    EXPECT_TRUE(navigator.RingShown());
}

// Every component of every screen and dialog (but for the parts they keep switched off) has woken
// by the time the first screen shows, although only that screen is on: controllers may rely on
// their pieces' set-up.
TEST_F(ScreensTest, EveryScreenAndDialogHasWokenBeforeItIsFirstShown) {
    ASSERT_TRUE(RunToGameScene());
    Frames(30);
    ASSERT_FALSE(Find("Canvas/Screens/Game").ActiveSelf());
    int components = 0;
    std::vector<std::string> asleep;
    for (const char* root : {"Canvas/Screens/Game", "Canvas/Screens/SelectLevel", "Canvas/Dialogs/Second"}) {
        // A depth-first walk with its own stack. The root is pushed without asking whether it is
        // active, so screens and dialogs that are still off are examined as well; the active test
        // applies to children alone.
        std::vector<GameObject*> pending{&Find(root)};
        while (!pending.empty()) {
            GameObject* object = pending.back();
            pending.pop_back();
            for (const auto& component : object->Components()) {
                ++components;
                if (!component->IsAwake()) {
                    asleep.push_back(object->Path());
                }
            }
            for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                // A part its screen keeps switched off until needed wakes when it is switched on.
                if (object->Child(i).ActiveSelf()) {
                    pending.push_back(&object->Child(i));
                }
            }
        }
    }
    // Guards against an empty walk, which would find nothing asleep and pass without having
    // checked anything.
    EXPECT_GT(components, 50);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(asleep.empty()) << asleep.size() << " objects asleep, the first " << asleep.front();
}

}  // namespace
}  // namespace Lantrove::GameSystem
