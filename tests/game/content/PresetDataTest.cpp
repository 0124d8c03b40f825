/*
 * Checks how PresetData turns resource texts into words, levels and translated phrases. A reader
 * passed in supplies the texts by path; levels hold indices into the word list, and their letters
 * come from Shuffle. Broken or missing resources lead to a null level or the marker "!!!" instead
 * of a failure. The fixture wraps the file reader to count reads, which makes the pack cache
 * visible.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/GameTestSupport.hpp"
#include "game/content/Letters.hpp"
#include "game/content/PresetData.hpp"
#include "support/LogCapture.hpp"

using namespace Lantrove::Data::Preset;
using Lantrove::GameSystem::Screens::Game::GameMode;

namespace {

// Counts how often each resource is read.
class CountingReader final : public IResourceReader {
public:
    explicit CountingReader(std::filesystem::path root) : _inner(std::move(root)) {}
    std::optional<std::string> ReadText(const std::string& path) const override {
        // Counted before the read, so requests for resources that do not exist are counted as
        // well.
        ++reads[path];
        return _inner.ReadText(path);
    }
    // Mutable because ReadText is const in the interface, yet has to record the call.
    mutable std::map<std::string, int> reads;

private:
    FileResourceReader _inner;
};

struct PresetDataTest : ::testing::Test {
    // The reader and the generator are declared before the PresetData that is given them, so they
    // are built first and destroyed last. The fixed seed makes the choice among phrasings the same
    // in each run.
    CountingReader reader{GameTest::FixturesRoot()};
    Platform::Core::Random random{7};
    PresetData preset{reader, "EN", &random};
};

}  // namespace

TEST_F(PresetDataTest, LowerCasesTheLanguageAndLoadsWords) {
    EXPECT_EQ(preset.Lang(), "en");
    EXPECT_EQ(preset.Words().Count(), 14);
    EXPECT_EQ(preset.Words().FindIndex(u"TEE"), 3);  // the blank line of the list does not count
}

TEST_F(PresetDataTest, PackLevelHasWordsLettersAndTutorial) {
    auto level = preset.LoadLevel(GameMode::Pack, 0, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Words, (std::vector<std::u16string>{u"TEA", u"EAT", u"TEE"}));
    EXPECT_EQ(level->Letters, Shuffle(u"TEEA"));
    EXPECT_FALSE(level->Tutorial);
    // The level points at the word list of its PresetData instead of carrying a copy.
    EXPECT_EQ(level->Dictionary.get(), &preset.Words());
    EXPECT_TRUE(preset.LoadLevel(GameMode::Pack, 0, 0)->Tutorial);
}

TEST_F(PresetDataTest, LevelIndicesWrapRoundThePack) {
    // Level 7 of a pack with 5 levels is its level 2.
    EXPECT_EQ(preset.LoadLevel(GameMode::Pack, 0, 7)->Words, preset.LoadLevel(GameMode::Pack, 0, 2)->Words);
    // Calendar month 3, day 5 reads slot 101 of pack -1 (3 levels): 101 mod 3 = 2.
    EXPECT_EQ(preset.LoadLevel(GameMode::Calendar, 3, 5)->Words, (std::vector<std::u16string>{u"RUN", u"TEAM"}));
    EXPECT_EQ(preset.LoadLevel(GameMode::Calendar, 0, 1)->Words, (std::vector<std::u16string>{u"ACT", u"DOG"}));
}

// The cache holds one pack: 4 is read, then answered from the cache, then pushed out by -1 and
// read again. That makes two reads of pack 4 and one of pack -1, the 3 that PackReads reports.
TEST_F(PresetDataTest, OnlyTheLastPackIsCached) {
    preset.LoadPack(4);
    preset.LoadPack(4);
    EXPECT_EQ(reader.reads["Locale/en/Levels/pack_4"], 1);
    preset.LoadPack(-1);
    preset.LoadPack(4);
    EXPECT_EQ(reader.reads["Locale/en/Levels/pack_4"], 2);
    EXPECT_EQ(reader.reads["Locale/en/Levels/pack_-1"], 1);
    EXPECT_EQ(preset.PackReads(), 3);
}

TEST_F(PresetDataTest, BadPacksGiveNoLevelInsteadOfACrash) {
    // An empty list has to be caught before the index is wrapped, since 3 mod 0 is undefined.
    EXPECT_EQ(preset.LoadLevelFromPack(9, 3), nullptr);   // "levels": []
    EXPECT_EQ(preset.LoadLevelFromPack(8, 0), nullptr);   // not JSON
    EXPECT_EQ(preset.LoadLevelFromPack(55, 0), nullptr);  // no such resource
    // Even a pack that cannot be parsed comes back as an object, so callers can ask it for members
    // without checking its kind first.
    EXPECT_TRUE(preset.LoadPack(8).IsObject());
}

TEST_F(PresetDataTest, ALevelWithoutAUsableWordIsRefused) {
    struct Case {
        std::int32_t level;
        const char* content;
    };
    const Case cases[] = {{0, "no index in the list"}, {1, "an empty word list"}, {2, "no word list"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // A new capture for each case, so the count of 1 belongs to this level and not to the ones
        // before it.
        TestSupport::LogCapture log;
        EXPECT_EQ(preset.LoadLevelFromPack(6, c.level), nullptr);
        EXPECT_EQ(log.Count(Platform::Log::Level::Error, "has no usable word"), 1u);
    }
    // A good level in the same pack still loads: the refusal concerns single levels, not the pack.
    auto usable = preset.LoadLevelFromPack(6, 3);
    ASSERT_NE(usable, nullptr);
    EXPECT_EQ(usable->Words, (std::vector<std::u16string>{u"TEA", u"EAT"}));
}

// Bad indices are dropped one by one and the rest of the level is kept; it is refused only when no
// word remains.
TEST_F(PresetDataTest, WordIndicesOutsideTheListAreLeftOut) {
    auto level = preset.LoadLevelFromPack(7, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Words, (std::vector<std::u16string>{u"TEA", u"EAT"}));
}

struct LocaleCase {
    const char* key;
    const char* text;
};

// Takes the parameter interface instead of TestWithParam, because the fixture already derives from
// Test and a second Test base would be ambiguous.
class LocaleTest : public PresetDataTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleTest, WalksTheKey) { EXPECT_EQ(preset.Locale(GetParam().key), GetParam().text); }

// Dots and brackets both mean one step down, so MONTH[3] and MONTH.3 are the same key, and the
// empty step in NESTED..DEEP is skipped. A step that leads nowhere gives "!!!": an unknown name,
// an index past the end, or a step into plain text as in A.B. A key that ends on an object or an
// empty list gives an empty text, while numbers and flags are turned into text.
INSTANTIATE_TEST_SUITE_P(Keys, LocaleTest,
                         ::testing::Values(LocaleCase{"NOTIFICATION.DAILY.TITLE", "Daily puzzle"},
                                           LocaleCase{"MONTH[3]", "April"}, LocaleCase{"MONTH.3", "April"},
                                           LocaleCase{"PACK[1]", "Explorer"}, LocaleCase{"A", "plain"},
                                           LocaleCase{"A.B", "!!!"}, LocaleCase{"NOPE", "!!!"},
                                           LocaleCase{"MONTH[12]", "!!!"}, LocaleCase{"MONTH[x]", "!!!"},
                                           LocaleCase{"", ""}, LocaleCase{"NUMBER", "42"}, LocaleCase{"FLAG", "true"},
                                           LocaleCase{"NESTED", ""}, LocaleCase{"NESTED..DEEP[TEXT]", "deep text"},
                                           LocaleCase{"EMPTY_LIST", ""}));

// The set drops repeats, so equality shows two things: each phrasing turns up within 200 calls,
// and nothing else does.
TEST_F(PresetDataTest, ArrayOfPhrasingsAnswersEachOverTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(preset.Locale("GREETING.HELLO"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Hi", "Hello", "Hey"}));
}

TEST(PresetDataMissingTest, MissingLanguageGivesMarkersAndNoWords) {
    FileResourceReader reader(GameTest::FixturesRoot());
    PresetData preset(reader, "xx");
    EXPECT_EQ(preset.Locale("PACK[0]"), "!!!");
    EXPECT_EQ(preset.Words().Count(), 0);
    EXPECT_EQ(preset.LoadLevel(GameMode::Pack, 0, 0), nullptr);
}

TEST(PresetDataMissingTest, ShippedEnglishDictionaryHasTheGameKeys) {
    const char* root = std::getenv("LANTROVE_ASSETS");
    if (root == nullptr) {
        // The skip also returns from the test, so the null root is not used below.
        GTEST_SKIP() << "LANTROVE_ASSETS not set";
    }
    FileResourceReader reader(std::filesystem::path(root) / "Resources");
    PresetData preset(reader, "en");
    for (const char* key : {"NOTIFICATION.DAILY.TITLE", "DIALOG.NO_WORD.TEXT", "COMMON.ABC", "MONTH[0]", "PACK[0]"}) {
        EXPECT_NE(preset.Locale(key), "!!!") << key;
    }
}

#include "game/content/EngineResourceReader.hpp"
#include "platform/engine/ResourceCache.hpp"

TEST(EngineResourceReaderTest, ReadsResourcesUnderTheAssetsRoot) {
    // The cache is given the folder above the one the file reader takes, while the resource paths
    // asked for stay the same.
    Platform::Engine::ResourceCache cache(GameTest::FixturesRoot().parent_path());
    EngineResourceReader reader(cache);
    PresetData preset(reader, "en");
    EXPECT_EQ(preset.Locale("A"), "plain");
    EXPECT_EQ(preset.Words().Count(), 14);
    // A path that climbs with ".." gives no value, the same answer as for a resource that does not
    // exist.
    EXPECT_FALSE(reader.ReadText("Locale/../../x").has_value());
    EXPECT_FALSE(reader.ReadText("Locale/zz/lang").has_value());
}
