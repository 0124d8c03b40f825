#pragma once
// Timing helpers the benchmarks share: the thread's CPU time, and the median and 99th
// percentile of per-iteration times reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace Bench {

inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Per-iteration CPU times -> p50 / p99 counters (milliseconds).
struct Percentiles {
    std::vector<double> samples;
    void Report(benchmark::State& state) {
        if (samples.empty()) {
            return;
        }
        std::sort(samples.begin(), samples.end());
        auto at = [&](double q) {
            return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
        };
        state.counters["p50_ms"] = at(0.50) * 1e3;
        state.counters["p99_ms"] = at(0.99) * 1e3;
    }
};

}  // namespace Bench
