#pragma once
// Hands the allocator's free pages back to the system now and then. The allocator keeps the
// pages of freed blocks that sit between live ones (a closed screen's pictures, a finished
// level's objects), so the process's resident memory only ever grows over a session; trimming
// once enough is free keeps it to what is in use. The check is cheap and runs every
// `everyFrames` frames; the trim itself (a few hundred microseconds) only when at least
// `threshold` bytes lie free. The composition root owns one and calls Frame() once per frame.
#include <cstddef>
#include <functional>

namespace Platform::Core {

class HeapTrimmer {
public:
    // How the allocator is asked: the bytes it holds free, and the trim.
    struct Probe {
        std::function<std::size_t()> freeBytes;
        std::function<void()> trim;
    };
    // The C library's allocator (glibc); elsewhere a probe that finds nothing to trim.
    static Probe SystemProbe();

    explicit HeapTrimmer(Probe probe = SystemProbe(), int everyFrames = 30, std::size_t threshold = 2u << 20);

    // Whether this frame trimmed.
    bool Frame();

private:
    Probe _probe;
    int _everyFrames;
    std::size_t _threshold;
    int _frame = 0;
};

}  // namespace Platform::Core
