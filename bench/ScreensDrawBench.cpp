// What the design costs to draw: the real game scene (headless, shipped assets and font) at
// 540x960 with the software renderer.
//   BM_DrawSelectLevel    one draw of the select-level screen at rest
//   BM_DrawGame           one draw of the game screen at rest (the first level open)
//   BM_IdleDrawnFrameAllocations  heap allocations of an idle frame, update and draw together
//                                 (counter "allocs_per_frame"); shapes are cached, so none
//
// LANTROVE_BENCH_SHOT=<prefix> saves the two screens drawn, <prefix>-select.png, -game.png.
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/content/GameMode.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

// Counts heap allocations (not under the address sanitizer, which brings its own allocator).
static std::atomic<long long> g_allocations{0};
#if !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global allocator, so allocations by libraries that use operator new count too.
// malloc(0) may return null, which would be mistaken for a failure here, hence at least one byte.
// Relaxed order is enough, since the counter guards no other data.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Both forms of delete must pair with the malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {

using namespace Platform::Engine;

std::filesystem::path AssetsRoot() {
    // Without the variable the path is relative, so the benchmark has to be started from the
    // folder that holds assets.
    const char* env = std::getenv("LANTROVE_ASSETS");
    return env != nullptr ? env : "assets";
}

// Boots the game once and keeps it running. The raw pointer to the cache and the references to app
// and prefs are handed to the root, so these must outlive it.
struct Screens {
    std::filesystem::path data;
    Platform::Store::PreferencesStore prefs{""};
    std::unique_ptr<Application> app;
    std::unique_ptr<ResourceCache> cache;
    std::unique_ptr<Lantrove::App::GameRoot> root;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<Renderer> renderer;

    Screens() {
        data = std::filesystem::temp_directory_path() / ("lantrove-bench-screens-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        prefs.SetString("lang", "en");
        app = std::make_unique<Application>(540, 960);
        Lantrove::App::GameRootSettings settings;
        settings.dataDir = data;
        settings.assetsRoot = AssetsRoot();
        cache = std::make_unique<ResourceCache>(settings.assetsRoot);
        settings.resources = cache.get();
        target = std::make_unique<OffscreenTarget>(540, 960);
        renderer = std::make_unique<Renderer>(target->Renderer(), *cache);
        root = std::make_unique<Lantrove::App::GameRoot>(*app, prefs, settings);
        root->Start();
        // At most 600 steps of 1/60 s, ten seconds of game time; the bound ends the loop even if
        // the scene never becomes active.
        for (int i = 0; i < 600 && app->ActiveScene().Name() != Lantrove::App::GameSceneName; ++i) {
            app->Step(1.0 / 60);
        }
        // Four more seconds, drawn as well as updated, let the screen come to rest before it is
        // measured.
        Frames(240);
    }
    ~Screens() {
        // The scene's objects go first, while the root, the cache and the preferences still exist.
        app->ActiveScene().DestroyAll();
        root.reset();
        // With an error code, a folder that can't be deleted doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->Step(1.0 / 60);
            renderer->Draw(*app);
        }
    }
    void OpenGame() {
        auto* opener =
                app->ActiveScene().Find("Canvas/Screens")->GetComponent<Lantrove::GameSystem::ScreensOpenerComponent>();
        opener->OpenGameScreen({0.5f, 0.5f}, Lantrove::GameSystem::Screens::Game::GameMode::Pack, 0, 0);
        Frames(600);  // past the switch, the arrivals and the video hint's idle time
    }
    void Shot(const char* suffix) {
        if (const char* prefix = std::getenv("LANTROVE_BENCH_SHOT")) {
            target->SavePng(std::string(prefix) + suffix);
        }
    }
};

// Built on first use and shared by the benchmarks, so the state one leaves behind is where the
// next begins. The select-level benchmark is registered before the one that opens the game for
// this reason.
Screens& Shared() {
    static Screens screens;
    return screens;
}

// Draws without stepping the application, so no game time passes between iterations. The counter
// holds the figure of the last draw.
void MeasureDraw(benchmark::State& state, Screens& s) {
    for (auto _ : state) {
        s.renderer->Draw(*s.app);
    }
    state.counters["graphics"] = s.renderer->LastDrawCount();
}

void BM_DrawSelectLevel(benchmark::State& state) {
    Screens& s = Shared();
    // Nothing is drawn here first: the target still holds the last frame drawn.
    s.Shot("-select.png");
    MeasureDraw(state, s);
}
BENCHMARK(BM_DrawSelectLevel)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DrawGame(benchmark::State& state) {
    Screens& s = Shared();
    // The library may call this function more than once, with repetitions for instance, but the
    // shared game must be opened only once.
    static bool opened = false;
    if (!opened) {
        s.OpenGame();
        opened = true;
        s.Shot("-game.png");
    }
    MeasureDraw(state, s);
}
BENCHMARK(BM_DrawGame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_IdleDrawnFrameAllocations(benchmark::State& state) {
    // Measures whichever screen is open: the game screen after BM_DrawGame, or the select-level
    // screen if this benchmark is run alone.
    Screens& s = Shared();
    s.Frames(60);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        // The count is taken right around the step and the draw, so what the benchmark itself
        // allocates elsewhere stays out.
        const long long before = g_allocations.load();
        s.app->Step(1.0 / 60);
        s.renderer->Draw(*s.app);
        allocations += g_allocations.load() - before;
        ++frames;
    }
    // An average over the frames: 60 allocations in 120 frames would show as 0.5. Under the
    // address sanitizer it stays 0, as nothing is counted.
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
}
BENCHMARK(BM_IdleDrawnFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
