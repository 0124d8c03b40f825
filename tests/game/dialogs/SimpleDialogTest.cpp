// The simple message dialog in the real game scene, headless: opened through the dialog opener
// with a localised text and its arguments, reported to analytics, closed by its OK button and
// by the back key; and the extra meter's info control that opens it.
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/focus/IFocusable.hpp"
#include "framework/screens/DialogsController.hpp"
#include "game/GameRootSupport.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/dialogs/SimpleDialogController.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/data/Storage.hpp"
#include "platform/engine/Text.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace Lantrove::GameSystem::Dialogs {
namespace {

using namespace Platform::Engine;

// A meter on the canvas, outside the screens, so that it is on screen from the start.
void AddExtraMeter(Scene& scene) {
    // The canvas must already exist here: SetUp appends this stage behind the definition's own.
    // The tests then reach the meter as Canvas/Test/Extra.
    GameObject* canvas = scene.Find("Canvas");
    GameObject& test = canvas->AddChild("Test");
    Screens::Game::Components::BuildExtraMeter(test, test).Transform().SetAnchoredPosition({0, -600});
}

// Each test runs its own game: SetUp starts the real root and steps it until the game scene is
// active, and the helpers then drive that scene by path. Time moves only through app.Step, so
// nothing animates or reacts to input between two calls of Frames.
struct SimpleDialogTest : ::testing::Test {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    Application app{540, 960};
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<App::GameRoot> root;

    void SetUp() override {
        // The configuration, language and meter record are stored before the root starts. The
        // language is fixed to English because the tests compare the shown sentences literally.
        data.Write("remote_config.json", R"({"group": "b"})");
        prefs.SetString("lang", "en");
        prefs.SetString("extra", R"({"current":10,"max":100,"shown":1})");
        // This call also fills `assets`, which the palette test later dereferences for its
        // renderer.
        auto settings = GameTest::CachedRootSettings(data.Path(), assets);
        root = std::make_unique<App::GameRoot>(app, prefs, settings);
        root->Start();
        // The scene is registered under the game's own scene name, after Start and before the
        // first step, so the scene the loop below waits for already carries the meter.
        SceneDefinition def = App::GameSceneDefinition(settings.assetsRoot, settings.environment);
        def.stages.push_back(AddExtraMeter);
        app.RegisterScene(App::GameSceneName, std::move(def));
        // The wait is bounded: 600 steps of 1/60 s are 10 seconds of game time, after which the
        // loop gives up instead of hanging.
        for (int i = 0; i < 600 && app.ActiveScene().Name() != App::GameSceneName; ++i) {
            app.Step(1.0 / 60.0);
        }
        Frames(40);
    }
    void TearDown() override {
        // The scene's objects go first, while the root and the application they were built on are
        // still alive; the root follows, ahead of the members declared before it.
        app.ActiveScene().DestroyAll();
        root.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app.Step(1.0 / 60.0);
        }
    }
    GameObject& Find(const char* path) {
        GameObject* o = app.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    SimpleDialogController& Dialog() { return *Find("Canvas/Dialogs/Simple").GetComponent<SimpleDialogController>(); }
    std::string Shown() { return Find("Canvas/Dialogs/Simple/Container/Text").GetComponent<Text>()->GetText(); }
    // Presses and releases at the middle of the object's bounds, so that point has to be on screen
    // and uncovered. Press and release get a frame each, so the game sees two separate steps of
    // input; a caller that expects an animation to end must run more frames.
    void Tap(const char* path) {
        const Vector2 at = app.MainCamera().WorldToScreen(Find(path).Transform().WorldBounds().Center());
        app.QueuePointerDown(at);
        Frames(1);
        app.QueuePointerUp(at);
        Frames(1);
    }
    // Reads the whole log again on each call, so it holds what has been written up to that moment.
    // If the file does not exist the result is an empty string.
    std::string Events() {
        std::ifstream in(data.Path() / "analytics" / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SimpleDialogTest, ShowsTheLocalisedTextWithItsArgumentAndClosesWithOk) {
    ASSERT_FALSE(Dialog().Shown());
    auto* opener = Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>();
    // The first argument is the place the dialog comes from, here the meter; the calls with
    // nullptr open it without one.
    opener->OpenSimpleDialog(&Find("Canvas/Test/Extra").Transform(), "DIALOG.NO_WORD.TEXT", {"ZQX"});
    Frames(40);
    ASSERT_TRUE(Dialog().Shown());
    EXPECT_EQ(Shown(), "We don't know the word \u201cZQX\u201d. Try another one!");
    EXPECT_EQ(Find("Canvas/Dialogs/Simple/Container/OK/Label").GetComponent<Text>()->GetText(), "OK");
    EXPECT_EQ(Find("Canvas/Dialogs/Simple/Container/Title").GetComponent<Text>()->GetText(), "Not a word");
    // The event carries the text's key, neither the translated sentence nor the word put into it.
    EXPECT_NE(Events().find(R"("event":"open_simple_dialog","params":{"text":"DIALOG.NO_WORD.TEXT"})"),
              std::string::npos)
            << Events();
    Tap("Canvas/Dialogs/Simple/Container/OK");
    // Closing has two stages: Shown turns false within the two frames of the tap, while the object
    // stays active until the hiding animation ends, hence the 40 frames (about 0.67 s) before the
    // second check.
    EXPECT_FALSE(Dialog().Shown());
    Frames(40);
    EXPECT_FALSE(Dialog().Object().ActiveSelf());

    // Opened again without arguments: the text as it stands, nothing left of the last one.
    opener->OpenSimpleDialog(nullptr, "DIALOG.FIND_EXTRA_WORD.TEXT");
    Frames(40);
    ASSERT_TRUE(Dialog().Shown());
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with" and
    // leaves the rest of the sentence free.
    EXPECT_EQ(Shown().rfind("You found an extra word!", 0), 0u) << Shown();
    EXPECT_EQ(Find("Canvas/Dialogs/Simple/Container/Title").GetComponent<Text>()->GetText(), "Extra word!");
    app.GetInput().PressKey(Key::Escape);
    Frames(40);
    EXPECT_FALSE(Dialog().Object().ActiveSelf());
}

// OK is the main button: after typing the ring starts there, and Enter presses it whichever
// way the player came (after a drag there is no ring, and Enter still closes the dialog).
TEST_F(SimpleDialogTest, EnterPressesOkAndTheKeyboardsFocusStartsThere) {
    auto& navigator = *Find("Canvas").GetComponent<Tindrel::GameSystem::FocusNavigatorComponent>();
    auto* opener = Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>();
    // Both passes share one game, with the keyboard first: the pointer pass therefore also shows
    // that pointer input takes the ring away again. Each pass has to leave the dialog fully closed
    // for the next.
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "pointer");
        if (keyboard) {
            app.GetInput().AddText("a");
        } else {
            app.QueuePointerDown({5, 5});
            Frames(1);
            app.QueuePointerUp({5, 5});
        }
        // Lets the typed letter or the release be handled before the dialog opens, since the ring
        // depends on the last kind of input at that time.
        Frames(1);
        opener->OpenSimpleDialog(nullptr, "DIALOG.NO_WORD.TEXT", {"ZQX"});
        Frames(40);
        ASSERT_TRUE(Dialog().Shown());
        EXPECT_EQ(navigator.RingShown(), keyboard);
        if (keyboard) {
            ASSERT_NE(navigator.Focused(), nullptr);
            // The focus target is the button's Image child, not the OK object itself.
            EXPECT_EQ(navigator.Focused()->FocusTarget().Path(), "Canvas/Dialogs/Simple/Container/OK/Image");
        }
        app.GetInput().PressKey(Key::Enter);
        Frames(40);
        EXPECT_FALSE(Dialog().Shown());
        EXPECT_FALSE(Dialog().Object().ActiveSelf());
    }
}

// The message dialog is drawn over every other dialog: opened over the settings (the desktop's
// achievements), Enter presses its OK, and the settings stay open under it.
TEST_F(SimpleDialogTest, EnterPressesOkOverTheSettingsDialogUnderIt) {
    auto* opener = Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>();
    opener->OpenOptionsDialog(nullptr);
    Frames(40);
    auto* controllers = Find("Canvas/Dialogs").GetComponent<Tindrel::GameSystem::DialogsController>();
    ASSERT_TRUE(controllers->AnyShown());
    opener->OpenSimpleDialog(nullptr, "DIALOG.NO_WORD.TEXT", {"ZQX"});
    Frames(40);
    ASSERT_TRUE(Dialog().Shown());
    // The argument leaves the message dialog out of the search, so true here means that some other
    // dialog is open.
    ASSERT_TRUE(controllers->AnyShown(&Dialog())) << "the settings are open under it";
    app.GetInput().PressKey(Key::Enter);
    Frames(40);
    // The two checks belong together: one Enter closes the upper dialog and must not reach the one
    // below.
    EXPECT_FALSE(Dialog().Shown());
    EXPECT_TRUE(controllers->AnyShown()) << "the settings stay open";
}

TEST_F(SimpleDialogTest, ATapOnTheExtraMeterExplainsExtraWordsFromTheMeter) {
    Tap("Canvas/Test/Extra");
    Frames(40);
    ASSERT_TRUE(Dialog().Shown());
    EXPECT_EQ(Shown().rfind("Real words that aren't in the level still count", 0), 0u) << Shown();
    // It closes back towards the meter it came from.
    const Vector3 meter = Find("Canvas/Test/Extra").Transform().Position();
    // The closed position is compared with the meter's world position, so this fails if the tap
    // opens the dialog without passing the meter on.
    const Vector2 closed = Dialog().ClosedPosition();
    EXPECT_NEAR(closed.x, meter.x, 1e-3f);
    EXPECT_NEAR(closed.y, meter.y, 1e-3f);
}

TEST_F(SimpleDialogTest, ThePanelAndItsPillButtonWearThePalette) {
    auto* opener = Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>();
    opener->OpenSimpleDialog(nullptr, "DIALOG.INFO_EXTRA_WORD.TEXT");
    Frames(40);
    ASSERT_TRUE(Dialog().Shown());
    // The target has the application's size, 540 by 960, so results of WorldToScreen serve
    // directly as pixel indices. Change one size and the other must follow.
    OffscreenTarget target(540, 960);
    ASSERT_NE(target.Renderer(), nullptr);
    Renderer renderer(target.Renderer(), *assets);
    renderer.Draw(app);
    Frames(1);
    renderer.Draw(app);
    // The name is fixed, so each run overwrites the last picture. It is there to look at; the
    // checks below read the target's own pixels.
    const auto path = std::filesystem::temp_directory_path() / "lantrove_simple_dialog.png";
    EXPECT_TRUE(target.SavePng(path.string()));
    std::cout << "simple dialog drawn to " << path << "\n";

    const auto* env = Find("Environment").GetComponent<Environment::EnvironmentComponent>();
    ASSERT_NE(env, nullptr);
    const auto& palette = env->Storage()->Player().Settings().Palette();  // the stored theme's
    // Offsets are in pixels from the centre of the object's bounds, with y growing downwards:
    // {-80, 22} is left of the middle and below it.
    auto pixelAt = [&](const char* path, Vector2 offset) {
        const Vector2 at = app.MainCamera().WorldToScreen(Find(path).Transform().WorldBounds().Center());
        return target.At(static_cast<int>(at.x + offset.x), static_cast<int>(at.y + offset.y));
    };
    auto near = [](Pixel p, Color c) {
        // Allows 10 steps of 255 per channel and ignores alpha. A palette value of 0.5 becomes
        // int(127.5 + 0.5) = 128, so 118 to 138 pass.
        auto ch = [](std::uint8_t v, float f) { return std::abs(int(v) - int(f * 255.0f + 0.5f)) <= 10; };
        return ch(p.r, c.r) && ch(p.g, c.g) && ch(p.b, c.b);
    };
    // The pill's middle away from its label, and inside its rounded left end; past the end's
    // curve, at the corner of its box, the panel shows.
    const Pixel pill = pixelAt("Canvas/Dialogs/Simple/Container/OK", {-80, 22});
    EXPECT_TRUE(near(pill, palette.GetColor(Theme::ColorPaletteType::Accent)))
            << int(pill.r) << "," << int(pill.g) << "," << int(pill.b);
    const Rect ok = Find("Canvas/Dialogs/Simple/Container/OK").Transform().WorldBounds();
    const Vector2 lo = app.MainCamera().WorldToScreen({ok.x, ok.y});
    const Vector2 hi = app.MainCamera().WorldToScreen({ok.x + ok.width, ok.y + ok.height});
    // Taking the smaller and larger value makes the edges right whichever way the world's y axis
    // runs on screen.
    const float left = std::min(lo.x, hi.x), top = std::min(lo.y, hi.y), bottom = std::max(lo.y, hi.y);
    const int midY = static_cast<int>((top + bottom) * 0.5f);
    // At half height the rounded end reaches furthest left, so 8 pixels in is already inside the
    // pill.
    const Pixel end = target.At(static_cast<int>(left + 8), midY);
    EXPECT_TRUE(near(end, palette.GetColor(Theme::ColorPaletteType::Accent)))
            << int(end.r) << "," << int(end.g) << "," << int(end.b);
    // Two pixels in from both sides lies outside the curve. With a radius of 24 the point is about
    // 22 * 1.41 = 31 from the curve's centre, more than 24; a square-cornered button would show
    // the accent colour here and fail.
    const Pixel corner = target.At(static_cast<int>(left + 2), static_cast<int>(top + 2));
    EXPECT_FALSE(near(corner, palette.GetColor(Theme::ColorPaletteType::Accent)))
            << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
    // The panel (nearly opaque over the shade) between the text and the button.
    const Pixel panel = pixelAt("Canvas/Dialogs/Simple/Container", {-200, 90});
    const Color expected = palette.GetColor(Theme::ColorPaletteType::PanelBackground);
    // The tolerance is 14, wider than the 10 above, because a little of the shade shows through
    // the panel while the expected colour is taken as opaque.
    EXPECT_NEAR(panel.r, expected.r * 255.0f, 14);
    EXPECT_NEAR(panel.g, expected.g * 255.0f, 14);
    EXPECT_NEAR(panel.b, expected.b * 255.0f, 14);
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs
