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

class PoolCore {
public:
    using Maker = std::function<Owned()>;

    PoolCore(TypeKey itemType, Maker make);
    PoolCore(const PoolCore&) = delete;
    PoolCore& operator=(const PoolCore&) = delete;

    // Makes items until `count` wait in the pool (the initial size).
    void Prewarm(std::size_t count);
    // The most recently returned waiting item, or a new one; nullptr when making fails.
    void* Take();
    // Puts an item back among the waiting ones; the caller checks that it was out.
    void Return(void* item);

    std::size_t NumTotal() const { return _all.size(); }
    std::size_t NumInactive() const { return _waiting.size(); }
    TypeKey ItemType() const { return _itemType; }

private:
    void* Make();

    TypeKey _itemType;
    Maker _make;
    std::vector<Owned> _all;
    std::vector<void*> _waiting;
};

// Logs a despawn of an item that is not out of its pool.
void LogForeignDespawn(TypeKey itemType);

}  // namespace Platform::DI
