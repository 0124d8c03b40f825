#pragma once
// Which scene objects and components still exist. Every object and every attached component
// holds a slot of its application's registry (slot, generation), released when its memory is
// freed (the end-of-frame destruction, a scene unload, the application going away). A slot is
// reused with the next generation, so an old id never answers "alive" for a newcomer.
//
// Two things are built on it: weak references (WeakRef.hpp) for pointers that may outlive their
// target, and lifetime listeners, which hear when a watched id is released (the tween manager
// kills the tweens bound to it). Only watched ids cost a call on release.
//
// The registry lives as long as its application; everything runs on the main thread.
#include <cstdint>
#include <vector>

namespace Platform::Engine {

class LifetimeRegistry;

struct LifetimeId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool operator==(const LifetimeId&) const = default;
};

// An id with the registry that issued it: what a tween or a weak reference keeps. The empty
// handle (no registry) names nothing and is never alive.
struct LifetimeHandle {
    LifetimeRegistry* registry = nullptr;
    LifetimeId id;

    bool Empty() const { return registry == nullptr; }
    bool IsAlive() const;
    constexpr bool operator==(const LifetimeHandle&) const = default;
};

// Hears about ids it watches (LifetimeRegistry::Watch).
class LifetimeListener {
public:
    // `id` was released: its object or component is being freed right now (its memory is still
    // whole, but it must not be called into any more).
    virtual void OnLifetimeEnded(const LifetimeHandle& handle) = 0;
    // The registry goes away (its application is destroyed): forget every pointer to it.
    virtual void OnRegistryClosed(LifetimeRegistry& registry) = 0;

protected:
    ~LifetimeListener() = default;
};

class LifetimeRegistry {
public:
    LifetimeRegistry() = default;
    LifetimeRegistry(const LifetimeRegistry&) = delete;
    LifetimeRegistry& operator=(const LifetimeRegistry&) = delete;
    ~LifetimeRegistry();

    LifetimeHandle Acquire();
    // Ends the id's life; watchers hear of it first (before the generation moves on, so they
    // can still compare it). Releasing an id that is not alive does nothing.
    void Release(LifetimeId id);
    bool IsAlive(LifetimeId id) const {
        return id.index < _slots.size() && _slots[id.index].alive && _slots[id.index].generation == id.generation;
    }
    // Asks that the listeners hear when `id` is released (no effect on a dead id).
    void Watch(LifetimeId id);
    void AddListener(LifetimeListener& listener);
    void RemoveListener(LifetimeListener& listener);
    // Ids alive now (objects and attached components).
    int AliveCount() const { return _alive; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool alive = false;
        bool watched = false;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<LifetimeListener*> _listeners;
    int _alive = 0;
};

inline bool LifetimeHandle::IsAlive() const { return registry != nullptr && registry->IsAlive(id); }

}  // namespace Platform::Engine
