#pragma once
// One pack card. It knows its pack's state (locked, current, done), sets its tap to open the
// level to play in that pack (the first level again for a finished ordinary pack: the tap then
// restarts the pack) and takes it away from a pack not yet open, which is also dimmed to half
// opacity and 95 % scale. The list's visibility of the card fades and shrinks it on top of that.
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem {
class ClickComponent;
class OpenGameScreenByClickComponent;
}  // namespace Lantrove::GameSystem

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemPackComponent final : public BaseGameComponent {
public:
    std::int32_t PackId() const { return _packId; }

    void UpdateItemPack();
    // Fades and scales towards the visibility `progress` (0..1) over 0.3 s / at once.
    void Show(float progress);
    void FastShow(float progress);

    bool Opened() const { return _opened; }
    // The level a tap opens.
    std::int32_t LevelToOpen() const { return _level; }
    float MultAlpha() const { return _multAlpha; }
    float MultScale() const { return _multScale; }
    // "pack 3 locked", "pack 2 play level 17", "pack 0 done level 0".
    std::string AutomationState() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override { UpdateItemPack(); }

private:
    void StopAnimations();

    std::int32_t _packId = -1;
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;    // on the own object
    OpenGameScreenByClickComponent* _openGameScreen = nullptr;  // on the own object
    ClickComponent* _click = nullptr;                           // the press feedback, a child
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    float _multAlpha = 1;
    float _multScale = 1;
    float _shownProgress = -1;  // the visibility last aimed at
    std::int32_t _level = 0;
    bool _opened = false;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
