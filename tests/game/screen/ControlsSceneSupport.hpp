#pragma once
// A game screen for the screen's controls, headless: the scene context with the game's system
// installer and the environment signals, the environment component over a real storage (a
// preferences store in a temporary folder, the game fixtures' texts and levels, the shipped
// palettes and packs) whose record signals reach the environment's bus, an advertising
// component and ads splash whose rewarded video the test loads and pays out, and a "Game"
// screen object with a recording game controller and the screen's context (its signals, the
// open level). The tween manager runs with the frames, on a manual clock.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/GameSceneContext.hpp"
#include "game/GameTestSupport.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/app/StorageInstaller.hpp"
#include "game/app/SystemInstaller.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/screen/IGameController.hpp"
#include "game/theme/ThemeTestSupport.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/TweenManager.hpp"

namespace ControlsTest {

// Rewarded videos the test controls: `loaded` says whether one is available.
class FakeAdvertising final : public Tindrel::Environment::Ads::BaseAdvertisingComponent {
public:
    void ShowBottomBanner() override {}
    void HideBanner() override {}
    bool ShowInterstitial(std::int32_t, std::function<void()>) override { return false; }
    void ShowRewardedVideo(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsLoadedRewardedVideo() const override { return loaded; }
    bool CanShowInterstitial(std::int32_t) const override { return false; }
    bool IsMustShowInterstitialNow(std::int32_t) const override { return false; }
    bool loaded = false;
};

// Remembers each video asked for; PayOut runs the reward of the last one.
class FakeAdsSplash final : public Tindrel::Components::BaseTindrelComponent,
                            public Tindrel::GameSystem::IAdsSplashController {
public:
    bool IsInterstitialWithSplash() const override { return false; }
    std::function<bool()> ShowInterstitial(std::int32_t, float) override {
        return [] { return true; };
    }
    Platform::Tween::Sequence ShowInterstitialTween(std::int32_t, float) override { return {}; }
    bool IsInterstitialShownInLastRun() const override { return false; }
    bool IsShowing() const override { return false; }
    bool IsLoadedRewardedVideo() const override { return ads != nullptr && ads->loaded; }
    void ShowRewardedVideo(const std::string& place, std::function<void()> rewarded) override {
        if (!IsLoadedRewardedVideo()) {
            return;
        }
        asked.push_back(place);
        _reward = std::move(rewarded);
    }
    bool PayOut() {
        if (!_reward) {
            return false;
        }
        auto reward = std::move(_reward);
        _reward = {};
        reward();
        return true;
    }

    FakeAdvertising* ads = nullptr;
    std::vector<std::string> asked;

private:
    std::function<void()> _reward;
};

// Stands for the game controller: counts what the controls ask of it. A hint, as the real
// controller does, is taken through `hintButton` when one is set.
class RecordingController final : public Lantrove::BaseGameComponent,
                                  public Lantrove::GameSystem::Screens::Game::IGameController {
public:
    void Hint() override {
        ++hints;
        if (onHint) {
            onHint();
        }
    }
    void SelectWord(
            Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview::PreviewWordComponent&) override {}
    void Shuffle() override { ++shuffles; }
    void DebugCheat() override { ++cheats; }

    int hints = 0;
    int shuffles = 0;
    int cheats = 0;
    std::function<void()> onHint;
};

// The record's signals on the environment's bus, once the scene has one.
struct LateBusSignals final : Lantrove::Data::Player::IPlayerSignals {
    std::unique_ptr<Lantrove::App::BusPlayerSignals> bus;
    void Fire(Lantrove::Data::Player::PlayerSignal s) override {
        if (bus != nullptr) {
            bus->Fire(s);
        }
    }
};

struct ControlsScene {
    using CurrentGameData = Lantrove::GameSystem::Screens::Game::Data::CurrentGameData;

    GameTest::PlayerEnv data;
    LateBusSignals signals;
    Lantrove::GameConfigAsset config = Lantrove::GameConfigAsset::Load(ThemeTest::AssetsRoot());
    std::unique_ptr<Lantrove::Data::Player::Storage> storage;
    std::unique_ptr<CurrentGameData> game;
    Platform::Tween::TweenManager tweens;
    Platform::DI::Container project;
    Platform::Engine::Application app{540, 960};
    Platform::DI::ComponentInjector injector{project, app};
    Lantrove::Environment::EnvironmentComponent* env = nullptr;
    FakeAdvertising* ads = nullptr;
    FakeAdsSplash* splash = nullptr;
    Platform::Engine::GameObject* canvas = nullptr;
    Platform::Engine::GameObject* screen = nullptr;
    Platform::Engine::GameObject* flights = nullptr;
    RecordingController* controller = nullptr;

    // `records` are stored before the player record is read (key -> JSON text).
    explicit ControlsScene(const std::vector<std::pair<std::string, std::string>>& records = {}) {
        data.config.Palettes = config.palettes;
        data.config.Packs = config.packs;
        data.prefs->SetString("lang", "en");
        for (const auto& [key, value] : records) {
            data.prefs->SetString(key, value);
        }
        auto services = data.Services();
        services.Signals = &signals;
        storage = std::make_unique<Lantrove::Data::Player::Storage>(*data.prefs, data.resources, services);
        storage->Init();
        game = std::make_unique<CurrentGameData>(*storage, &data.economy);
        project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        project.Bind<Lantrove::Data::Player::Storage>().FromInstance(*storage);
        project.Bind<Lantrove::GameConfigAsset>().FromInstance(config);
    }
    ~ControlsScene() { app.ActiveScene().DestroyAll(); }

    // Opens a level of the open-level record (before Build, so the screen shows it).
    bool OpenLevel(Lantrove::GameSystem::Screens::Game::GameMode mode, int p1, int p2) {
        return game->Init(mode, p1, p2, false);
    }

    // Builds the scene; `build` adds the test's objects under the game screen.
    void Build(const std::function<void(Platform::Engine::GameObject& screen)>& build) {
        Platform::Engine::Scene& scene = app.ActiveScene();
        Platform::Engine::Scene::BuildScope scope(scene);
        const GameTest::GameSceneContext made = GameTest::BuildGameSceneContext(scene);
        Platform::Engine::GameObject& root = *made.root;
        Platform::Engine::GameObject& environment = *made.environment;
        env = made.env;
        ads = &environment.AddChild("Advertising").AddComponent<FakeAdvertising>();
        splash = &environment.AddChild("AdsSplash").AddComponent<FakeAdsSplash>();
        splash->ads = ads;
        canvas = &root.AddChild("Canvas");
        canvas->AddComponent<Platform::Engine::Canvas>(Platform::Engine::Vector2{1080, 1920}, 0.5f);
        screen = &canvas->AddChild("Game");
        screen->Transform().SetAnchors({0, 0}, {1, 1});
        screen->Transform().SetSizeDelta({0, 0});
        controller = &screen->AddComponent<RecordingController>();
        CurrentGameData* open = game.get();
        screen->AddComponent<Platform::DI::ObjectContext>().AddInstaller([open](Platform::DI::Container& c) {
            Tindrel::GameSystem::DeclareGameScreenSignals(c);
            c.Bind<CurrentGameData>().FromInstance(*open);
        });
        build(*screen);
        flights = &screen->AddChild("Flights");
    }

    // Called once the scene is built and awake: the record's signals go to the environment.
    void ConnectSignals() {
        if (env != nullptr && env->Events() != nullptr) {
            signals.bus = std::make_unique<Lantrove::App::BusPlayerSignals>(*env->Events());
        }
    }

    // A tap on the centre of `object` through the event system.
    void Tap(const Platform::Engine::GameObject& object) {
        const auto at = app.MainCamera().WorldToScreen(object.Transform().WorldBounds().Center());
        app.QueuePointerDown(at);
        Frame();
        app.QueuePointerUp(at);
        Frame();
    }

    // One frame of `dt` seconds, tweens included.
    void Frame(float dt = 1.0f / 60) {
        app.Step(dt);
        tweens.Update(dt, dt);
    }
    void Run(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Frame(dt);
        }
    }
    // Re-shows the screen: every component re-initialises.
    void Reshow() {
        screen->SetActive(false);
        screen->SetActive(true);
    }
    void FireGameAction() {
        auto* context = screen->GetComponent<Platform::DI::ObjectContext>();
        if (context != nullptr && context->GetContainer() != nullptr) {
            context->GetContainer()->Bus().Fire(Tindrel::GameSystem::SomeGameActionSignal{});
        }
    }

    Lantrove::Data::Player::PlayerData& Player() { return storage->Player(); }
    std::string Stored(const std::string& key) { return data.Stored(key); }
};

}  // namespace ControlsTest
