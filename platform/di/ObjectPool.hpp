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
#include "platform/di/TypedPool.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Platform::DI {

// ObjectPool's items are plain objects: nothing happens around the notifications.
struct PlainPoolHooks {
    static void Taken(const auto&) {}
    static void Spawned(const auto&) {}
    static void Returning(const auto&) {}
};

template <class T, class... Args>
class ObjectPool : public TypedPool<T, PlainPoolHooks, Args...> {
public:
    using Maker = std::function<std::unique_ptr<T>(Injector&)>;

    // `context` (not owned) makes the items and must outlive the pool. Without `make`, items
    // are built by construct-and-inject.
    ObjectPool(Container& context, std::size_t initialSize, Maker make = {})
            : TypedPool<T, PlainPoolHooks, Args...>(
                      [context = &context, make = std::move(make)]() -> Owned {
                          Injector in(*context, KeyOf<T>());
                          if (make) {
                              return Own(make(in));
                          }
                          if constexpr (Access::Constructible<T>) {
                              return Own(Access::Construct<T>(in));
                          } else {
                              return Owned(nullptr, [](void*) {});
                          }
                      },
                      initialSize) {}
};

template <class T, class... Args>
Binder<ObjectPool<T, Args...>, ObjectPool<T, Args...>> Container::BindPool(
        std::size_t initialSize, std::type_identity_t<std::function<std::unique_ptr<T>(Injector&)>> make) {
    return Bind<ObjectPool<T, Args...>>().FromMethod([initialSize, make = std::move(make)](Injector& in) {
        return std::make_unique<ObjectPool<T, Args...>>(in.Context(), initialSize, make);
    });
}

}  // namespace Platform::DI
