// The game screen: the real game scene (headless, shipped assets, a data folder of its own)
// with a level of 8 tiles and 12 target words open.
//   BM_SelectWordJudging  the look-ups of judging a spelled word (target words, then the
//                         language's word list), no animation
//   BM_ShowLevel          re-initialising the whole screen for a level from the records
//   BM_FrameUpdateBusy    one frame's update (components, routines, tweens, layout) with a drag
//                         in progress, an extra word's letters flying, a found word's animation
//                         and the meter filling; p50/p99 of the frames as counters
//   BM_FrameDraw/540, /1080  drawing that busy screen with the software renderer
//   BM_IdleFrameAllocations  heap allocations per idle frame's update (counter "allocs_per_frame")
//   BM_IdleDrawnFrameAllocations  the same for an idle frame updated and drawn at 540x960, with
//                         the draw's p50/p99
//
// LANTROVE_BENCH_SHOT=<file> saves the drawn busy frame for a look, as <file>.<width>.png from the
// first draw and <file>.<width>.warm.png from the last (the renderer's caches made).
#include "bench/AllocationCount.hpp"
#include "bench/BenchGameScene.hpp"
#include "bench/BenchTiming.hpp"
#include "game/content/Utf16.hpp"
#include "game/data/Storage.hpp"
#include "game/content/LevelPresetData.hpp"
#include "game/content/PresetData.hpp"
#include "game/level/data/WordsListData.hpp"
#include "game/system/IGameScreen.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;
namespace Game = Lantrove::GameSystem::Screens::Game;
using Bench::CpuSeconds;
using Bench::Percentiles;

// The game scene at `width` x `height` with the calendar level of the given day open: most
// Russian calendar levels have 8 letters; the scene opens the first one with 8 tiles and 12
// words it finds from that day on.
struct GameScreen : Bench::BenchGameScene {
    Lantrove::GameSystem::IGameScreen* screen = nullptr;
    GameObject* gameObject = nullptr;
    std::unique_ptr<Lantrove::Data::Preset::LevelPresetData> level;
    Game::Components::DialPanel::DialPanelComponent* dial = nullptr;
    int month = 9, day = 1;

    GameScreen(int width, int height) : BenchGameScene("game", width, height) {
        std::ofstream(data / "remote_config.json") << R"({"group": "b"})";
        prefs.SetString("lang", "ru");
        prefs.SetString("extra", R"({"current":0,"max":100000,"shown":1,"dialog_shown":1})");
        Start();
        Frames(40);
        gameObject = app->ActiveScene().Find("Canvas/Screens/Game");
        screen = Opener()->Game();
        dial = gameObject->GetComponentInChildren<Game::Components::DialPanel::DialPanelComponent>(true);
        FindBusyLevel();
    }
    void Open() {
        Opener()->OpenGameScreen({0.5f, 0.5f}, Game::GameMode::Calendar, month, day);
        Frames(60);
    }
    // The whole screen shown again for the level, from a record without its saved progress.
    void Reshow() {
        gameObject->SetActive(false);
        root->ActiveStorage()->Player().RemoveLevelProgress(Game::GameMode::Calendar, month, day);
        screen->Init(Game::GameMode::Calendar, month, day, false);
        gameObject->SetActive(true);
    }
    void FindBusyLevel() {
        auto& presets = root->ActiveStorage()->Preset();
        for (int m = 9; m < 40; ++m) {
            for (int d = 1; d <= 28; ++d) {
                auto candidate = presets.LoadLevel(Game::GameMode::Calendar, m, d);
                if (candidate != nullptr && candidate->Letters.size() == 8 && candidate->Words.size() >= 12) {
                    month = m;
                    day = d;
                    level = std::move(candidate);
                    Open();
                    return;
                }
            }
        }
        level = presets.LoadLevel(Game::GameMode::Calendar, month, day);
        Open();
    }

    // Starts what the busiest moment shows: a found word's animation, an extra word's flight
    // with the meter filling, and a drag over three tiles still held.
    void StartBusyMoment() {
        // The screen was shown afresh: the first target word is still to be found.
        dial->ChangeWord(level->Words.front());
        dial->CompleteWord();
        const auto& dictionary = *level->Dictionary;
        const std::u16string letters = level->Letters;
        // An extra word: any 3-letter arrangement of the tiles that the word list has.
        for (std::size_t a = 0; a < letters.size(); ++a) {
            for (std::size_t b = 0; b < letters.size(); ++b) {
                for (std::size_t c = 0; c < letters.size(); ++c) {
                    if (a == b || b == c || a == c) {
                        continue;
                    }
                    std::u16string word{letters[a], letters[b], letters[c]};
                    if (std::find(level->Words.begin(), level->Words.end(), word) == level->Words.end() &&
                        dictionary.CheckWord(word)) {
                        dial->ChangeWord(word);
                        dial->CompleteWord();
                        goto dragged;
                    }
                }
            }
        }
    dragged:
        auto tiles =
                app->ActiveScene()
                        .Find("Canvas/Screens/Game")
                        ->GetComponentsInChildren<Game::Components::DialPanel::Panel::LetterWordDialPanelComponent>();
        if (tiles.size() >= 3) {
            auto at = [&](int i) {
                return app->MainCamera().WorldToScreen(tiles[i]->Object().Transform().WorldBounds().Center());
            };
            app->QueuePointerDown(at(0));
            app->Step(1.0 / 60);
            app->QueuePointerMove(at(1));
            app->Step(1.0 / 60);
            app->QueuePointerMove(at(2));
            app->Step(1.0 / 60);
        }
    }
    void EndBusyMoment() {
        app->QueuePointerUp({1, 1});
        Frames(120);
        Reshow();
        Frames(2);
    }
};

GameScreen& Screen540() {
    static GameScreen screen(540, 960);
    return screen;
}

void BM_SelectWordJudging(benchmark::State& state) {
    auto& level = *Screen540().level;
    const auto& dictionary = *level.Dictionary;
    Game::Data::WordsListData list;
    list.Init(level.Words);
    std::vector<std::u16string> words = level.Words;
    words.push_back(u"\u0430\u0431\u0432\u0433");  // not a word
    std::size_t i = 0;
    for (auto _ : state) {
        const std::u16string& t = words[i++ % words.size()];
        auto* target = list.FindWord(t);
        bool known = target == nullptr && dictionary.CheckWord(t);
        std::int32_t index = known ? dictionary.FindIndex(t) : -1;
        benchmark::DoNotOptimize(target);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_SelectWordJudging)->Unit(benchmark::kNanosecond);

void BM_ShowLevel(benchmark::State& state) {
    auto& screen = Screen540();
    Percentiles p;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        screen.Reshow();
        p.samples.push_back(CpuSeconds() - t0);
        state.PauseTiming();
        screen.Frames(2);
        state.ResumeTiming();
    }
    p.Report(state);
}
BENCHMARK(BM_ShowLevel)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_FrameUpdateBusy(benchmark::State& state) {
    auto& screen = Screen540();
    Percentiles p;
    int frame = 0;
    screen.StartBusyMoment();
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        screen.app->Step(1.0 / 60);
        p.samples.push_back(CpuSeconds() - t0);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            screen.EndBusyMoment();
            screen.StartBusyMoment();
            state.ResumeTiming();
        }
    }
    screen.EndBusyMoment();  // after the timed loop
    p.Report(state);
}
BENCHMARK(BM_FrameUpdateBusy)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_FrameDraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    static std::unique_ptr<GameScreen> big;
    GameScreen* screen = nullptr;
    if (width == 540) {
        screen = &Screen540();
    } else {
        big = std::make_unique<GameScreen>(width, height);
        screen = big.get();
    }
    OffscreenTarget target(width, height);
    Renderer renderer(target.Renderer(), *screen->cache);
    screen->StartBusyMoment();
    renderer.Draw(*screen->app);
    if (const char* shot = std::getenv("LANTROVE_BENCH_SHOT")) {
        target.SavePng(std::string(shot) + "." + std::to_string(width) + ".png");
    }
    Percentiles p;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        renderer.Draw(*screen->app);
        p.samples.push_back(CpuSeconds() - t0);
    }
    if (const char* shot = std::getenv("LANTROVE_BENCH_SHOT")) {
        // The same frame once the renderer's prepared copies are made: it must look the same.
        target.SavePng(std::string(shot) + "." + std::to_string(width) + ".warm.png");
    }
    screen->EndBusyMoment();
    p.Report(state);
    big.reset();
}
BENCHMARK(BM_FrameDraw)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_IdleFrameAllocations(benchmark::State& state) {
    auto& screen = Screen540();
    screen.Frames(600);  // past the video hint's idle time and every running animation
    screen.CountFrameAllocations(state);
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(300);

// An idle frame updated and drawn with the software renderer, at 540x960: heap allocations per
// frame (counter "allocs_per_frame") once the renderer's caches are warm, and the draw's time.
void BM_IdleDrawnFrameAllocations(benchmark::State& state) {
    auto& screen = Screen540();
    OffscreenTarget target(540, 960);
    Renderer renderer(target.Renderer(), *screen.cache);
    for (int i = 0; i < 600; ++i) {  // past every animation, the video hint's idle time and the warm-up
        screen.app->Step(1.0 / 60);
        renderer.Draw(*screen.app);
    }
    long long allocations = 0, frames = 0;
    Percentiles p;
    p.samples.reserve(static_cast<std::size_t>(state.max_iterations));  // not counted as the frame's
    for (auto _ : state) {
        const long long before = Bench::Allocations();
        screen.app->Step(1.0 / 60);
        const double t0 = CpuSeconds();
        renderer.Draw(*screen.app);
        const double t1 = CpuSeconds();
        allocations += Bench::Allocations() - before;
        p.samples.push_back(t1 - t0);
        ++frames;
    }
    p.Report(state);
    if (Bench::CountsAllocations()) {
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    } else {
        state.SkipWithError("allocations are not counted under the address sanitizer");
    }
}
BENCHMARK(BM_IdleDrawnFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
