#pragma once
// A memory pool of plain objects, bound in an installer with an initial size. Items are made
// in advance by the pool's context (constructed and injected like any bound object), never
// destroyed while the pool lives, and told when they are spawned (with the spawn arguments)
// and despawned:
//
//   struct Cell { void OnSpawned(int day); void OnDespawned(); };
//   container.BindPool<Cell, int>(31);
//   Cell* cell = in.Get<ObjectPool<Cell, int>>()->Spawn(5);
//
// SpawnedItems lists the items out of the pool in spawn order.
#include "platform/di/Access.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/PoolCore.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::DI {

template <class T, class... Args>
class ObjectPool {
public:
    using Maker = std::function<std::unique_ptr<T>(Injector&)>;

    // `context` (not owned) makes the items and must outlive the pool. Without `make`, items
    // are built by construct-and-inject.
    ObjectPool(Container& context, std::size_t initialSize, Maker make = {})
            : _core(KeyOf<T>(), [context = &context, make = std::move(make)]() -> Owned {
                  Injector in(*context, KeyOf<T>());
                  if (make) {
                      return Own(make(in));
                  }
                  if constexpr (Access::Constructible<T>) {
                      return Own(Access::Construct<T>(in));
                  } else {
                      return Owned(nullptr, [](void*) {});
                  }
              }) {
        _core.Prewarm(initialSize);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A waiting item (or a new one), told OnSpawned(args...), then appended to SpawnedItems.
    T* Spawn(const Args&... args) {
        T* item = static_cast<T*>(_core.Take());
        if (item == nullptr) {
            return nullptr;
        }
        Access::OnSpawned(*item, args...);
        _spawnedItems.push_back(item);
        return item;
    }

    // Tells the item OnDespawned, removes it from SpawnedItems and keeps it for reuse.
    void Despawn(T* item) {
        auto it = std::find(_spawnedItems.begin(), _spawnedItems.end(), item);
        if (it == _spawnedItems.end()) {
            LogForeignDespawn(KeyOf<T>());
            return;
        }
        Access::OnDespawned(*item);
        // The notification may have changed the list.
        it = std::find(_spawnedItems.begin(), _spawnedItems.end(), item);
        if (it != _spawnedItems.end()) {
            _spawnedItems.erase(it);
            _core.Return(item);
        }
    }

    // Despawns every spawned item in spawn order; works on a copy, so notifications may
    // despawn others.
    void DespawnAll() {
        const std::vector<T*> items = _spawnedItems;
        for (T* item : items) {
            if (std::find(_spawnedItems.begin(), _spawnedItems.end(), item) != _spawnedItems.end()) {
                Despawn(item);
            }
        }
    }

    const std::vector<T*>& SpawnedItems() const { return _spawnedItems; }
    std::size_t NumTotal() const { return _core.NumTotal(); }
    std::size_t NumInactive() const { return _core.NumInactive(); }
    std::size_t NumActive() const { return _spawnedItems.size(); }

private:
    PoolCore _core;
    std::vector<T*> _spawnedItems;
};

template <class T, class... Args>
Binder<ObjectPool<T, Args...>, ObjectPool<T, Args...>> Container::BindPool(
        std::size_t initialSize, std::type_identity_t<std::function<std::unique_ptr<T>(Injector&)>> make) {
    return Bind<ObjectPool<T, Args...>>().FromMethod([initialSize, make = std::move(make)](Injector& in) {
        return std::make_unique<ObjectPool<T, Args...>>(in.Context(), initialSize, make);
    });
}

}  // namespace Platform::DI
