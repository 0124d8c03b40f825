#pragma once
// A memory pool of engine components, each on its own object built from a template (see
// NewObject.hpp), injected from the pool's context when made. Items are made in advance (the
// initial size) and never destroyed by the pool; a waiting item's object is switched off. Where
// a PoolWarmup is bound, the pool is created empty and the warm-up makes the initial items over
// the next frames (see PoolWarmup.hpp).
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
#include "platform/di/PoolWarmup.hpp"
#include "platform/di/TypedPool.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Platform::DI {

struct ComponentPoolSettings {
    std::size_t initialSize = 0;
    NewObjectSettings object = {};
    // If set, every item gets a context of its own under the pool's, installed by this.
    std::function<void(Container&)> subContainer = {};
};

// A waiting item's object is switched off; a spawned one is switched on and drawn on top.
struct ComponentPoolHooks {
    static void Taken(auto& item) { SetObjectActive(item.Object(), true); }
    static void Spawned(auto& item) { MoveToLastSibling(item.Object()); }
    static void Returning(auto& item) { SetObjectActive(item.Object(), false); }
};

template <class T, class... Args>
class ComponentPool : public TypedPool<T, ComponentPoolHooks, Args...> {
public:
    // `context` (not owned) must outlive the pool; so must `warmup` (not owned), if given.
    ComponentPool(Container& context, ComponentPoolSettings settings, PoolWarmup* warmup = nullptr)
            : TypedPool<T, ComponentPoolHooks, Args...>(
                      [context = &context, settings]() -> Owned {
                          Engine::GameObject* root =
                                  BuildNewObject(*context, settings.object, nullptr, settings.subContainer);
                          T* item = root ? static_cast<T*>(ProductOf(*root, &MatchComponent<T>, KeyOf<T>())) : nullptr;
                          if (item != nullptr) {
                              SetObjectActive(*root, false);
                          }
                          // The scene owns the object; the pool only keeps the pointer.
                          return Owned(item, [](void*) {});
                      },
                      settings.initialSize, warmup) {}
};

template <class T, class... Args>
Binder<ComponentPool<T, Args...>, ComponentPool<T, Args...>> Container::BindComponentPool(
        ComponentPoolSettings settings) {
    return Bind<ComponentPool<T, Args...>>().FromMethod([settings = std::move(settings)](Injector& in) {
        return std::make_unique<ComponentPool<T, Args...>>(in.Context(), settings, in.TryGet<PoolWarmup>());
    });
}

}  // namespace Platform::DI
