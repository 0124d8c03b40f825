#pragma once
// Makes the flights of extra words: each AnimationExtra takes a container from the pool (two
// made in advance, more when flights overlap), copies the preview letters into it and answers
// the flight, at whose end the container goes back to the pool.
#include <string>
#include <vector>

#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {
class LetterPreviewWordComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

class IExtraLettersTarget;
class TempLettersContainer;

class TempLettersSpawnerDialPanelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using Letters = std::vector<Preview::LetterPreviewWordComponent*>;
    using ContainerPool = Tindrel::Components::SpecialComponentPool<TempLettersContainer, std::u16string, Letters>;

    Sequence AnimationExtra(const std::u16string& word, const Letters& letters, IExtraLettersTarget& extraBadge);

    // The flights under way.
    const std::vector<TempLettersContainer*>& Containers() const;
    ContainerPool* Pool() const { return _pool; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's; outlives the scene
    ContainerPool* _pool = nullptr;                      // the spawner's context's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
