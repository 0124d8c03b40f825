#pragma once
// A reference to a scene object or component that may outlive it: `Get()` answers the target
// while it exists and nullptr once it has been freed (checked against the application's
// lifetime registry by slot and generation, so a newcomer in the same memory or slot is never
// mistaken for it). Cheap to copy and to check: a pointer and an id, one table look-up.
//
// Use it where a pointer is kept beyond the frame in which it was handed over and nothing else
// guarantees the target lives as long: callbacks and closures that run later (web replies,
// timers, tween callbacks that touch another object), caches of objects found by name, links
// between objects in different subtrees or scenes. A component's pointers to its own object,
// its siblings and its children need none: they die together.
//
// A component has an identity only once it is attached (AddComponent does that); a reference
// to one that was never attached is empty. The target still exists while its destruction is
// pending (it is freed at the end of the frame); check IsDestroyed/IsDestroyPending for that.
// The application must outlive the calls to Get (as it outlives everything in its scenes).
#include "platform/engine/LifetimeRegistry.hpp"

#include <concepts>
#include <cstddef>

namespace Platform::Engine {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}  // NOLINT: an empty reference, like a null pointer
    WeakRef(T* target)          // NOLINT: taken from a pointer as a pointer would be
            : _target(target), _handle(target != nullptr ? target->Lifetime() : LifetimeHandle{}) {}
    WeakRef(T& target) : WeakRef(&target) {}  // NOLINT
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const WeakRef<U>& other)  // NOLINT: as pointers convert to their bases
            : _target(other.Get()), _handle(_target != nullptr ? other.Handle() : LifetimeHandle{}) {}

    // The target, or nullptr once it is gone.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    bool IsAlive() const { return _handle.IsAlive(); }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { *this = WeakRef(); }
    const LifetimeHandle& Handle() const { return _handle; }

    // Equal when they name the same target (two dead references to different targets differ).
    bool operator==(const WeakRef& o) const { return _handle == o._handle && _target == o._target; }

private:
    T* _target = nullptr;
    LifetimeHandle _handle;
};

}  // namespace Platform::Engine
