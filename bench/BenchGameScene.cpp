/*
 * Brings up the whole game in a temporary data folder and drives it by hand in steps of 1/60
 * second. The constructor makes only the folder and the application, which leaves room to write
 * files and preferences before Start() builds the cache and the root and steps to the game scene.
 * Opener() and the frame helpers then work on that running scene.
 */
#include "bench/BenchGameScene.hpp"

#include "bench/AllocationCount.hpp"

#include "game/app/GameScenes.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/engine/GameObject.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace Bench {

BenchGameScene::BenchGameScene(const std::string& name, int width, int height) {
    data = std::filesystem::temp_directory_path() / ("lantrove-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    app = std::make_unique<Platform::Engine::Application>(width, height);
}

BenchGameScene::~BenchGameScene() {
    // The scene's objects go while the root still exists, and the root goes before the
    // application, preferences and cache it was given.
    app->ActiveScene().DestroyAll();
    root.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BenchGameScene::Start(const std::function<void(Lantrove::App::GameRoot&)>& beforeStart) {
    Lantrove::App::GameRootSettings settings;
    settings.dataDir = data;
    const char* assets = std::getenv("LANTROVE_ASSETS");
    settings.assetsRoot = assets != nullptr ? assets : "assets";
    cache = std::make_unique<Platform::Engine::ResourceCache>(settings.assetsRoot);
    // A plain pointer: the cache member must outlive the root.
    settings.resources = cache.get();
    root = std::make_unique<Lantrove::App::GameRoot>(*app, prefs, settings);
    if (beforeStart) {
        beforeStart(*root);
    }
    root->Start();
    // Waits at most 600 frames, ten seconds of game time, and returns either way.
    for (int i = 0; i < 600 && app->ActiveScene().Name() != Lantrove::App::GameSceneName; ++i) {
        app->Step(1.0 / 60);
    }
}

void BenchGameScene::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        app->Step(1.0 / 60);
    }
}

Lantrove::GameSystem::ScreensOpenerComponent* BenchGameScene::Opener() {
    // The lookup is dereferenced directly, so call this only once the game scene is up.
    return app->ActiveScene().Find("Canvas/Screens")->GetComponent<Lantrove::GameSystem::ScreensOpenerComponent>();
}

void BenchGameScene::CountFrameAllocations(benchmark::State& state) {
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = Allocations();
        app->Step(1.0 / 60);
        // The counter covers the whole process, so allocations by other threads during the step
        // are included.
        allocations += Allocations() - before;
        ++frames;
    }
    if (CountsAllocations()) {
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    } else {
        state.SkipWithError("allocations are not counted under the address sanitizer");
    }
}

}  // namespace Bench
