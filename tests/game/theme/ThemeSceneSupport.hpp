#pragma once
// A game scene for the theme and text components, headless: the scene context with the game's
// system installer and the environment signals, the environment component over a real storage
// (preferences store in a temporary folder, the small texts of the theme fixtures, the shipped
// palettes), a real tween manager stepped with the frames, and a canvas for the test's objects.
#include <filesystem>
#include <functional>
#include <memory>

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/GameSceneContext.hpp"
#include "game/GameTestSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/app/SystemInstaller.hpp"
#include "game/data/Storage.hpp"
#include "game/theme/ThemeTestSupport.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/TweenManager.hpp"

namespace ThemeTest {

// The player record's signals, delivered on the environment's bus.
struct BusSignals final : Lantrove::Data::Player::IPlayerSignals {
    // Points at the scene's env pointer rather than at the component. The constructor wires this
    // before the component exists, and the extra level lets the value set later by Build be seen
    // here.
    Lantrove::Environment::EnvironmentComponent** env = nullptr;
    void Fire(Lantrove::Data::Player::PlayerSignal s) override {
        using Lantrove::Data::Player::PlayerSignal;
        // Drops the signal when nothing is wired, when the scene is not built yet, or when the
        // environment has no bus. Signals fired while the storage starts in the ThemeScene
        // constructor end here, since env is still null.
        if (env == nullptr || *env == nullptr || (*env)->Events() == nullptr) {
            return;
        }
        // Translates two of the player's signals to the environment's types; others are ignored,
        // so a test that needs another one must add it here.
        if (s == PlayerSignal::ThemeUpdate) {
            (*env)->Events()->Fire(Tindrel::Environment::ThemeUpdateSignal{});
        } else if (s == PlayerSignal::LocaleChanged) {
            (*env)->Events()->Fire(Tindrel::Environment::LocaleChangedSignal{});
        }
    }
};

// Built from the path of this header as the compiler saw it, so the source tree must still be in
// place when the tests run.
inline std::filesystem::path ThemeFixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "Resources";
}

struct ThemeScene {
    GameTest::PlayerEnv data;
    BusSignals signals;
    Lantrove::GameConfigAsset config = Lantrove::GameConfigAsset::Load(AssetsRoot());
    Lantrove::Data::Preset::FileResourceReader texts{ThemeFixtures()};
    std::unique_ptr<Lantrove::Data::Player::Storage> storage;
    Platform::Tween::TweenManager tweens;
    Platform::DI::Container project;
    Platform::Engine::Application app{540, 960};
    Platform::DI::ComponentInjector injector{project, app};
    // Null until Build sets it; BusSignals reads it through its address, so the scene object must
    // stay where it was constructed.
    Lantrove::Environment::EnvironmentComponent* env = nullptr;
    Platform::Engine::GameObject* canvas = nullptr;

    explicit ThemeScene(int theme = 0) {
        // The storage's settings record answers with palettes from this configuration, so they are
        // filled in before the storage is made.
        data.config.Palettes = config.palettes;
        // For theme 1 the stored text is {"sound":true,"music":true,"theme":1}. It is written
        // before the storage starts, so the scene opens in the requested theme without a switch.
        data.prefs->SetString("settings", R"({"sound":true,"music":true,"theme":)" + std::to_string(theme) + "}");
        data.prefs->SetString("lang", "en");
        auto services = data.Services();
        // The services must carry the signals before they are handed to the storage on
        // construction.
        services.Signals = &signals;
        signals.env = &env;
        storage = std::make_unique<Lantrove::Data::Player::Storage>(*data.prefs, texts, services);
        storage->Init();
        // Binds objects this struct already holds, so the scene's components work with the same
        // storage, tweens and palettes that the test reads.
        project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        project.Bind<Lantrove::Data::Player::Storage>().FromInstance(*storage);
        project.Bind<Lantrove::GameConfigAsset>().FromInstance(config);
    }

    // Builds the scene; `build` adds the test's objects under the canvas.
    void Build(const std::function<void(Platform::Engine::GameObject& canvas)>& build) {
        Platform::Engine::Scene& scene = app.ActiveScene();
        Platform::Engine::Scene::BuildScope scope(scene);
        const GameTest::GameSceneContext made = GameTest::BuildGameSceneContext(scene);
        Platform::Engine::GameObject& root = *made.root;
        env = made.env;
        made.environment->AddChild("Advertising").AddComponent<Tindrel::Environment::Ads::NullAdvertisingComponent>();
        canvas = &root.AddChild("Canvas");
        canvas->AddComponent<Platform::Engine::Canvas>(Platform::Engine::Vector2{540, 960}, 0.5f);
        build(*canvas);
    }

    // One frame of `dt` seconds, tweens included.
    void Frame(float dt = 1.0f / 60) {
        // The application and the tweens advance by the same time. A test that calls app.Step
        // directly skips the tween update here.
        app.Step(dt);
        tweens.Update(dt, dt);
    }

    Lantrove::Data::Player::PlayerData& Player() { return storage->Player(); }
    // Reads the configuration and not the player's settings, so an expected colour does not depend
    // on the theme currently stored.
    const Lantrove::Theme::ColorPaletteGame& Palette(Lantrove::Theme::ThemeType theme) const {
        return config.Palette(theme);
    }
};

}  // namespace ThemeTest
