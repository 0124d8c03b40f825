#pragma once
// The gift meter's bar in the pack completion dialog: a rectangle from the left edge of its
// track (left anchor 0) to the share filled (right anchor value / max). One step adds 1 to the
// value: the add sound, then the right anchor moves to the new share.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <string>

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class FillProgressbarGiftCompleteComponent final : public BaseGameComponent {
public:
    static constexpr float StepDuration = 0.5f;

    void Reset(std::int32_t value, std::int32_t max);
    ::Platform::Tween::Sequence AnimationAddValue();

    std::int32_t Value() const { return _value; }
    std::int32_t Max() const { return _max; }
    // The share shown (the right anchor).
    float Shown() const;

    std::string progressAddSound;  // scene setting

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    float Share(std::int32_t value) const;

    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::int32_t _value = 0;
    std::int32_t _max = 1;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
