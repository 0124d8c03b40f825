// The theme in the real game scene: the storage's settings record reads the game configuration's
// palettes, and a setter placed in the scene follows a theme switch.
#include <gtest/gtest.h>

#include "framework/animations/GrayscalableImagesComponent.hpp"
#include "game/GameRootSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/data/Storage.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/ThemeTestSupport.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

namespace Lantrove::Theme {
namespace {

// Runs the whole game root offline until its game scene is active, compares the palette handed out
// by the player's settings with the configuration's, then adds objects of its own and switches the
// theme under them.
TEST(ThemeInGameScene, SettersFollowTheThemeOfTheStorage) {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    Platform::Engine::Application app{540, 960};
    App::GameRootSettings settings;
    settings.dataDir = data.Path();
    settings.assetsRoot = ThemeTest::AssetsRoot();
    settings.environment = GameTest::OfflineEnvironment();
    auto root = std::make_unique<App::GameRoot>(app, prefs, settings);
    root->Start();
    // Gives the root at most 600 steps of 1/60 s, ten seconds of game time, so a scene that does
    // not come up fails the assertion below instead of hanging the run.
    for (int i = 0; i < 600 && app.ActiveScene().Name() != App::GameSceneName; ++i) {
        app.Step(1.0 / 60.0);
    }
    ASSERT_EQ(app.ActiveScene().Name(), App::GameSceneName);
    auto* env = app.ActiveScene().Find("Environment")->GetComponent<Environment::EnvironmentComponent>();
    ASSERT_NE(env, nullptr);
    ASSERT_NE(env->Storage(), nullptr);
    ASSERT_NE(env->GameConfig(), nullptr);
    auto& player = env->Storage()->Player();
    const GameConfigAsset& config = *env->GameConfig();

    // The rest builds on this starting value: theme 1 goes with the dark palette here, theme 0
    // with the light one further down.
    ASSERT_EQ(player.Settings().Theme(), 1);
    for (const auto& field : ColorPaletteGame::Fields()) {
        EXPECT_EQ(player.Settings().Palette().GetColor(field.type),
                  config.Palette(ThemeType::Dark).GetColor(field.type))
                << field.name;
    }

    Platform::Engine::GameObject& object = app.ActiveScene().Find("Canvas")->AddChild("Backdrop");
    auto& image = object.AddComponent<Platform::Engine::Image>();
    object.AddComponent<ImageSetColorFromPaletteComponent>(ColorPaletteType::SimpleBackground);
    // No frame has run since the setter was added, so the colour must be applied while the
    // component is being attached. The image is added first, so it is already there to be
    // coloured.
    EXPECT_EQ(image.GetColor(), config.Palette(ThemeType::Dark).GetColor(ColorPaletteType::SimpleBackground));

    // Again no step before the check: the new colour has to reach the image within SetTheme
    // itself.
    player.Settings().SetTheme(0);
    EXPECT_EQ(image.GetColor(), config.Palette(ThemeType::Light).GetColor(ColorPaletteType::SimpleBackground));

    // Grayscale components in the scene share the scene's materials, named by the configuration.
    object.AddComponent<Tindrel::Animations::GrayscalableImagesComponent>().SetGrayscale(true);
    Platform::Engine::GameObject& other = app.ActiveScene().Find("Canvas")->AddChild("Other");
    auto& otherImage = other.AddComponent<Platform::Engine::Image>();
    other.AddComponent<Tindrel::Animations::GrayscalableImagesComponent>().SetGrayscale(true);
    ASSERT_NE(image.GetMaterial(), nullptr);
    EXPECT_EQ(image.GetMaterial()->Effect(), config.GetMaterials().grayscale);
    // Both sides are pointers, so this asks for one shared material and not merely two with the
    // same effect.
    EXPECT_EQ(image.GetMaterial(), otherImage.GetMaterial());
    root.reset();
}

}  // namespace
}  // namespace Lantrove::Theme
