// The real game screen at the smallest and the largest window the game supports, a common wide
// monitor and a window just wide enough to stand field and dial side by side, with a level of
// seven tiles and twelve words in German (the longest texts): every field cell, every dial tile,
// the dial's disc and the round buttons lie wholly inside the window, the field keeps clear of
// the disc, the buttons keep a clear gap from the disc, and neither cells nor tiles are tiny.
#include "game/GameRootSupport.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/content/LevelPresetData.hpp"
#include "game/level/GameController.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace Lantrove::GameSystem::Screens::Game {
namespace {

using namespace Platform::Engine;

// Corners rather than origin and size, so that growing a box over several others and testing two
// for overlap are plain comparisons. Code that takes a Box expects x0 <= x1 and y0 <= y1, the
// order in which OnScreen returns it.
struct Box {
    float x0, y0, x1, y1;  // window pixels, y down
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

struct Window {
    int w, h;
};

class GameScreenFitTest : public ::testing::TestWithParam<Window> {
protected:
    // The config file and the language are in place before the root is built and started, so the
    // first layout already uses the German texts. A fatal failure in here makes googletest skip
    // the test body but still run TearDown.
    void SetUp() override {
        const Window window = GetParam();
        application = std::make_unique<Application>(window.w, window.h);
        data.Write("remote_config.json", R"({"group": "b"})");
        prefs.SetString("lang", "de");
        auto settings = GameTest::CachedRootSettings(data.Path(), assets);
        root = std::make_unique<App::GameRoot>(*application, prefs, settings);
        root->Start();
        // At most 600 steps of a sixtieth, ten simulated seconds, for the loading to reach the
        // game scene. The loop leaves early once the scene is active, and the assertion below
        // tells arrival from running out of steps.
        for (int i = 0; i < 600 && application->ActiveScene().Name() != App::GameSceneName; ++i) {
            application->Step(1.0 / 60.0);
        }
        ASSERT_EQ(application->ActiveScene().Name(), App::GameSceneName);
        Frames(40);
    }
    // The scene's objects go first, while the root, the assets and the application they were made
    // with still exist. Then the root goes, which was built on the application and the
    // preferences.
    void TearDown() override {
        if (application != nullptr) {
            application->ActiveScene().DestroyAll();
        }
        root.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            application->Step(1.0 / 60.0);
        }
    }
    GameObject& Find(const char* path) {
        GameObject* o = application->ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // World y grows upwards and window y downwards, so the corner with the smaller world y comes
    // out with the larger window y. Taking the minimum and maximum of both projected corners puts
    // them back in order.
    Box OnScreen(const RectTransform& t) {
        const Rect r = t.WorldBounds();
        const Vector2 a = application->MainCamera().WorldToScreen(Vector2{r.x, r.y});
        const Vector2 b = application->MainCamera().WorldToScreen(Vector2{r.x + r.width, r.y + r.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    ::testing::AssertionResult Inside(const Box& b) {
        const Window window = GetParam();
        // Half a pixel of slack for rounding: in a window 480 wide, a right edge at 480.4 passes
        // and one at 480.6 fails.
        const float e = 0.5f;
        if (b.x0 >= -e && b.y0 >= -e && b.x1 <= static_cast<float>(window.w) + e &&
            b.y1 <= static_cast<float>(window.h) + e) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ") leaves the window";
    }
    // Whether the box reaches into the circle inscribed in `disc`.
    static bool IntoCircle(const Box& disc, const Box& b) {
        const float r = disc.Width() / 2, cx = disc.x0 + r, cy = disc.y0 + disc.Height() / 2;
        // The point of the box nearest to the circle's centre. With the centre inside the box it
        // is the centre itself, at distance 0. std::clamp needs its lower bound not above its
        // upper one, hence the ordered corners.
        const float nx = std::clamp(cx, b.x0, b.x1), ny = std::clamp(cy, b.y0, b.y1);
        // Squared distances spare the root. The 1 taken off lets a touching box pass: with r = 100
        // the distance has to fall below the root of 9999, about 99.995, to count as reaching in.
        return (cx - nx) * (cx - nx) + (cy - ny) * (cy - ny) < r * r - 1;
    }
    // How far the box stays off the circle inscribed in `disc` (negative: it reaches in).
    static float GapToCircle(const Box& disc, const Box& b) {
        // Same nearest point as in IntoCircle, but as a distance in pixels: for a disc from 0 to
        // 200 on both axes and a box starting at x = 230 level with its centre, 130 - 100 gives a
        // gap of 30. The least possible value is -r, when the box covers the centre.
        const float r = disc.Width() / 2, cx = disc.x0 + r, cy = disc.y0 + disc.Height() / 2;
        const float nx = std::clamp(cx, b.x0, b.x1), ny = std::clamp(cy, b.y0, b.y1);
        return std::sqrt((cx - nx) * (cx - nx) + (cy - ny) * (cy - ny)) - r;
    }

    // Members are destroyed in reverse order of declaration, so the root goes before the assets,
    // the application and the preferences it was given. Keep that order when adding one.
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    std::unique_ptr<Application> application;
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<App::GameRoot> root;
};

TEST_P(GameScreenFitTest, FieldDialAndButtonsLieInsideTheWindowApartAndLargeEnough) {
    // Opened straight through the opener, so the level needs no stored progress. The 90 frames
    // after it, a second and a half, let the screen switch finish before anything is measured.
    Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>()->OpenGameScreen({0.5f, 0.5f}, GameMode::Pack, 20, 10);
    Frames(90);
    GameObject& game = Find("Canvas/Screens/Game");
    const auto* level = game.GetComponent<GameController>()->CurrentGame()->LevelPresetData();
    ASSERT_NE(level, nullptr);
    // A short level would leave room for large cells and let the size checks below pass without
    // testing much.
    ASSERT_GE(level->Words.size(), 10u) << "a level with a full field";

    const auto cells = game.GetComponentsInChildren<Components::WordsField::Word::LetterFieldComponent>();
    const auto* list = game.GetComponentInChildren<Components::WordsField::List::WordsListComponent>();
    ASSERT_NE(list, nullptr);
    // Starts inside out, so the first cell replaces all four sides and later ones only widen the
    // box.
    Box field{1e9f, 1e9f, -1e9f, -1e9f};
    int fieldCells = 0;
    for (const auto* cell : cells) {
        // Compares the nearest enclosing list with the field's own. Counting other cells would
        // stretch the field box and break the letter count below.
        if (cell->Object().GetComponentInParent<Components::WordsField::List::WordsListComponent>() != list) {
            continue;  // the preview's and the flights' cells
        }
        const Box b = OnScreen(cell->Transform());
        EXPECT_TRUE(Inside(b));
        EXPECT_GE(std::min(b.Width(), b.Height()), 24.0f) << "a field cell is tiny";
        field = {std::min(field.x0, b.x0), std::min(field.y0, b.y0), std::max(field.x1, b.x1),
                 std::max(field.y1, b.y1)};
        ++fieldCells;
    }
    std::size_t letters = 0;
    for (const auto& word : level->Words) {
        letters += word.size();
    }
    // One cell per letter of each word, with none shared between words: words of 5 and 7 letters
    // need 12 cells. It also shows that the loop above really measured the whole field.
    EXPECT_EQ(fieldCells, static_cast<int>(letters));

    const auto* panel = game.GetComponentInChildren<Components::DialPanel::Panel::WordDialPanelComponent>();
    ASSERT_NE(panel, nullptr);
    const Box disc = OnScreen(panel->Transform());
    EXPECT_TRUE(Inside(disc));
    EXPECT_FALSE(IntoCircle(disc, field)) << "the field reaches into the dial";
    const auto tiles = game.GetComponentsInChildren<Components::DialPanel::Panel::LetterWordDialPanelComponent>();
    ASSERT_EQ(tiles.size(), level->Letters.size());
    for (const auto* tile : tiles) {
        const Box b = OnScreen(tile->Transform());
        EXPECT_TRUE(Inside(b));
        EXPECT_GE(b.Width(), 40.0f) << "a dial tile is tiny";
        // Two boxes overlap when their ranges cross on both axes. The comparisons are strict, so
        // boxes that share an edge pass.
        EXPECT_FALSE(b.x0 < field.x1 && field.x0 < b.x1 && b.y0 < field.y1 && field.y0 < b.y1)
                << "a tile lies over the field";
    }

    // The gap asked for below grows with the window: 2 % of the height is 12.8 pixels at 640 and
    // 28.8 at 1440.
    for (const char* name : {"Canvas/Screens/Game/Regions/RightControls/Hint/Body",
                             "Canvas/Screens/Game/Regions/LeftControls/Shuffle/Body"}) {
        const Box b = OnScreen(Find(name).Transform());
        EXPECT_TRUE(Inside(b)) << name;
        EXPECT_FALSE(IntoCircle(disc, b)) << name << " lies on the dial";
        // Not tucked against the disc either: a clear gap between the button's box and it.
        EXPECT_GE(GapToCircle(disc, b), 0.02f * static_cast<float>(GetParam().h)) << name << " crowds the dial";
        EXPECT_FALSE(b.x0 < field.x1 && field.x0 < b.x1 && b.y0 < field.y1 && field.y0 < b.y1)
                << name << " lies over the field";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GameScreenFitTest,
                         ::testing::Values(Window{480, 640}, Window{2560, 1440}, Window{1600, 900}, Window{1150, 1000}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             // Names each case after its window, such as 480x640. googletest
                             // accepts only letters, digits and underscores here, and the names
                             // within a suite must differ.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game
