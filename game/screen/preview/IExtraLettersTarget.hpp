#pragma once
// Where the letters of an extra word fly: the extra-word meter, seen from the flights. The meter
// answers where it is, shows itself, and counts one unit per arriving letter.
#include <cstdint>

#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

class IExtraLettersTarget {
public:
    virtual ~IExtraLettersTarget() = default;
    // The world position the letters fly to.
    virtual ::Platform::Engine::Vector3 LettersTargetPosition() const = 0;
    // The meter's show animation (an empty interval when it is shown already).
    virtual ::Platform::Tween::Tween AnimationShowForLetters(float duration) = 0;
    // Adds `add` to the meter over `duration`.
    virtual ::Platform::Tween::Tween AnimationAddForLetters(std::int32_t add, float duration) = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
