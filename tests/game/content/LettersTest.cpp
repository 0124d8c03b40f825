/*
 * Checks the chain that turns a level's words into the letters the player gets: a seeded number
 * generator, a shuffle that follows its draws, and the collecting of letters from words, along
 * with the UTF-8 and UTF-16 conversion. The shuffle has no outside randomness, so the same letters
 * give the same order, and expected results can be computed by replaying the generator from seed
 * 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/Letters.hpp"
#include "game/content/SubtractiveRandom.hpp"
#include "game/content/Utf16.hpp"

using namespace Lantrove::Data::Preset;
using Lantrove::Text::ToUtf16;
using Lantrove::Text::ToUtf8;

TEST(SubtractiveRandomTest, KnownSequenceForSeedsZeroAndOne) {
    // Reference values of the subtractive generator with these parameters.
    SubtractiveRandom one(1);
    // The values are pinned exactly because the shuffle follows these draws: a different sequence
    // would rearrange the letters of existing levels.
    EXPECT_EQ(one.NextValue(), 534011718);
    EXPECT_EQ(one.NextValue(), 237820880);
    EXPECT_EQ(one.NextValue(), 1002897798);
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.NextValue(), 1559595546);
    EXPECT_EQ(zero.NextValue(), 1755192844);
}

TEST(SubtractiveRandomTest, DrawsStayInRange) {
    SubtractiveRandom r(1);
    for (int i = 0; i < 1000; ++i) {
        // The lower bound can be drawn and the upper one cannot, so the results here are 3 to 8.
        // An empty range, as in Next(4, 4) below, answers its lower bound.
        const int v = r.Next(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 9);
    }
    EXPECT_EQ(r.Next(4, 4), 4);
}

TEST(ShuffleTest, SameTextSameOrderAndSameLetters) {
    const std::u16string text = u"ABCDEFGHIJ";
    const auto first = Shuffle(text);
    EXPECT_EQ(first, Shuffle(text));
    EXPECT_NE(first, text);
    // Sorts copies, so that only the letters and how often each occurs are compared, not their
    // order.
    auto a = first;
    auto b = text;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_EQ(Shuffle(u""), u"");
    EXPECT_EQ(Shuffle(u"Z"), u"Z");
}

TEST(ShuffleTest, FollowsTheDrawsOfSeedOne) {
    // Replays the algorithm by hand with the generator: draw j in [i, n), take a[j], a[j] = a[i].
    const std::u16string text = u"TEEA";
    SubtractiveRandom r(1);
    std::u16string a = text;
    std::u16string expected;
    for (int i = 0; i < 4; ++i) {
        const int j = r.Next(i, 4);
        expected.push_back(a[j]);
        // The letter at i moves into the gap at j. Slot i is not read again, because later draws
        // start at i + 1, so a full swap is not needed.
        a[j] = a[i];
    }
    EXPECT_EQ(Shuffle(text), expected);
    // The first draw of seed 1 over 4 letters is floor(534011718 / (2^31-1) * 4) = 0.
    EXPECT_EQ(Shuffle(text)[0], u'T');
}

TEST(ShuffleTest, WorksOnCharactersNotBytes) {
    const std::u16string cyr = ToUtf16("ПРИВЕТ");
    // Six Cyrillic letters take 12 bytes in UTF-8; a size of 6 shows that the shuffle gets whole
    // characters and cannot split one.
    ASSERT_EQ(cyr.size(), 6u);
    const auto shuffled = Shuffle(cyr);
    ASSERT_EQ(shuffled.size(), 6u);
    auto a = shuffled;
    auto b = cyr;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

struct SetLettersCase {
    std::vector<std::u16string> words;
    std::u16string collected;
};

class SetLettersTest : public ::testing::TestWithParam<SetLettersCase> {};

// Each letter is needed as often as the one word that uses it most, not as often as all words
// together. For TEA, EAT and TEE that is one T, two E (from TEE) and one A, written with equal
// letters side by side as TEEA.
TEST_P(SetLettersTest, CollectsTheSmallestMultisetInFirstAppearanceOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(CollectSetLetters(c.words), c.collected);
    const auto dial = CalculateSetLetters(c.words);
    EXPECT_EQ(dial, Shuffle(c.collected));
    EXPECT_EQ(dial.size(), c.collected.size());
}

// A, AA and AAA need three A and not six, since words are spelled one at a time. An empty word
// list gives no letters.
INSTANTIATE_TEST_SUITE_P(Cases, SetLettersTest,
                         ::testing::Values(SetLettersCase{{u"TEA", u"EAT", u"TEE"}, u"TEEA"},
                                           SetLettersCase{{u"AB", u"CD", u"EFG"}, u"ABCDEFG"},
                                           SetLettersCase{{u"LEVEL", u"EEL"}, u"LLEEV"},
                                           SetLettersCase{{u"NOON", u"ON"}, u"NNOO"},
                                           SetLettersCase{{u"A", u"AA", u"AAA"}, u"AAA"}, SetLettersCase{{}, u""}));

struct Utf8Case {
    const char* utf8;
    std::u16string utf16;
};

class Utf16Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf16Test, RoundTrips) {
    EXPECT_EQ(ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The cases cover sequences of one, two and four bytes; the four-byte one becomes a surrogate
// pair, two units in UTF-16.
INSTANTIATE_TEST_SUITE_P(Cases, Utf16Test,
                         ::testing::Values(Utf8Case{"", u""}, Utf8Case{"abc", u"abc"},
                                           Utf8Case{"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
                                           Utf8Case{"\xD0\xAF", u"\u042F"},
                                           Utf8Case{"\xF0\x9F\x98\x80", u"\U0001F600"}));

TEST(Utf16Test, MalformedBytesBecomeReplacementCharacters) {
    // The literal is split in two because "\xFFb" would be read as one longer hex escape, b being
    // a hex digit.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(ToUtf16("\xC3"), u"\uFFFD");
    // A lone surrogate has no UTF-8 form, so it is written as U+FFFD, whose bytes are EF BF BD.
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
