// The data layer on the hot paths: indexing a language's word list, judging a spelled word,
// saving the player record after one change, and reopening a level with saved progress.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/content/IResourceReader.hpp"
#include "game/content/PresetData.hpp"
#include "game/content/Utf16.hpp"
#include "game/content/WordsContainer.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "platform/core/Log.hpp"

using namespace Lantrove::Data::Preset;
using namespace Lantrove::Data::Player;
using Lantrove::GameSystem::Screens::Game::GameMode;
using Lantrove::GameSystem::Screens::Game::Data::CurrentGameData;

namespace {

// 100,000 distinct words of 4 to 9 letters, half Latin and half Cyrillic, one per line.
std::string MakeWordList(int count) {
    std::string text;
    // A fixed seed gives the same list on every run, which keeps results comparable. It must not
    // be zero: the shifts and xors below would then yield zero for ever.
    std::uint64_t state = 88172645463325252ULL;
    for (int i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The remainder 0 to 5 gives 4 to 9 letters; the digit added below makes the stored word
        // one character longer.
        const int length = 4 + static_cast<int>(state % 6);
        std::u16string word;
        std::uint64_t v = state;
        // Even entries use A to Z, odd ones the 26 code points from U+0410 to U+0429.
        const char16_t base = (i % 2 == 0) ? u'A' : u'\u0410';
        for (int k = 0; k < length; ++k) {
            // Reads the random value as base-26 digits, lowest first: a v of 28 gives offset 2 (C
            // in the Latin half), then 1 (B).
            word.push_back(static_cast<char16_t>(base + (v % 26)));
            v /= 26;
        }
        word += Lantrove::Text::ToUtf16(std::to_string(i % 7));  // keeps words distinct enough
        text += Lantrove::Text::ToUtf8(word);
        text += '\n';
    }
    return text;
}

const std::string& WordList() {
    static const std::string list = MakeWordList(100000);
    return list;
}

void BM_WordsIndex100k(benchmark::State& state) {
    // Fetched before the loop so that making the list is not timed; building and destroying the
    // container are.
    const std::string& list = WordList();
    for (auto _ : state) {
        WordsContainer words(list);
        benchmark::DoNotOptimize(words.Count());
    }
}
BENCHMARK(BM_WordsIndex100k)->Unit(benchmark::kMillisecond);

// A language's content as a language switch builds it: the shipped word list read and indexed
// and the localisation dictionary parsed (PresetData). Counter words_MiB: what the word index
// holds. Needs the shipped assets (LANTROVE_ASSETS, or ./assets).
const char* const Languages[] = {"en", "de", "fr", "it", "es", "pt", "ru", "pl"};

void BM_PresetLoad(benchmark::State& state) {
    const char* env = std::getenv("LANTROVE_ASSETS");
    const FileResourceReader reader(std::filesystem::path(env != nullptr ? env : "assets") / "Resources");
    // The benchmark argument is an index into Languages, so the range registered below has to
    // match the array's length.
    const char* code = Languages[state.range(0)];
    state.SetLabel(code);
    double bytes = 0;
    for (auto _ : state) {
        PresetData presets(reader, code);
        // Overwritten on each pass; the counter reports the last container built.
        bytes = static_cast<double>(presets.Words().MemoryBytes());
        benchmark::DoNotOptimize(presets.Words().Count());
    }
    state.counters["words_MiB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_PresetLoad)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_CheckWord(benchmark::State& state) {
    static const WordsContainer words(WordList());
    // 1: words of the list; 0: a character no word has; 2: letters of the list's alphabet (the
    // last digit changed), so the lookup probes the table.
    const auto kind = state.range(0);
    std::vector<std::u16string> probes;
    for (int i = 0; probes.size() < 1024; ++i) {
        std::u16string w(*words.FindWord(i * 97));
        if (kind == 0) {
            w.back() = u'#';
        } else if (kind == 2) {
            w.back() = static_cast<char16_t>(u'0' + (w.back() - u'0' + 1) % 7);
            if (words.CheckWord(w)) {
                continue;
            }
        }
        probes.push_back(w);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.CheckWord(probes[i++ & 1023]));
    }
}
BENCHMARK(BM_CheckWord)->ArgName("hit")->Arg(1)->Arg(0)->Arg(2);

void BM_FindIndex(benchmark::State& state) {
    static const WordsContainer words(WordList());
    std::vector<std::u16string> probes;
    for (int i = 0; i < 1024; ++i) {
        // Copies the words, so the look-up is given separate strings and not the container's own
        // storage. The highest index used is 1023 * 89 = 91047.
        probes.emplace_back(*words.FindWord(i * 89));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.FindIndex(probes[i++ & 1023]));
    }
}
BENCHMARK(BM_FindIndex);

// Creates a folder per process and deletes it with its contents at the end of the scope. Declare
// it before any store opened inside it, so that the store is destroyed first.
struct DataFolder {
    std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("lantrove_data_bench_" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

GameConfig Packs() {
    GameConfig config;
    for (int i = 0; i < 10; ++i) {
        Lantrove::Data::PackInfo pack;
        pack.CountLevels = 40;
        config.Packs.push_back(pack);
    }
    return config;
}

void BM_SaveOneChangedRecord(benchmark::State& state) {
    DataFolder folder;
    Platform::Store::PreferencesStore prefs(folder.path / "prefs.db");
    const GameConfig config = Packs();
    PlayerServices services;
    // Services keep a bare pointer, so the config has to outlive the player; being declared
    // earlier ensures that.
    services.Config = &config;
    PlayerData player(prefs, services);
    // Whatever a fresh player has to write is written here, leaving the loop to measure a save
    // after one more shuffle.
    player.Save();
    for (auto _ : state) {
        player.Stat().AddShuffle(GameMode::Pack);
        player.Save();
    }
}
BENCHMARK(BM_SaveOneChangedRecord)->Unit(benchmark::kMicrosecond);

void BM_RestoreLevelRecord(benchmark::State& state) {
    DataFolder folder;
    Platform::Store::PreferencesStore prefs(folder.path / "prefs.db");
    const GameConfig config = Packs();
    PlayerServices services;
    services.Config = &config;
    // Goes two levels up from this source file's compiled-in path, so the run needs the source
    // tree still in place.
    const FileResourceReader resources(std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "game" /
                                       "fixtures" / "Resources");
    Storage storage(prefs, resources, services);
    storage.Init();
    CurrentGameData game(storage, nullptr);
    game.Init(GameMode::Pack, 0, 4, false);
    // Builds progress worth restoring: one word selected, one letter opened in another, and an
    // extra word. The level needs at least three words, and SaveProgress must come before the
    // loop, which opens the level with the same arguments.
    game.List().Words()[0]->Select();
    game.List().Words()[2]->LetterAt(1)->Open();
    game.Extra().AddWord(3);
    game.SaveProgress();
    for (auto _ : state) {
        // Reopening the level: read and parse its record, rebuild the words and apply the states.
        game.Init(GameMode::Pack, 0, 4, false);
        benchmark::DoNotOptimize(game.IsContinue());
    }
}
BENCHMARK(BM_RestoreLevelRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the log level is set before any benchmark
// runs. Arguments the library does not recognise are left in argv and ignored.
int main(int argc, char** argv) {
    Platform::Log::SetLevel("warn");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
