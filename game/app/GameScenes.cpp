/*
 * Describes the two scenes as lists of stages, each a function that adds objects to the scene it
 * is given, and registers them with the application by name. Registering builds nothing: the
 * stages run when a scene is loaded, so they own copies of what they need. In the game scene the
 * first stage sets up the installers and the environment, the second the system object and the
 * third the canvas, where the order of the build calls decides what covers what.
 */
#include "game/app/GameScenes.hpp"

#include "framework/ads/splash/AdsSplashController.hpp"
#include "game/ads/Advertising.hpp"
#include "game/ads/HouseAdsBuilder.hpp"
#include "framework/animations/GrayscaleMaterials.hpp"
#include "framework/sound/SoundInstaller.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/app/EnvironmentInstaller.hpp"
#include "game/app/FocusRingScene.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/app/LoadingComponent.hpp"
#include "game/app/PresetLoadingComponent.hpp"
#include "game/app/SoundManager.hpp"
#include "game/app/SystemController.hpp"
#include "game/app/SystemInstaller.hpp"
#include "game/app/ScreensScene.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <memory>

namespace Lantrove::App {

using namespace ::Platform::Engine;

namespace {

// Both canvases are laid out in these units, whatever the window size: the 600 wide progress bar
// takes about 56% of the 1080 width.
constexpr Vector2 ReferenceResolution{1080, 1920};

}  // namespace

// A single stage is enough here, and it captures nothing, so the definition depends on no settings
// or files.
SceneDefinition LoadingSceneDefinition() {
    SceneDefinition def;
    def.stages.push_back([](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>(ReferenceResolution, 0.5f);
        GameObject& loading = canvas.AddChild("Loading");
        loading.Transform().Stretch();
        auto& component = loading.AddComponent<GameSystem::LoadingComponent>();

        GameObject& container = loading.AddChild("Container");
        container.Transform().Stretch();
        container.AddComponent<CanvasGroup>();
        auto& background = container.AddComponent<Image>();
        // Colour channels run from 0 to 1, so the byte values are divided by 255: 35 becomes about
        // 0.137. The alpha of 1 makes the background opaque.
        background.SetColor(Color{35.0f / 255.0f, 31.0f / 255.0f, 32.0f / 255.0f, 1.0f});

        GameObject& progress = container.AddChild("Progress");
        progress.Transform().SetAnchoredPosition({0, -300});
        progress.Transform().SetSizeDelta({600, 16});
        auto& bar = progress.AddComponent<Image>();
        bar.SetType(Image::Type::Filled);
        bar.SetFillMethod(Image::FillMethod::Horizontal);
        // A filled image shows only this share of its width, so the bar starts out empty.
        bar.SetFillAmount(0);
        // The component gets a plain pointer, set only now because the bar is made after it. Both
        // live in the same object tree, the bar below the component's object.
        component.ProgressImage = &bar;

        GameObject& letter = container.AddChild("Letter");
        letter.Transform().SetSizeDelta({400, 400});
        auto& text = letter.AddComponent<Text>();
        text.SetFontSize(240);
        text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
        text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    });
    return def;
}

SceneDefinition GameSceneDefinition(std::filesystem::path assetsRoot,
                                    std::optional<Environment::EnvironmentSettings> environment) {
    SceneDefinition def;
    // The path and settings are captured by value because the stage runs long after this function
    // has returned. The settings are read and not moved out, so building the scene again finds
    // them unchanged.
    def.stages.push_back([assetsRoot, settings = std::move(environment)](Scene& scene) {
        GameObject& context = scene.CreateObject("Context");
        auto& sceneContext = context.AddComponent<::Platform::DI::SceneContext>();
        auto& system = context.AddComponent<GameSystem::SystemInstaller>();
        sceneContext.AddInstaller(system);
        sceneContext.AddInstaller(context.AddComponent<Tindrel::Sound::SoundInstaller>());
        // Loaded when the stage runs, so each build of the scene reads the configuration anew. The
        // shared pointer around the unique one keeps the installer lambda copyable, as a
        // std::function needs; all copies share the one holder.
        auto config = std::make_shared<std::unique_ptr<GameConfigAsset>>(
                std::make_unique<GameConfigAsset>(GameConfigAsset::Load(assetsRoot)));
        sceneContext.AddInstaller([config](::Platform::DI::Container& c) {
            if (*config) {
                // The grayscale components share the configured materials of this scene.
                const Lantrove::Materials& m = (*config)->GetMaterials();
                c.Bind<Tindrel::Animations::GrayscaleMaterials>().FromInstance(
                        std::make_unique<Tindrel::Animations::GrayscaleMaterials>(
                                Tindrel::Animations::GrayscaleMaterialNames{m.simple, m.grayscale, m.halfGrayscale,
                                                                            m.dynamicGrayscale}));
                // Passes ownership to the container and leaves the holder null, so the materials
                // must be read before this. Should the installer run again, the check above finds
                // null and binds nothing.
                c.Bind<GameConfigAsset>().FromInstance(std::move(*config));
            }
        });

        // GameRoot::ActiveStorage finds this object by its name and expects EnvironmentComponent
        // on it, so a rename must be made in both places.
        GameObject& environment = scene.CreateObject("Environment");
        environment.AddComponent<Environment::EnvironmentComponent>();
        // Settings given by the caller replace the file entirely; the two are not merged.
        auto& installer = environment.AddComponent<Environment::EnvironmentInstaller>(
                settings ? *settings : Environment::EnvironmentSettings::Load(assetsRoot));
        sceneContext.AddInstaller(installer);
        environment.AddChild("SoundManager").AddComponent<Environment::SoundManager>();
        environment.AddChild("Advertising").AddComponent<Environment::Ads::Advertising>();
        environment.AddChild("AdsSplash").AddComponent<Tindrel::GameSystem::AdsSplash::AdsSplashController>();
        environment.AddChild("ServerRequestManager").AddComponent<Environment::Network::Server::ServerRequestManager>();
    });
    def.stages.push_back([](Scene& scene) {
        GameObject& system = scene.CreateObject("System");
        system.AddComponent<GameSystem::SystemController>();
        system.AddComponent<GameSystem::PresetLoadingComponent>();
    });
    // Later children of the canvas draw over earlier ones, so the calls run from back to front:
    // screens, dialogs, cover, focus ring, splash, house ads. Moving a call changes what hides
    // what.
    def.stages.push_back([](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>(ReferenceResolution, 0.5f);
        GameObject& screens = canvas.AddChild("Screens");
        screens.Transform().Stretch();
        GameSystem::BuildScreens(screens);
        GameObject& dialogs = canvas.AddChild("Dialogs");
        dialogs.Transform().Stretch();
        GameSystem::BuildDialogs(dialogs);
        GameSystem::BuildChangeScreen(canvas);
        // The keyboard focus ring over the screens, dialogs and cover, but under the ads: a card
        // covers the ring of the screen below it, whose buttons it hides.
        GameSystem::BuildKeyboardFocus(canvas);
        // Above everything else: the ads splash, then what the ad network shows.
        Environment::Ads::BuildAdsSplash(canvas, scene);
        Environment::Ads::BuildHouseAds(canvas);
    });
    return def;
}

// Both arguments are copied into the definition, so the caller's objects need not outlive this
// call. No file under assetsRoot is read until the game scene is built.
void RegisterGameScenes(Application& app, const std::filesystem::path& assetsRoot,
                        const std::optional<Environment::EnvironmentSettings>& environment) {
    app.RegisterScene(LoadingSceneName, LoadingSceneDefinition());
    app.RegisterScene(GameSceneName, GameSceneDefinition(assetsRoot, environment));
}

}  // namespace Lantrove::App
