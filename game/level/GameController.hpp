#pragma once
// The rules of the game screen and its screen controller: judges a spelled word (a target word
// found or repeated, a new or known extra word, a rejected non-word, a too-short one), spends
// hints, shuffles the dial, turns a full extra meter into hints and completes the level. What it
// decides is shown by the screen's components (their animations end in the controller's next
// step), recorded in the player record, reported to analytics and the platform game services.
//
// Every tween it starts is tagged with the controller: disabling the screen completes them all
// (found-word marking and completion checks run) before the level's progress is saved.
#include "game/content/GameMode.hpp"
#include "game/screen/IGameController.hpp"
#include "game/system/BaseScreenController.hpp"
#include "game/system/IGameScreen.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Lantrove::Data::Player {
class PlayerData;
}
namespace Lantrove::Environment::Network::Platform {
class BasePlatform;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem {
class DialogsOpenerComponent;
class ScreensOpenerComponent;
}  // namespace Lantrove::GameSystem

namespace Lantrove::GameSystem::Screens::Game {

namespace Data {
class CurrentGameData;
}
namespace Components {
namespace WordsField::List {
class WordsListComponent;
}
namespace DialPanel {
class DialPanelComponent;
}
namespace Buttons::Hint {
class HintGameButtonComponent;
}
namespace Badge {
class BadgeContainerGameComponent;
}
namespace Extra {
class ExtraBadgeContainerComponent;
}
namespace HideAnimation {
class BaseHideAnimationGameComponent;
}
}  // namespace Components

// The screen's pieces the controller acts on; the scene builder sets them (all live on the
// game screen, as long as the controller). Any may be null in a partial scene: the steps that
// need a missing piece are skipped.
struct GameScreenParts {
    Components::WordsField::List::WordsListComponent* wordsList = nullptr;
    Components::DialPanel::DialPanelComponent* dialPanel = nullptr;
    Components::Buttons::Hint::HintGameButtonComponent* hintButton = nullptr;
    Components::Badge::BadgeContainerGameComponent* badge = nullptr;
    Components::Extra::ExtraBadgeContainerComponent* extra = nullptr;
    // In the scene's order: what moves away when the level is complete.
    std::vector<Components::HideAnimation::BaseHideAnimationGameComponent*> hideAnimations;
};

class GameController final : public BaseScreenController, public IGameScreen, public IGameController {
public:
    // The level the screen is about to show (the screen opener calls it before the switch).
    GameController& Init(GameMode mode, std::int32_t param1, std::int32_t param2, bool beforeShowInterstitial) override;

    void SelectWord(Components::DialPanel::Preview::PreviewWordComponent& word) override;
    void Hint() override;
    void Shuffle() override;
    void DebugCheat() override;

    // The extra meter pays out a hint whenever it holds its maximum (again, while it does).
    void CheckExtra();
    // Completes the level when every target word is shown as found.
    void CheckGameStatus();

    // Whether the rate-us question is due when a level shows (an interstitial just shown aside).
    static bool RateUsDue(Lantrove::Data::Player::PlayerData& player);

    // The level last asked for (also when its content could not be loaded).
    GameMode Mode() const { return _mode; }
    std::int32_t Param1() const { return _param1; }
    std::int32_t Param2() const { return _param2; }
    bool BeforeShowInterstitial() const { return _beforeShowInterstitial; }

    void SetParts(GameScreenParts parts) { _parts = std::move(parts); }
    const GameScreenParts& Parts() const { return _parts; }
    Data::CurrentGameData* CurrentGame() const { return _currentGameData; }

    ::Platform::Tween::Tween AnimationHide(float duration) override;
    void OnResumeAfterDialog() override { ShowBannerIfNeed(); }

    // Durations of the controller's own steps (scene settings).
    float _durationHint = 0.5f;
    float _durationHide = 0.5f;
    float _durationExtraWarning = 0.5f;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    void OnDisabled() override;
    void OnApplicationPause(bool paused) override;

private:
    void CompleteLevel();
    void AfterExtraAnimation();
    void ShowBannerIfNeed();
    void HideBanner();
    void FireGameAction();
    void Event(const std::string& name) const;
    void Event(const std::string& name, std::initializer_list<std::pair<std::string, std::string>> added) const;
    void SaveProgress();
    void SavePlayer();
    const ::Platform::Engine::RectTransform* RectOf(const ::Platform::Engine::Component* component) const;
    Lantrove::Data::Player::PlayerData* Player() const;
    Lantrove::Environment::Network::Platform::BasePlatform* PlatformServices() const;

    DialogsOpenerComponent* _dialogs = nullptr;          // the scene's
    ScreensOpenerComponent* _screens = nullptr;          // the scene's
    Data::CurrentGameData* _currentGameData = nullptr;   // the screen context's
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
    GameScreenParts _parts;
    GameMode _mode = GameMode::Pack;
    std::int32_t _param1 = 0;
    std::int32_t _param2 = 0;
    bool _beforeShowInterstitial = false;
    bool _initialised = false;  // Init has been called: the screen has a level to show
    bool _levelOpen = false;    // the last Init found the level's content
};

}  // namespace Lantrove::GameSystem::Screens::Game
