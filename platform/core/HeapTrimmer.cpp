#include "platform/core/HeapTrimmer.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace Platform::Core {

HeapTrimmer::Probe HeapTrimmer::SystemProbe() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // fordblks: the bytes of free chunks in the arenas, the part a trim can give back.
    return {[] { return static_cast<std::size_t>(mallinfo2().fordblks); }, [] { malloc_trim(0); }};
#else
    return {[] { return std::size_t{0}; }, [] {}};
#endif
}

HeapTrimmer::HeapTrimmer(Probe probe, int everyFrames, std::size_t threshold)
        : _probe(std::move(probe)), _everyFrames(everyFrames < 1 ? 1 : everyFrames), _threshold(threshold) {}

bool HeapTrimmer::Frame() {
    if (++_frame < _everyFrames)
        return false;
    _frame = 0;
    if (!_probe.freeBytes || !_probe.trim || _probe.freeBytes() < _threshold)
        return false;
    _probe.trim();
    return true;
}

}  // namespace Platform::Core
