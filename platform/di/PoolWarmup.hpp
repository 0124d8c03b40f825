#pragma once
// Makes the initial items of pools over later frames instead of when each pool is created. A
// scene that wakes creates dozens of pools with hundreds of objects made in advance, most of
// them for screens and dialogs that are not shown yet; a pool bound where a PoolWarmup is bound
// leaves its initial items to it, and Step (called once a frame by the composition root) makes
// them a few at a time, pool by pool in the order the pools were created. A pool asked for an
// item before its turn makes one at once, as any empty pool does, so nothing waits on this:
// only when the work is done changes.
//
//   container.Bind<PoolWarmup>().FromInstance(warmup);   // the project's, outliving the scenes
//   app.AddFrameHook(FramePhase::Layout, [&](const Time&) { warmup.Step(0.002); });
#include <cstddef>
#include <vector>

namespace Platform::DI {

class PoolCore;

class PoolWarmup {
public:
    PoolWarmup() = default;
    // Pools still waiting are cut loose: they make their items when asked, as without a warm-up.
    ~PoolWarmup();
    PoolWarmup(const PoolWarmup&) = delete;
    PoolWarmup& operator=(const PoolWarmup&) = delete;

    // Makes waiting pools' items until `budgetSeconds` have passed, and at least one item when
    // any is due. Answers whether items are still due.
    bool Step(double budgetSeconds);
    bool Pending() const { return !_pools.empty(); }
    std::size_t PendingPools() const { return _pools.size(); }

private:
    friend class PoolCore;
    void Add(PoolCore& pool);
    void Remove(PoolCore& pool);

    std::vector<PoolCore*> _pools;  // not owned; each removes itself as it is destroyed
};

}  // namespace Platform::DI
