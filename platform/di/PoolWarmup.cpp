#include "platform/di/PoolWarmup.hpp"

#include "platform/di/PoolCore.hpp"

#include <algorithm>
#include <chrono>

namespace Platform::DI {

PoolWarmup::~PoolWarmup() {
    for (PoolCore* pool : _pools) {
        pool->_warmup = nullptr;
    }
}

void PoolWarmup::Add(PoolCore& pool) { _pools.push_back(&pool); }

void PoolWarmup::Remove(PoolCore& pool) { std::erase(_pools, &pool); }

bool PoolWarmup::Step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto budget = std::chrono::duration<double>(budgetSeconds);
    bool made = false;
    while (!_pools.empty() && (!made || Clock::now() - start < budget)) {
        // Making an item may create pools (an item with a pool of its own), which join the end.
        PoolCore* pool = _pools.front();
        made = pool->WarmOne() || made;
        if (pool->Warm()) {
            pool->_warmup = nullptr;
            Remove(*pool);
        }
    }
    return !_pools.empty();
}

}  // namespace Platform::DI
