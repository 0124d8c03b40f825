/*
 * Gives up each key once, since it is zeroed or replaced afterwards: Release queues it if the
 * cache's list still exists, while Hold passes it to the cache directly.
 */
#include "platform/engine/GeneratedHold.hpp"

#include "platform/engine/ResourceCache.hpp"

namespace Platform::Engine {

GeneratedHold::~GeneratedHold() { Release(); }

void GeneratedHold::Release() {
    if (auto releases = _releases.lock(); releases && _key)
        releases->generated.push_back(_key);
    _key = 0;
}

void GeneratedHold::Hold(ResourceCache& cache, std::uint64_t key) {
    if (_releases.expired())
        _releases = cache.Releases();
    if (_key == key)
        return;
    if (_key)
        cache.ReleaseGenerated(_key);
    _key = key;
}

}  // namespace Platform::Engine
