// Cost of the reads the game does at each use of a tunable, and of one analytics event
// written by the local services.
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/RemoteConfig.hpp"
#include "platform/core/Random.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/services/LocalRemoteConfig.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using Lantrove::Environment::RemoteConfig;
using Lantrove::Environment::Ads::PlaceInterstitial;

// Serves one fixed configuration from a temporary folder. The members are built before the
// constructor body runs, so the service exists before the file does, and the values can reach it
// only through the fetch and the Poll that follow.
struct Fixture {
    Fixture() {
        std::filesystem::create_directories(dir);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the fetch begins.
        std::ofstream(dir / Platform::Services::LocalRemoteConfig::ConfigFileName)
                << R"({"ads_show_splash_before_interstitial":1,"ads_probability_show_interstitial":[0,0,0,0,0,100,100],)"
                   R"("economic_size_gift":[40,60]})";
        service.FetchAndActivate(nullptr);
        service.Poll();
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lantrove_bench_remote_config";
    Platform::Services::LocalRemoteConfig service{{dir, "", nullptr}};
    Platform::Core::Random random{1};
    // Takes pointers to service and random, so it is declared after them and destroyed before
    // them.
    RemoteConfig config{&service, nullptr, &random};
};

void BM_ReadFlag(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.config.ShowSplashBeforeInterstitial());
    }
}
BENCHMARK(BM_ReadFlag);

void BM_ReadPlacementProbability(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
                f.config.GetProbabilityInterstitial(PlaceInterstitial::StartInnerCompletePackLevelDialog));
    }
}
BENCHMARK(BM_ReadPlacementProbability);

void BM_GetSizeGift(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.config.GetSizeGift());
    }
}
BENCHMARK(BM_GetSizeGift);

void BM_EventToLocalServices(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "lantrove_bench_analytics";
    {
        Platform::Services::LocalEventProfileAnalytics events(dir);
        Platform::Services::LocalTypedAnalytics typed(dir);
        // Declared after the two services it points to, so it is destroyed first.
        Lantrove::Helpers::MetricaHelper::Binding binding({&events, &typed, nullptr});
        // Built once, so the loop times the event and not the making of its parameters.
        Lantrove::Helpers::MetricaParams params{
                {"game_mode", "pack"}, {"game_mode_param1", 3}, {"game_mode_param2", 7}, {"session", 12},
                {"theme", 0},          {"ab_group", "none"}};
        for (auto _ : state) {
            Lantrove::Helpers::MetricaHelper::Event("game_select_word", params);
        }
    }
    // The inner block has closed by now, so the services are gone before their folder is deleted.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EventToLocalServices);

}  // namespace

BENCHMARK_MAIN();
