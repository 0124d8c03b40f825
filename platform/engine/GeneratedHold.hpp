#pragma once
// A graphic's hold on the generated texture it draws (see ResourceCache::AddGenerated). Moving
// on to another key releases the one drawn before, and the hold going releases the last one,
// through the cache's Releases(): kept weakly, since at exit the scenes go after the cache. A
// texture released this way stays while any other graphic still draws it.
#include <cstdint>
#include <memory>

namespace Platform::Engine {

class ResourceCache;
struct CacheReleases;

class GeneratedHold {
public:
    GeneratedHold() = default;
    ~GeneratedHold();
    GeneratedHold(const GeneratedHold&) = delete;
    GeneratedHold& operator=(const GeneratedHold&) = delete;

    // Now drawing the texture under `key` (0: none).
    void Hold(ResourceCache& cache, std::uint64_t key);
    // Drawing nothing for now (a graphic switched off): the texture goes at the end of the frame
    // unless something draws it, and is made again when asked for.
    void Release();

private:
    std::uint64_t _key = 0;
    std::weak_ptr<CacheReleases> _releases;
};

}  // namespace Platform::Engine
