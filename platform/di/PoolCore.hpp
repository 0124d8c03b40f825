#pragma once
// The untyped storage of a memory pool: every item it owns and the stack of items waiting to
// be spawned. ObjectPool (and the component pools) keep the typed list of spawned items and
// send the notifications.
#include "platform/di/Access.hpp"
#include "platform/di/TypeKey.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform::DI {

class PoolWarmup;

class PoolCore {
public:
    using Maker = std::function<Owned()>;

    PoolCore(TypeKey itemType, Maker make);
    ~PoolCore();
    PoolCore(const PoolCore&) = delete;
    PoolCore& operator=(const PoolCore&) = delete;

    // Makes items until `count` wait in the pool (the initial size); with a warm-up, leaves
    // them to it, which makes them later until the pool holds `count` items in all.
    void Prewarm(std::size_t count, PoolWarmup* warmup = nullptr);
    // Makes one item of the initial size still to make; false when none is due.
    bool WarmOne();
    // Whether the initial size is made (or making an item failed).
    bool Warm() const { return _all.size() >= _target; }
    // The most recently returned waiting item, or a new one; nullptr when making fails.
    void* Take();
    // Puts an item back among the waiting ones; the caller checks that it was out.
    void Return(void* item);

    std::size_t NumTotal() const { return _all.size(); }
    std::size_t NumInactive() const { return _waiting.size(); }
    TypeKey ItemType() const { return _itemType; }

private:
    friend class PoolWarmup;
    void* Make();

    TypeKey _itemType;
    Maker _make;
    std::size_t _target = 0;        // the initial size still being made by the warm-up
    PoolWarmup* _warmup = nullptr;  // not owned; set while the warm-up holds this pool
    std::vector<Owned> _all;
    std::vector<void*> _waiting;
};

// Logs a despawn of an item that is not out of its pool.
void LogForeignDespawn(TypeKey itemType);

}  // namespace Platform::DI
