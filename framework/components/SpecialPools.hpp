#pragma once
// The container's memory pools under the framework's names. The container pools already keep
// the items out of the pool in spawn order (SpawnedItems), despawn them all over a copy of that
// list (DespawnAll), and move a spawned component's object last among its siblings, so these
// are the same classes:
//   SpecialComponentPool<T>, SpecialComponentPool<T, Arg>: engine components made from an
//       object template (bound with Container::BindComponentPool);
//   SpecialObjectPool<T>, <T, A>, <T, A, B>: plain poolable objects (Container::BindPool).
// Items hear OnSpawned(args...) and OnDespawned().
#include "platform/di/ComponentPool.hpp"
#include "platform/di/ObjectPool.hpp"

namespace Tindrel::Components {

template <class T, class... Args>
using SpecialComponentPool = Platform::DI::ComponentPool<T, Args...>;

template <class T, class... Args>
using SpecialObjectPool = Platform::DI::ObjectPool<T, Args...>;

}  // namespace Tindrel::Components
