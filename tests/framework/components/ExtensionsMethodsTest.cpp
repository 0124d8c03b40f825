/*
 * Checks the small static helpers for hashing, colour text, shuffling, maps and JSON values by
 * comparing their results with fixed expectations. Bad input is part of the contract: an
 * unreadable colour gives an empty result, a duplicate key leaves the map as it was and logs an
 * error, and a missing JSON key gives the caller's default.
 */
#include "framework/components/ExtensionsMethods.hpp"

#include "framework/components/CommonHelper.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Tindrel::Components {
namespace {

TEST(ExtensionsMethodsTest, Md5IsUpperCaseHexPairsJoinedByDashes) {
    struct Case {
        std::string text;
        const char* md5;
    };
    // In the last case the literal is split before the "b" because a hex escape takes in every hex
    // digit that follows it.
    const Case cases[] = {
            {"", "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E"},
            {"abc", "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72"},
            {"The quick brown fox jumps over the lazy dog", "9E-10-7D-9D-37-2B-B6-82-6B-D8-1D-35-42-A4-19-D6"},
            // Longer than one 64-byte block.
            {std::string("1234567890") + "1234567890" + "1234567890" + "1234567890" + "1234567890" + "1234567890" +
                     "1234567890" + "1234567890",
             "57-ED-F4-A2-2B-E3-C9-55-AC-49-DA-2E-21-07-B6-7A"},
            {"http://127.0.0.1:8480/pic.png", "0A-0B-75-75-32-2C-1D-6E-45-D1-6B-A0-81-B9-38-D3"},
            // Characters outside ASCII count as "?", one per UTF-16 unit.
            {"\xC3\xA9", "D1-45-7B-72-C3-FB-32-3A-26-71-12-5A-EF-3E-AB-5D"},
            {"a\xF0\x9F\x98\x80"
             "b",
             "5C-04-AB-B6-B0-CA-B2-6B-9D-F5-BA-A5-5E-1A-21-D7"},
    };
    for (const Case& c : cases) {
        const std::string md5 = ExtensionsMethods::MD5(c.text);
        EXPECT_EQ(md5, c.md5) << c.text;
        // 16 bytes make 32 hex digits, and 15 dashes between the pairs bring the length to 47.
        EXPECT_EQ(md5.size(), 47u);
    }
}

TEST(ExtensionsMethodsTest, ToColorReadsTheHashFormAtTheEndOfTheText) {
    auto full = ExtensionsMethods::ToColor("#FF8000cc");
    ASSERT_TRUE(full);
    EXPECT_FLOAT_EQ(full->r, 1.0f);
    EXPECT_FLOAT_EQ(full->g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(full->b, 0.0f);
    EXPECT_FLOAT_EQ(full->a, 204.0f / 255.0f);
    auto trailing = ExtensionsMethods::ToColor("colour: #00000000");
    // A colour of all zeros is still a result, so success is read from the optional and not from
    // the value.
    ASSERT_TRUE(trailing);
    EXPECT_EQ(*trailing, (Platform::Engine::Color{0, 0, 0, 0}));
    // Text may stand before the hash but nothing may follow the eight digits. Refused are too few
    // or too many digits, a missing hash, a letter beyond F and a trailing space.
    for (const char* bad : {"", "#FFF", "#FF8000", "FF8000CC", "#FF8000CG", "#FF8000CC ", "#FF8000CCC"}) {
        EXPECT_FALSE(ExtensionsMethods::ToColor(bad)) << bad;
    }
}

TEST(ExtensionsMethodsTest, ShuffleIsFixedByTheText) {
    EXPECT_EQ(ExtensionsMethods::Shuffle(u"ABCDEFG"), ExtensionsMethods::Shuffle(u"ABCDEFG"));
    EXPECT_EQ(ExtensionsMethods::Shuffle(u"Z"), u"Z");
    EXPECT_EQ(ExtensionsMethods::Shuffle(u""), u"");
    std::u16string shuffled = ExtensionsMethods::Shuffle(u"ABCDEFG");
    std::u16string sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Equal after sorting means that no letter was lost or doubled.
    EXPECT_EQ(sorted, u"ABCDEFG");
    // This check is stable only because the order depends on the text alone; a random shuffle
    // would return the same order once in 5040 runs on average.
    EXPECT_NE(shuffled, u"ABCDEFG");
}

TEST(ExtensionsMethodsTest, DictionaryChainingAndClones) {
    std::map<std::string, int> params;
    // The inner call returns the map itself, not a copy, so both pairs end up in params.
    ExtensionsMethods::AddKeyValue(ExtensionsMethods::AddKeyValue(params, "level", 3), "pack", 1);
    EXPECT_EQ(params, (std::map<std::string, int>{{"level", 3}, {"pack", 1}}));

    auto clone = ExtensionsMethods::AddToClone(params, "day", 5);
    EXPECT_EQ(clone.size(), 3u);
    EXPECT_EQ(params.size(), 2u);  // the source is unchanged

    TestSupport::LogCapture log;
    // The key exists, so the first value, 3, stays and the error line is the only sign of the
    // refused 9.
    ExtensionsMethods::AddKeyValue(params, "level", 9);
    EXPECT_EQ(params.at("level"), 3);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "already in the dictionary"), 1u);
}

TEST(ExtensionsMethodsTest, JsonReadsGiveTheDefaultOnlyForMissingKeys) {
    Platform::Json::Node o = Platform::Json::Parse(R"({"n": 4, "f": 0.5, "b": true, "s": "x"})", "test");
    EXPECT_EQ(ExtensionsMethods::AsInt(o["n"], 7), 4);
    EXPECT_EQ(ExtensionsMethods::AsInt(o["none"], 7), 7);
    EXPECT_FLOAT_EQ(ExtensionsMethods::AsFloat(o["f"], 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionsMethods::AsFloat(o["none"], 2.0f), 2.0f);
    EXPECT_TRUE(ExtensionsMethods::AsBool(o["b"], false));
    // The default is the opposite of the one above, so neither result can come from a fixed
    // answer.
    EXPECT_TRUE(ExtensionsMethods::AsBool(o["none"], true));
    EXPECT_EQ(ExtensionsMethods::AsString(o["s"], "d"), "x");
    EXPECT_EQ(ExtensionsMethods::AsString(o["none"], "d"), "d");
    EXPECT_EQ(CommonHelper::GetPlatformValue(std::string("android"), std::string("ios")), "android");
}

}  // namespace
}  // namespace Tindrel::Components
