/*
 * Owns pool items in _all for as long as the pool lives and hands them out as raw pointers, with
 * _waiting as the stack of those ready for reuse.
 */
#include "platform/di/PoolCore.hpp"

#include "platform/core/Log.hpp"

namespace Platform::DI {

PoolCore::PoolCore(TypeKey itemType, Maker make) : _itemType(itemType), _make(std::move(make)) {}

void* PoolCore::Make() {
    Owned item = _make();
    if (!item) {
        LOG_ERROR("pool of {} could not make an item", TypeName(_itemType));
        return nullptr;
    }
    // Read before the move, which leaves `item` empty.
    void* raw = item.get();
    _all.push_back(std::move(item));
    return raw;
}

void PoolCore::Prewarm(std::size_t count) {
    while (_waiting.size() < count) {
        void* item = Make();
        if (item == nullptr) {
            // A failed make leaves _waiting as it was, so going on could loop forever.
            return;
        }
        _waiting.push_back(item);
    }
}

void* PoolCore::Take() {
    if (_waiting.empty()) {
        return Make();
    }
    void* item = _waiting.back();
    _waiting.pop_back();
    return item;
}

void PoolCore::Return(void* item) { _waiting.push_back(item); }

void LogForeignDespawn(TypeKey itemType) {
    LOG_ERROR("item despawned into the pool of {} is not out of it (despawned twice, or foreign); ignored",
              TypeName(itemType));
}

}  // namespace Platform::DI
