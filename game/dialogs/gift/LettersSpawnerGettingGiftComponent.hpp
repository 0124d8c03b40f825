#pragma once
// The letters of the gift: tiles of the current language's alphabet (repeated as often as the
// gift's size needs) taken from a pool of 100 made in advance, which spring out of the gift box,
// scatter over the spawner's area and flash in the extra-word colours, then fly into the extra
// meter, each adding one point to it; the farthest letter arrives last, after 0.5 s.
#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Core {
class Random;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class LetterData;
class PreviewWordData;
}  // namespace Lantrove::GameSystem::Screens::Game::Data
namespace Lantrove::GameSystem::Screens::Game::Components {
namespace DialPanel::Preview {
class LetterPreviewWordComponent;
}
namespace Extra {
class ExtraBadgeContainerComponent;
}
}  // namespace Lantrove::GameSystem::Screens::Game::Components

namespace Lantrove::GameSystem::Dialogs::Gift {

class LettersSpawnerGettingGiftComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using Letter = Screens::Game::Components::DialPanel::Preview::LetterPreviewWordComponent;
    using LetterPool = Tindrel::Components::SpecialComponentPool<Letter, Screens::Game::Data::LetterData*>;
    using Extra = Screens::Game::Components::Extra::ExtraBadgeContainerComponent;

    static constexpr std::int32_t PoolSize = 100;
    static constexpr float SpawnStagger = 0.01f;
    static constexpr float ScatterDuration = 0.5f;
    static constexpr float FlightDuration = 0.5f;
    static constexpr float AddDuration = 0.5f;
    static constexpr float AddBefore = 0.1f;

    // The gift's letters: `alphabet` repeated until it holds `count` letters, cut to `count`.
    static std::u16string GiftLetters(const std::u16string& alphabet, std::int32_t count);

    // `count` letters spring out of the world position `from` and scatter.
    Sequence AnimationSpawn(::Platform::Engine::Vector3 from, std::int32_t count);
    // Every letter flies into `extra`, adding one point; `afterAdd` runs after each point.
    Sequence AnimationExtra(Extra& extra, std::function<void()> afterAdd);

    const std::vector<Letter*>& Letters() const;
    const std::u16string& Word() const { return _word; }

    // Scene settings.
    ::Platform::Engine::RectTransform* area = nullptr;  // where the letters scatter (null: the own rectangle)
    std::int32_t size = 96;                             // a tile's width and height
    std::string spawnSound;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Vector3 RandomPoint() const;

    Screens::Game::Data::PreviewWordData* _previewWordData = nullptr;  // the own context's
    LetterPool* _pool = nullptr;                                       // the own context's
    ::Platform::Core::Random* _random = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::u16string _word;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
