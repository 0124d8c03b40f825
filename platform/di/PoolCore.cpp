/*
 * Keeps each item made in _all, which owns it, and stacks raw pointers to the idle ones in
 * _waiting; items are made at once, on demand, or singly by a warm-up.
 */
#include "platform/di/PoolCore.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/PoolWarmup.hpp"

namespace Platform::DI {

PoolCore::PoolCore(TypeKey itemType, Maker make) : _itemType(itemType), _make(std::move(make)) {}

PoolCore::~PoolCore() {
    // The warm-up keeps a raw pointer to this pool, which would dangle at its next Step.
    if (_warmup != nullptr) {
        _warmup->Remove(*this);
    }
}

void* PoolCore::Make() {
    Owned item = _make();
    if (!item) {
        LOG_ERROR("pool of {} could not make an item", TypeName(_itemType));
        return nullptr;
    }
    void* raw = item.get();
    _all.push_back(std::move(item));
    return raw;
}

void PoolCore::Prewarm(std::size_t count, PoolWarmup* warmup) {
    if (warmup != nullptr && _all.size() < count) {
        _target = count;
        if (_warmup == nullptr) {
            _warmup = warmup;
            warmup->Add(*this);
        }
        return;
    }
    while (_waiting.size() < count) {
        void* item = Make();
        if (item == nullptr) {
            return;
        }
        _waiting.push_back(item);
    }
}

bool PoolCore::WarmOne() {
    // Items in use count too: with a target of 31 and 4 already made by Take, 27 are still due.
    if (_all.size() >= _target) {
        return false;
    }
    void* item = Make();
    if (item == nullptr) {
        // A zero target makes Warm() true, so Step drops this pool instead of retrying a failing
        // maker endlessly.
        _target = 0;
        return false;
    }
    _waiting.push_back(item);
    return true;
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
