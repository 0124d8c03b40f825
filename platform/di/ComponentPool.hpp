#pragma once
// A memory pool of engine components, each on its own object built from a template (see
// NewObject.hpp), injected from the pool's context when made. Items are made in advance (the
// initial size) and never destroyed by the pool; a waiting item's object is switched off.
//
//   Spawn(args):  the object is switched on, the item told OnSpawned(args...), appended to
//                 SpawnedItems and moved last among its siblings (drawn on top, laid out last).
//   Despawn(item): the object is switched off, the item told OnDespawned(), and it leaves
//                 SpawnedItems.
//
// The scene owns the objects, so bind a pool in a context of the scene that holds them (the
// scene's or an object's context), never in the project context that outlives scenes.
//
//   container.BindComponentPool<DayElementCalendarComponent, int>(
//       {.initialSize = 31, .object = {.build = BuildDayCell, .parent = grid, .name = "Element"}});
#include "platform/di/Access.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/NewObject.hpp"
#include "platform/di/PoolCore.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::DI {

struct ComponentPoolSettings {
    std::size_t initialSize = 0;
    NewObjectSettings object = {};
    // If set, every item gets a context of its own under the pool's, installed by this.
    std::function<void(Container&)> subContainer = {};
};

template <class T, class... Args>
class ComponentPool {
public:
    // `context` (not owned) must outlive the pool.
    ComponentPool(Container& context, ComponentPoolSettings settings)
            : _core(KeyOf<T>(), [context = &context, settings]() -> Owned {
                  Engine::GameObject* root = BuildNewObject(*context, settings.object, nullptr, settings.subContainer);
                  T* item = root ? static_cast<T*>(ProductOf(*root, &MatchComponent<T>, KeyOf<T>())) : nullptr;
                  if (item != nullptr) {
                      SetObjectActive(*root, false);
                  }
                  // The scene owns the object; the pool only keeps the pointer.
                  return Owned(item, [](void*) {});
              }) {
        _core.Prewarm(settings.initialSize);
    }

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    T* Spawn(const Args&... args) {
        T* item = static_cast<T*>(_core.Take());
        if (item == nullptr) {
            return nullptr;
        }
        SetObjectActive(item->Object(), true);
        Access::OnSpawned(*item, args...);
        _spawnedItems.push_back(item);
        MoveToLastSibling(item->Object());
        return item;
    }

    void Despawn(T* item) {
        auto it = std::find(_spawnedItems.begin(), _spawnedItems.end(), item);
        if (it == _spawnedItems.end()) {
            LogForeignDespawn(KeyOf<T>());
            return;
        }
        SetObjectActive(item->Object(), false);
        Access::OnDespawned(*item);
        it = std::find(_spawnedItems.begin(), _spawnedItems.end(), item);
        if (it != _spawnedItems.end()) {
            _spawnedItems.erase(it);
            _core.Return(item);
        }
    }

    // Despawns every spawned item, in spawn order, working on a copy of the list.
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
Binder<ComponentPool<T, Args...>, ComponentPool<T, Args...>> Container::BindComponentPool(
        ComponentPoolSettings settings) {
    return Bind<ComponentPool<T, Args...>>().FromMethod([settings = std::move(settings)](Injector& in) {
        return std::make_unique<ComponentPool<T, Args...>>(in.Context(), settings);
    });
}

}  // namespace Platform::DI
