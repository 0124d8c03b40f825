// Cost of one save of the preferences store: three changed keys of 200 bytes each, the size of
// a typical save after a found word (statistics, economy, level progress).
#include "platform/store/PreferencesStore.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// mkdtemp creates the folder and writes its name over the six X's, so it needs a writable buffer.
// The returned pointer leads into pattern, and the path copies the text before pattern goes.
fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "lantrove-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Sorts the caller's samples in place, so their order in time is lost.
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    // Takes the sample at index q * n, rounded down and held to the last one: of 150 samples, p50
    // is number 75 and p99 number 148, counted from 0.
    auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(micros.size())))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void BM_StoreSaveThreeKeys(benchmark::State& state) {
    fs::path dir = MakeTempDir();
    {
        Platform::Store::PreferencesStore store(dir / "prefs.db");
        // A store of realistic size: a few dozen keys, some level-progress slots.
        for (int i = 0; i < 60; ++i) {
            store.SetString("level_progress_pack_f0_s" + std::to_string(i), std::string(400, 'x'));
        }
        // Writes the seed keys now, so that the first timed save doesn't carry them.
        store.Save();
        std::vector<double> micros;
        std::string value(200, 'v');
        int n = 0;
        for (auto _ : state) {
            // Cycles the first letter from a to z, so each save gets a value that differs from the
            // one before at the same length.
            value[0] = static_cast<char>('a' + n++ % 26);
            store.SetString("stat", value);
            store.SetString("hints", value);
            store.SetString("level_progress_pack_f0_s1", value);
            // The percentiles cover Save alone, while the library's own time also includes the
            // three SetString calls.
            auto start = std::chrono::steady_clock::now();
            bool ok = store.Save();
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ok);
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        ReportPercentiles(state, micros);
    }
    // The store's block has ended, so the database is closed before its folder is removed.
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSaveThreeKeys)->Unit(benchmark::kMicrosecond);

// The same transaction on plain SQLite with a chosen synchronous level, to weigh NORMAL
// (the store's choice) against FULL (a sync of the log at every commit).
void BM_SqliteCommitThreeKeys(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    fs::path dir = MakeTempDir();
    sqlite3* db = nullptr;
    sqlite3_open((dir / "raw.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once and reused, which keeps the parsing of the SQL out of the timing.
    sqlite3_prepare_v2(
            db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            -1, &upsert, nullptr);
    std::string value(200, 'v');
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Takes the write lock at once and joins the three upserts into one transaction, so there
        // is a single commit to pay for.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const char* key : {"stat", "hints", "level"}) {
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            // SQLITE_STATIC makes SQLite use the buffer without copying it, so value must stay
            // unchanged and alive while it is bound.
            sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_step(upsert);
            // A statement that has been stepped must be reset before it can be bound again.
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ReportPercentiles(state, micros);
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteCommitThreeKeys)->Arg(0)->Arg(1)->ArgName("full")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
