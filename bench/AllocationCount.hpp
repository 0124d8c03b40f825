#pragma once
// Heap allocations counted by the process's operator new (AllocationCount.cpp, linked into the
// benchmarks that report "allocs_per_frame"). Not under the address sanitizer, which brings its
// own allocator: there the count stays 0 and CountsAllocations() answers false.

namespace Bench {

long long Allocations();
bool CountsAllocations();

}  // namespace Bench
