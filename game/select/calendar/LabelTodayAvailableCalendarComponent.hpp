#pragma once
// Shows its `label` ("today's puzzle is waiting") only while today's daily puzzle is not
// completed; refreshed when shown, at the start of every play session and after a merge.
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class LabelTodayAvailableCalendarComponent final : public BaseGameComponent {
public:
    ::Platform::Engine::GameObject* label = nullptr;  // set by the scene

protected:
    void FirstInitialisation() override;
    void Reinitialise() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
