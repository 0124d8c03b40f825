/*
 * Runs each extra word's flight in a pooled container of its own. Spawning hands the word and
 * letters to the container, which copies them before AnimationExtra returns, so the caller may
 * empty its preview straight away. The returned sequence plays the container's flight and then
 * gives the container back.
 */
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"

#include <algorithm>
#include "platform/core/Log.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/preview/TempLettersContainer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

using ::Platform::Tween::Sequence;
using Tindrel::Animations::TweenHelper;

void TempLettersSpawnerDialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _pool = in.Get<ContainerPool>();
    if (_pool == nullptr) {
        LOG_ERROR("letter-flight spawner '{}' lacks its pool of containers", Object().Name());
    }
}

const std::vector<TempLettersContainer*>& TempLettersSpawnerDialPanelComponent::Containers() const {
    static const std::vector<TempLettersContainer*> none;
    return _pool != nullptr ? _pool->SpawnedItems() : none;
}

Sequence TempLettersSpawnerDialPanelComponent::AnimationExtra(const std::u16string& word, const Letters& letters,
                                                              IExtraLettersTarget& extraBadge) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    TempLettersContainer* container = _pool != nullptr ? _pool->Spawn(word, letters) : nullptr;
    // Without a container the caller still gets a usable sequence, just with nothing in it.
    if (container == nullptr) {
        return sequence;
    }
    sequence.Append(container->AnimationExtra(extraBadge));
    ContainerPool* pool = _pool;
    // Read after Spawn, which has already raised the number. If this flight holds use 3 and the
    // container is out again as use 4, the callback leaves it alone. The number alone is not
    // enough, since it stays 3 while the container rests in the pool; hence the search too.
    const std::uint64_t use = container->Use();
    sequence.AppendCallback([pool, container, use] {
        // Not if the container went back already (and maybe out again for another flight).
        const auto& spawned = pool->SpawnedItems();
        if (container->Use() == use && std::find(spawned.begin(), spawned.end(), container) != spawned.end()) {
            pool->Despawn(container);
        }
    });
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
