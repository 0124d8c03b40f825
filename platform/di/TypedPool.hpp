#pragma once
// What ObjectPool and ComponentPool share: the typed list of spawned items over a PoolCore, the
// spawn and despawn notifications, and the counts. `Hooks` adds what a kind of pool does around
// them (ComponentPool switches the item's object on and off):
//
//   struct Hooks {
//       static void Taken(T&);      // out of the pool, before OnSpawned
//       static void Spawned(T&);    // after OnSpawned, once listed
//       static void Returning(T&);  // before OnDespawned
//   };
#include "platform/di/Access.hpp"
#include "platform/di/PoolCore.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Platform::DI {

template <class T, class Hooks, class... Args>
class TypedPool {
public:
    TypedPool(const TypedPool&) = delete;
    TypedPool& operator=(const TypedPool&) = delete;

    // A waiting item (or a new one), told OnSpawned(args...), then appended to SpawnedItems.
    T* Spawn(const Args&... args) {
        T* item = static_cast<T*>(_core.Take());
        if (item == nullptr) {
            return nullptr;
        }
        Hooks::Taken(*item);
        Access::OnSpawned(*item, args...);
        _spawnedItems.push_back(item);
        Hooks::Spawned(*item);
        return item;
    }

    // Tells the item OnDespawned, removes it from SpawnedItems and keeps it for reuse.
    void Despawn(T* item) {
        auto it = std::find(_spawnedItems.begin(), _spawnedItems.end(), item);
        if (it == _spawnedItems.end()) {
            LogForeignDespawn(KeyOf<T>());
            return;
        }
        Hooks::Returning(*item);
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

protected:
    // Makes `initialSize` items with `make` in advance, or leaves them to `warmup` (not owned)
    // when given.
    TypedPool(PoolCore::Maker make, std::size_t initialSize, PoolWarmup* warmup = nullptr)
            : _core(KeyOf<T>(), std::move(make)) {
        _core.Prewarm(initialSize, warmup);
    }
    ~TypedPool() = default;

private:
    PoolCore _core;
    std::vector<T*> _spawnedItems;
};

}  // namespace Platform::DI
