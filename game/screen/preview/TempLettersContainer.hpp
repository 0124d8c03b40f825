#pragma once
// One flight of an extra word's letters: copies of the preview letters, made on top of them,
// that flash in the extra colours, then fly one after another along a curve to the extra-word
// meter, each adding one unit to it just before it arrives. Each container has its own word
// data and letters, so overlapping flights are independent.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class LetterData;
class PreviewWordData;
}  // namespace Lantrove::GameSystem::Screens::Game::Data
namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {
class LetterPreviewWordComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

class IExtraLettersTarget;

class TempLettersContainer final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using LetterPreviewWordComponent = Preview::LetterPreviewWordComponent;
    using LetterPool = Tindrel::Components::SpecialComponentPool<LetterPreviewWordComponent, Data::LetterData*>;
    using Letters = std::vector<LetterPreviewWordComponent*>;

    // Timing of a flight (seconds).
    static constexpr float ExtraDuration = 0.5f;
    static constexpr float ExtraStagger = 0.05f;
    static constexpr float ShowDuration = 0.25f;
    static constexpr float FlightStagger = 0.1f;
    static constexpr float FlightDuration = 0.5f;
    static constexpr float AddAt = 0.4f;
    static constexpr float AddDuration = 0.5f;
    static constexpr int PathPoints = 10;

    // The whole flight to `extraBadge`.
    Sequence AnimationExtra(IExtraLettersTarget& extraBadge);

    // The copies, left to right.
    const Letters& FlyingLetters() const;
    Data::PreviewWordData* WordData() const { return _wordData; }

    // Grows by one each time the container leaves its pool.
    std::uint64_t Use() const { return _use; }

    // Pool notifications: copies `letters` of `word` exactly (colours, size, scale, world
    // position) / empties the word and returns the copies.
    void OnSpawned(const std::u16string& word, const Letters& letters);
    void OnDespawned();

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's; outlives the scene
    LetterPool* _lettersPool = nullptr;                  // the container's own context's
    Data::PreviewWordData* _wordData = nullptr;          // the container's own context's
    std::uint64_t _use = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
