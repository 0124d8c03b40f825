#pragma once
// The real game scene for a benchmark: headless, the shipped assets (LANTROVE_ASSETS, else
// ./assets) and a data folder of its own, removed again at the end. The benchmark sets its
// preferences and files first, then starts it.
#include "game/app/GameRoot.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Lantrove::GameSystem {
class ScreensOpenerComponent;
}

namespace benchmark {
class State;
}

namespace Bench {

struct BenchGameScene {
    std::filesystem::path data;
    Platform::Store::PreferencesStore prefs{""};
    std::unique_ptr<Platform::Engine::Application> app;
    std::unique_ptr<Platform::Engine::ResourceCache> cache;
    std::unique_ptr<Lantrove::App::GameRoot> root;

    // Makes the data folder lantrove-bench-<name>-<pid> in the temporary folder and a `width` x
    // `height` application.
    BenchGameScene(const std::string& name, int width, int height);
    ~BenchGameScene();
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

    // Starts the game with the preferences and files set so far and steps frames until the game
    // scene is up; `beforeStart` sees the root before it starts (to set its clock).
    void Start(const std::function<void(Lantrove::App::GameRoot&)>& beforeStart = {});
    void Frames(int n);
    Lantrove::GameSystem::ScreensOpenerComponent* Opener();
    // Steps one frame per iteration of `state` and reports the heap allocations per frame as the
    // counter "allocs_per_frame" (skipped with an error where they are not counted).
    void CountFrameAllocations(benchmark::State& state);
};

}  // namespace Bench
