#pragma once
// The game screen's controller. For now a shell: it remembers which level it was opened for
// and shows its back button; the level itself comes with the game screen's components. The
// screen's buttons already ask it for hints, shuffles and the tester's check (IGameController);
// the shell does nothing with them while no level is shown.
#include "game/content/GameMode.hpp"
#include "game/screen/IGameController.hpp"
#include "game/system/BaseScreenController.hpp"
#include "game/system/IGameScreen.hpp"

#include <cstdint>

namespace Lantrove::GameSystem::Screens::Game {

class GameController final : public BaseScreenController, public IGameScreen, public IGameController {
public:
    GameController& Init(GameMode mode, std::int32_t param1, std::int32_t param2, bool beforeShowInterstitial) override;

    void SelectWord(Components::DialPanel::Preview::PreviewWordComponent& /*word*/) override {}
    void Hint() override {}
    void Shuffle() override {}
    void DebugCheat() override {}

    GameMode Mode() const { return _mode; }
    std::int32_t Param1() const { return _param1; }
    std::int32_t Param2() const { return _param2; }
    bool BeforeShowInterstitial() const { return _beforeShowInterstitial; }

private:
    GameMode _mode = GameMode::Pack;
    std::int32_t _param1 = 0;
    std::int32_t _param2 = 0;
    bool _beforeShowInterstitial = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game
