// Frame cost of the tween manager at the game's configured capacity, stepped at 30 frames per
// second, everything alive and playing (endless loops). Arguments: top-level tweens, sequences,
// tweens per sequence (each sequence also holds a callback).
//   500/300/2: 500 tweens and 300 sequences of two tweens each (1,400 alive in all);
//   200/300/1: 500 tweens in all, 300 of them inside the 300 sequences.
#include "platform/engine/Math.hpp"
#include "platform/tween/TweenManager.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector3;
using namespace Platform::Tween;

struct Item {
    float value = 0;
    Vector3 position{};
    Color color{};
};

void BM_TweenUpdateAtCapacity(benchmark::State& state) {
    TweenManager m;
    m.SetCapacity(500, 300);
    const int topLevel = static_cast<int>(state.range(0));
    const int sequences = static_cast<int>(state.range(1));
    const bool two = state.range(2) >= 2;
    std::vector<Item> items(static_cast<std::size_t>(topLevel + sequences));
    int calls = 0;
    for (int i = 0; i < topLevel; ++i) {
        Item& it = items[static_cast<std::size_t>(i)];
        float d = 0.5f + 0.01f * static_cast<float>(i % 50);
        switch (i % 3) {
            case 0:
                m.To<float>([&it] { return it.value; }, [&it](float v) { it.value = v; }, 1.0f, d).SetLoops(-1);
                break;
            case 1:
                m.To<Vector3>([&it] { return it.position; }, [&it](Vector3 v) { it.position = v; }, Vector3{1, 2, 0}, d)
                        .SetEase(Ease::OutBack)
                        .SetLoops(-1);
                break;
            default:
                m.To<Color>([&it] { return it.color; }, [&it](Color c) { it.color = c; }, Color{0, 0, 0, 0}, d)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1);
                break;
        }
    }
    for (int i = topLevel; i < topLevel + sequences; ++i) {
        Item& it = items[static_cast<std::size_t>(i)];
        float d = 0.3f + 0.01f * static_cast<float>(i % 40);
        Sequence s = m.CreateSequence();
        s.Append(m.To<Vector3>([&it] { return it.position; }, [&it](Vector3 v) { it.position = v; },
                               Vector3{0.9f, 0.9f, 0.9f}, d)
                         .SetEase(Ease::InOutSine))
                .AppendCallback([&calls] { ++calls; });
        if (two) {
            s.Append(m.To<Vector3>([&it] { return it.position; }, [&it](Vector3 v) { it.position = v; },
                                   Vector3{1, 1, 1}, d));
        }
        s.AppendInterval(0.1f).SetLoops(-1);
    }
    const float dt = 1.0f / 30.0f;
    m.Update(dt, dt);
    for (auto _ : state) {
        m.Update(dt, dt);
    }
    benchmark::DoNotOptimize(items.data());
    benchmark::DoNotOptimize(calls);
    state.counters["alive"] = m.AliveCount();
}
BENCHMARK(BM_TweenUpdateAtCapacity)->Args({500, 300, 2})->Args({200, 300, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
