#pragma once
// The badge's progress: the share of the month's days completed for a calendar level; for a
// pack level the pack's progress up to the open level, not counting it. It is shown by the
// child `Fill`, a pill whose right anchor is the share (so both its ends stay round).
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class CurrentGameData;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

class ProgressBadgeGameComponent final : public BaseGameComponent {
public:
    // The fill for the open level, 0..1.
    float Progress() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    ::Platform::Engine::RectTransform* _fill = nullptr;  // the child `Fill`
    Data::CurrentGameData* _currentGameData = nullptr;   // the screen's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
