#include <gtest/gtest.h>

#include "game/content/IResourceReader.hpp"
#include "game/content/WordsIndexer.hpp"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace Lantrove::Data::Preset;

namespace {

// A list of `count` words (W0000000 ...), many slices long, read from another thread.
struct Reader final : IResourceReader {
    explicit Reader(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            list += "W" + std::string(7 - n.size(), '0') + n + "\n";
        }
    }
    std::optional<std::string> ReadText(const std::string& path) const override {
        reads.fetch_add(1);
        return path == "Locale/xx/Levels/words" ? std::optional<std::string>(list) : std::nullopt;
    }
    std::string list;
    mutable std::atomic<int> reads = 0;
};

}  // namespace

TEST(WordsIndexerTest, TheIndexIsBuiltOnTheWorkerAndTakenWhole) {
    const Reader reader(50000);
    WordsIndexer indexer(reader, "xx");
    for (int wait = 0; wait < 10000 && !indexer.Done(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(indexer.Done());
    const auto words = indexer.Take();
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->Ready());
    EXPECT_EQ(words->Count(), 50000);
    EXPECT_EQ(words->FindIndex(u"W0049999"), 49999);
    EXPECT_EQ(words->FindIndex(u"W0050000"), -1);
}

TEST(WordsIndexerTest, AHeldWorkerDoesNothingUntilTheWordsAreAskedForThenTheyWaitForIt) {
    const Reader reader(50000);
    WordsIndexer indexer(reader, "xx", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(indexer.Done());
    EXPECT_EQ(reader.reads.load(), 0);  // not even the list read
    const auto words = indexer.Take();  // waits for the whole build
    EXPECT_TRUE(indexer.Done());
    EXPECT_TRUE(words->Ready());
    EXPECT_EQ(words->FindIndex(u"W0025000"), 25000);
    EXPECT_EQ(*words->FindWord(49999), u"W0049999");
}

TEST(WordsIndexerTest, AnIndexerLetGoBeforeItsWorkerIsDoneStopsAndJoinsIt) {
    // Held (never started) and released then let go at once (stopped mid-build): the destructor
    // returns (a worker left waiting would hang the test) and the held one never read the list.
    const Reader reader(200000);
    { WordsIndexer held(reader, "xx", true); }
    EXPECT_EQ(reader.reads.load(), 0);
    {
        WordsIndexer released(reader, "xx", true);
        released.Release();
        while (reader.reads.load() == 0) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(reader.reads.load(), 1);
    WordsIndexer missing(reader, "zz");
    EXPECT_EQ(missing.Take()->Count(), 0);
}
