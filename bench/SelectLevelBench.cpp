// The select-level screen: the real game scene (headless, shipped assets, a data folder of its
// own) with 21 pack cards (pack 8 current) and February 2020 on the calendar (days 1-6 done,
// day 10 today).
//   BM_OpenSelectLevel/0, /1  the update work of the frame in which the screen is shown again
//                             (every card and element refreshed, the list laid out and scrolled
//                             to the current pack), on the pack tab / the daily tab (the month's
//                             cells re-taken); p50/p99 as counters
//   BM_ScrollFrame            one frame's update while the pack list glides after a flick
//                             (cards fading and shrinking at the edges); p50/p99
//   BM_DrawPackList           drawing the scrolling pack list with the software renderer at
//                             540x960
//   BM_DrawCalendar           drawing the daily tab at 540x960
//   BM_IdleCalendarAllocations  heap allocations per idle frame's update on the daily tab
//                             (counter "allocs_per_frame")
//
// LANTROVE_BENCH_SHOT=<file> saves one drawn frame of each for a look.
#include "bench/BenchGameScene.hpp"
#include "bench/BenchTiming.hpp"
#include "game/select/TabElementsSelectLevel.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace Platform::Engine;
using Bench::CpuSeconds;
using Bench::Percentiles;

struct SelectScreen : Bench::BenchGameScene {
    GameObject* select = nullptr;
    Lantrove::GameSystem::Screens::SelectLevel::TabsSelectLevelComponent* tabs = nullptr;
    ScrollRect* scroll = nullptr;

    SelectScreen() : BenchGameScene("select", 540, 960) {
        std::ofstream(data / "remote_config.json") << R"({"group": "b"})";
        prefs.SetString("lang", "de");
        std::string packs = "{";
        for (int id = 0; id < 8; ++id) {
            packs += "\"" + std::to_string(id) + "\":40,";
        }
        prefs.SetString("packs_progress", packs + "\"8\":17}");
        prefs.SetString("calendar_progress",
                        R"({"12":{"complete":1},"13":{"1":100,"2":100,"3":100,"4":100,"5":100,"6":100,"8":40}})");
        Start([](Lantrove::App::GameRoot& root) { root.Clock().Set(Platform::Core::DateTime(2020, 2, 10, 12, 0, 0)); });
        Frames(60);
        select = app->ActiveScene().Find("Canvas/Screens/SelectLevel");
        tabs = select->GetComponent<Lantrove::GameSystem::Screens::SelectLevel::TabsSelectLevelComponent>();
        scroll = app->ActiveScene().Find("Canvas/Screens/SelectLevel/Packs/Content/Scroll")->GetComponent<ScrollRect>();
    }
};

SelectScreen& Screen() {
    static SelectScreen screen;
    return screen;
}

void Shot(OffscreenTarget& target, const char* name) {
    if (const char* shot = std::getenv("LANTROVE_BENCH_SHOT")) {
        target.SavePng(std::string(shot) + "." + name + ".png");
    }
}

void BM_OpenSelectLevel(benchmark::State& state) {
    auto& screen = Screen();
    screen.tabs->Switch(static_cast<std::int32_t>(state.range(0)));
    screen.Frames(30);
    Percentiles p;
    for (auto _ : state) {
        state.PauseTiming();
        screen.select->SetActive(false);
        screen.Frames(1);
        state.ResumeTiming();
        const double t0 = CpuSeconds();
        screen.select->SetActive(true);
        screen.app->Step(1.0 / 60);
        p.samples.push_back(CpuSeconds() - t0);
    }
    screen.tabs->Switch(0);
    screen.Frames(30);
    p.Report(state);
}
BENCHMARK(BM_OpenSelectLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_ScrollFrame(benchmark::State& state) {
    auto& screen = Screen();
    screen.tabs->Switch(0);
    screen.Frames(30);
    Percentiles p;
    int frame = 0;
    float direction = 1;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            direction = -direction;  // a flick up, a second later one down
            screen.scroll->SetVelocity({0, 2500 * direction});
        }
        const double t0 = CpuSeconds();
        screen.app->Step(1.0 / 60);
        p.samples.push_back(CpuSeconds() - t0);
    }
    p.Report(state);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_DrawPackList(benchmark::State& state) {
    auto& screen = Screen();
    screen.tabs->Switch(0);
    screen.Frames(30);
    screen.scroll->SetVelocity({0, 1500});
    screen.Frames(10);  // mid-glide: cards at the edges half faded
    OffscreenTarget target(540, 960);
    Renderer renderer(target.Renderer(), *screen.cache);
    renderer.Draw(*screen.app);
    Shot(target, "packs");
    Percentiles p;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        renderer.Draw(*screen.app);
        p.samples.push_back(CpuSeconds() - t0);
    }
    p.Report(state);
}
BENCHMARK(BM_DrawPackList)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_DrawCalendar(benchmark::State& state) {
    auto& screen = Screen();
    screen.tabs->Switch(1);
    screen.Frames(30);
    OffscreenTarget target(540, 960);
    Renderer renderer(target.Renderer(), *screen.cache);
    renderer.Draw(*screen.app);
    Shot(target, "daily");
    Percentiles p;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        renderer.Draw(*screen.app);
        p.samples.push_back(CpuSeconds() - t0);
    }
    screen.tabs->Switch(0);
    p.Report(state);
}
BENCHMARK(BM_DrawCalendar)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_IdleCalendarAllocations(benchmark::State& state) {
    auto& screen = Screen();
    screen.tabs->Switch(1);
    screen.Frames(600);  // past the tab's animations and the daily hand's idle time
    screen.CountFrameAllocations(state);
    screen.tabs->Switch(0);
}
BENCHMARK(BM_IdleCalendarAllocations)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
