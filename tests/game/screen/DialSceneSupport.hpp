#pragma once
// A game-screen scene for the dial tests, headless: the game's system installer, the
// environment over a real storage (preferences in a temporary folder, the small level packs of
// the fixtures in the language asked for, the shipped palettes), a context declaring the game
// screen's signals and holding one CurrentGameData, the dial built by its scene builder on a
// 1080 x 1920 canvas in a 540 x 960 window, a real tween manager and pointer events queued
// through the engine's event system.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/GameSceneContext.hpp"
#include "game/GameTestSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/app/SystemInstaller.hpp"
#include "game/data/Storage.hpp"
#include "game/content/Utf16.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/screen/IGameController.hpp"
#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"
#include "game/screen/dial/DialPanelBuilder.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelLayout.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "game/theme/ThemeTestSupport.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/TweenManager.hpp"

namespace DialTest {

namespace Dial = Lantrove::GameSystem::Screens::Game::Components::DialPanel;
namespace Panel = Dial::Panel;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

inline std::filesystem::path DialFixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "Resources";
}

// Counts the game actions fired on the screen's bus.
class ActionCounter final : public Lantrove::BaseGameComponent {
public:
    int actions = 0;

protected:
    void FirstInitialisation() override {
        AddLocalSubscriber<Tindrel::GameSystem::SomeGameActionSignal>([this] { ++actions; });
    }
};

// The game controller as the dial sees it: counts what it is asked, and shuffles the dial as the
// real one does.
class RecordingController final : public Platform::Engine::Component,
                                  public Lantrove::GameSystem::Screens::Game::IGameController {
public:
    int selected = 0;
    std::u16string lastWord;
    int shuffles = 0;
    int hints = 0;
    Dial::DialPanelComponent* dial = nullptr;
    void SelectWord(Dial::Preview::PreviewWordComponent& word) override {
        ++selected;
        lastWord = word.Word();
    }
    void Hint() override { ++hints; }
    void Shuffle() override {
        ++shuffles;
        if (dial != nullptr) {
            dial->AnimationShuffle();
        }
    }
    void DebugCheat() override {}
};

struct DialScene {
    GameTest::PlayerEnv data;
    Lantrove::GameConfigAsset config = Lantrove::GameConfigAsset::Load(ThemeTest::AssetsRoot());
    Lantrove::Data::Preset::FileResourceReader texts{DialFixtures()};
    std::unique_ptr<Lantrove::Data::Player::Storage> storage;
    std::unique_ptr<Lantrove::GameSystem::Screens::Game::Data::CurrentGameData> game;
    Platform::Tween::TweenManager tweens;
    Platform::Core::Random random{7};
    Platform::DI::Container project;
    Platform::Engine::Application app{540, 960};
    Platform::DI::ComponentInjector injector{project, app};
    Platform::Engine::GameObject* screen = nullptr;
    Dial::DialPanelComponent* dial = nullptr;
    ActionCounter* counter = nullptr;
    RecordingController* controller = nullptr;
    Dial::Preview::PreviewWordComponent* preview = nullptr;

    explicit DialScene(const std::string& language = "en", int theme = 0) {
        data.config.Palettes = config.palettes;
        data.prefs->SetString("settings", R"({"sound":false,"music":false,"theme":)" + std::to_string(theme) + "}");
        data.prefs->SetString("lang", language);
        storage = std::make_unique<Lantrove::Data::Player::Storage>(*data.prefs, texts, data.Services(language));
        storage->Init();
        game = std::make_unique<Lantrove::GameSystem::Screens::Game::Data::CurrentGameData>(*storage, &data.economy);
        project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        project.Bind<Platform::Core::Random>().FromInstance(random);
        project.Bind<Lantrove::Data::Player::Storage>().FromInstance(*storage);
        project.Bind<Lantrove::GameConfigAsset>().FromInstance(config);
    }

    // Opens pack 0 level `level` and builds the scene with the dial in a 900 x 900 rectangle
    // (reference units) in the lower half of the screen.
    void Build(int level, Vector2 dialSize = {900, 900}) {
        EXPECT_TRUE(game->Init(Lantrove::GameSystem::Screens::Game::GameMode::Pack, 0, level, false));
        Platform::Engine::Scene& scene = app.ActiveScene();
        Platform::Engine::Scene::BuildScope scope(scene);
        auto* current = game.get();
        const GameTest::GameSceneContext made =
                GameTest::BuildGameSceneContext(scene, [current](Platform::DI::Container& c) {
                    Tindrel::GameSystem::DeclareGameScreenSignals(c);
                    c.Bind<Lantrove::GameSystem::Screens::Game::Data::CurrentGameData>().FromInstance(*current);
                    // The screen places the preview and the flights outside the dial and binds them.
                    c.Bind<Dial::Preview::PreviewWordComponent>().FromComponentInScene();
                    c.Bind<Dial::TempLettersSpawner::TempLettersSpawnerDialPanelComponent>().FromComponentInScene();
                });
        Platform::Engine::GameObject& root = *made.root;
        made.environment->AddChild("Advertising").AddComponent<Tindrel::Environment::Ads::NullAdvertisingComponent>();
        Platform::Engine::GameObject& canvas = root.AddChild("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>(Vector2{1080, 1920}, 0.5f);
        screen = &canvas.AddChild("Game");
        screen->Transform().Stretch();
        counter = &screen->AddComponent<ActionCounter>();
        controller = &screen->AddComponent<RecordingController>();
        Platform::Engine::GameObject& area = screen->AddChild("DialArea");
        area.Transform().SetAnchoredPosition({0, -400});
        area.Transform().SetSizeDelta(dialSize);
        Platform::Engine::GameObject& previewArea = screen->AddChild("PreviewArea");
        previewArea.Transform().SetAnchoredPosition({0, 200});
        previewArea.Transform().SetSizeDelta({900, 140});
        preview = &Dial::BuildPreviewWord(previewArea);
        dial = &Dial::BuildDialPanel(area);
        Dial::BuildTempLettersSpawner(*screen);
        controller->dial = dial;
    }

    // One frame of `dt` seconds, tweens included.
    void Frame(float dt = 1.0f / 60) {
        app.Step(dt);
        tweens.Update(dt, dt);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }

    Panel::WordDialPanelComponent& Panel() const { return *dial->WordDialPanel(); }
    Panel::WordDialPanelLayout& Layout() const { return *Panel().Layout(); }
    const std::vector<Panel::LetterWordDialPanelComponent*>& Tiles() const { return Panel().Letters(); }
    // The first tile carrying `letter`, skipping `skip` such tiles.
    Panel::LetterWordDialPanelComponent* Tile(char16_t letter, int skip = 0) const {
        for (auto* tile : Tiles()) {
            if (tile->Letter() == letter && skip-- == 0) {
                return tile;
            }
        }
        return nullptr;
    }
    Vector2 ScreenOf(Vector3 world) const { return app.MainCamera().WorldToScreen(world.XY()); }
    Vector2 ScreenOf(const Panel::LetterWordDialPanelComponent& tile) const {
        return ScreenOf(tile.Transform().Position());
    }
    // A point of the disc between the tiles: its centre.
    Vector2 DiscCentre() const { return ScreenOf(Panel().Transform().Position()); }

    void Press(Vector2 screenPx) {
        app.QueuePointerDown(screenPx);
        Frame();
    }
    void Move(Vector2 screenPx) {
        app.QueuePointerMove(screenPx);
        Frame();
    }
    void Release(Vector2 screenPx) {
        app.QueuePointerUp(screenPx);
        Frame();
    }
    // Moves in small steps, as a finger does, so every tile on the way is entered and left.
    void DragTo(Vector2 from, Vector2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            Move(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        }
    }
    std::string Word() const { return Lantrove::Text::ToUtf8(Panel().CurrentWord()); }
    std::size_t ConnectorPoints() const { return Panel().Connector()->Points().size(); }
};

}  // namespace DialTest
