#pragma once
// The hand on the daily tab's header that invites a returning player to the daily puzzle. It
// shows while the player has not looked at the daily tab in this session, has played more than
// one session, has started fewer than two daily levels and today's puzzle is not done. A new
// session brings it back unless the daily tab is open at that moment.
#include "game/select/TabElementsSelectLevel.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

class DailyTeaserInnerTabElementComponent final : public BaseInnerTabElementComponent {
public:
    ::Platform::Engine::GameObject* hand = nullptr;  // set by the scene

    bool HandShown() const;

protected:
    void FirstInitialisation() override;
    void UpdateSelectedTab(bool selected) override;

private:
    void Refresh();

    bool _current = false;
    bool _turned = false;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
