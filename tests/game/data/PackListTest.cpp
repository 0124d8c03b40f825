/*
 * Checks the parser of the pack list, first on small inline texts and then on the real asset
 * folder. The second test runs only when an environment variable names that folder; it also loads
 * words and two levels for each language that has a word list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/content/IResourceReader.hpp"
#include "game/content/PresetData.hpp"
#include "game/data/PackInfo.hpp"

using Lantrove::Data::PackInfo;
using Lantrove::Data::ParsePackList;

// A level count of 0 or a missing one becomes 1, so later divisions by it have a usable value.
// Colors come as an array of fractions or as hex text, where 80 is 128 / 255 = 0.502. An empty
// object still yields an entry; input that is not an array yields an empty list.
TEST(PackListTest, ReadsEntriesAndRepairsLevelCounts) {
    const auto packs = ParsePackList(
            R"([{"Icon":"packs/pack_0","CountLetters":4,"CountLevels":40,"Color":[0.5,0.25,1,1],"Infinity":false},
          {"Icon":"packs/pack_1","CountLevels":0,"Color":"#FF8000","Infinity":true},{}])");
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].Icon, "packs/pack_0");
    EXPECT_EQ(packs[0].CountLetters, 4);
    EXPECT_EQ(packs[0].CountLevels, 40);
    EXPECT_FLOAT_EQ(packs[0].Color.g, 0.25F);
    EXPECT_FALSE(packs[0].Infinity);
    EXPECT_EQ(packs[1].CountLevels, 1);
    EXPECT_TRUE(packs[1].Infinity);
    EXPECT_FLOAT_EQ(packs[1].Color.r, 1.0F);
    EXPECT_NEAR(packs[1].Color.g, 0.502F, 0.001F);
    EXPECT_EQ(packs[2].CountLevels, 1);
    EXPECT_TRUE(ParsePackList("{}").empty());
    EXPECT_TRUE(ParsePackList("not json").empty());
}

namespace {
std::filesystem::path Assets() {
    // getenv returns null for an unset variable, and a path must not be built from null.
    const char* root = std::getenv("LANTROVE_ASSETS");
    return root == nullptr ? std::filesystem::path() : std::filesystem::path(root);
}
}  // namespace

TEST(PackListTest, ShippedPackListAndFirstLevelsOfEveryLanguageLoad) {
    if (Assets().empty()) {
        GTEST_SKIP() << "LANTROVE_ASSETS not set";
    }
    std::ifstream in(Assets() / "config" / "Packs.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto packs = ParsePackList(text.str());
    // A file that could not be opened leaves the text empty, and the test stops here instead of
    // going on without packs.
    ASSERT_FALSE(packs.empty());

    using Lantrove::GameSystem::Screens::Game::GameMode;
    Lantrove::Data::Preset::FileResourceReader reader(Assets() / "Resources");
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "Resources" / "Locale")) {
        const std::string code = entry.path().filename().string();
        // A language folder without a word list has no levels to load and is passed over.
        if (!std::filesystem::exists(entry.path() / "Levels" / "words")) {
            continue;
        }
        Lantrove::Data::Preset::PresetData preset(reader, code);
        EXPECT_GT(preset.Words().Count(), 0) << code;
        for (const auto& [mode, p1, p2] : {std::tuple{GameMode::Pack, 0, 0}, std::tuple{GameMode::Calendar, 9, 1}}) {
            const auto level = preset.LoadLevel(mode, p1, p2);
            // The pointer is used on the next lines, so a null has to end the test here.
            ASSERT_NE(level, nullptr) << code;
            EXPECT_FALSE(level->Words.empty()) << code;
            EXPECT_FALSE(level->Letters.empty()) << code;
        }
    }
}
