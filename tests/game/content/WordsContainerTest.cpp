/*
 * Checks the word list that is built once from UTF-8 text and then searched both ways, from index
 * to word and from word to index. Levels refer to words by index, so the tests insist that line
 * ends, blank lines and repeated words do not shift the numbering. Lookups compare decoded
 * characters exactly, and a failed one answers -1 or no value.
 */
#include <gtest/gtest.h>

#include "game/content/WordsContainer.hpp"

using namespace Lantrove::Data::Preset;

TEST(WordsContainerTest, LineEndsAndBlankLinesDoNotChangeIndices) {
    const WordsContainer lf("TEA\nEAT\nTEE\n");
    const WordsContainer crlf("TEA\r\n\r\nEAT\r\n\nTEE\r\n\r\n");
    // A lone carriage return ends a line too, and one at the very start adds no empty word.
    const WordsContainer cr("\rTEA\rEAT\r\rTEE");
    for (const auto* w : {&lf, &crlf, &cr}) {
        EXPECT_EQ(w->Count(), 3);
        EXPECT_EQ(w->FindIndex(u"TEA"), 0);
        EXPECT_EQ(w->FindIndex(u"EAT"), 1);
        EXPECT_EQ(w->FindIndex(u"TEE"), 2);
    }
}

TEST(WordsContainerTest, LookupsAreExactAndOutOfRangeGivesNoWord) {
    const WordsContainer w("tea\nEAT\n");
    EXPECT_TRUE(w.CheckWord(u"tea"));
    EXPECT_FALSE(w.CheckWord(u"TEA"));
    EXPECT_FALSE(w.CheckWord(u"tea "));
    EXPECT_EQ(w.FindIndex(u"ZZZ"), -1);
    EXPECT_EQ(w.FindWord(-1), std::nullopt);
    EXPECT_EQ(w.FindWord(2), std::nullopt);
    ASSERT_NE(w.FindWord(1), std::nullopt);
    EXPECT_EQ(*w.FindWord(1), u"EAT");
}

// The repeat keeps its own place at index 2, so EF stays at 3; only the search by word settles on
// the first of the two.
TEST(WordsContainerTest, RepeatedWordKeepsItsFirstIndex) {
    const WordsContainer w("AB\nCD\nAB\nEF\n");
    EXPECT_EQ(w.Count(), 4);
    EXPECT_EQ(w.FindIndex(u"AB"), 0);
    EXPECT_EQ(w.FindIndex(u"EF"), 3);
    ASSERT_NE(w.FindWord(2), std::nullopt);
    EXPECT_EQ(*w.FindWord(2), u"AB");
}

TEST(WordsContainerTest, WordsAreCharactersOfTheUtf8Text) {
    const WordsContainer w("\xD0\xBA\xD0\xBE\xD1\x82\n");  // кот
    ASSERT_NE(w.FindWord(0), std::nullopt);
    EXPECT_EQ(w.FindWord(0)->size(), 3u);
    EXPECT_EQ(w.FindIndex(u"\u043A\u043E\u0442"), 0);
}

TEST(WordsContainerTest, EmptyListAnswersNothing) {
    const WordsContainer w("");
    EXPECT_EQ(w.Count(), 0);
    // The empty text is not a word, even though blank lines occur in lists.
    EXPECT_FALSE(w.CheckWord(u""));
    EXPECT_EQ(w.FindWord(0), std::nullopt);
}

TEST(WordsContainerTest, EveryWordOfALargeListIsFoundAtItsIndex) {
    std::string list;
    for (int i = 0; i < 20000; ++i) {
        // 7919 and 100003 have no common factor, so the 20000 numbers are all different. They must
        // be, because a repeated word would be found at its first index and fail the loop below.
        list += "W" + std::to_string(i * 7919 % 100003) + "\n";
    }
    const WordsContainer w(list);
    ASSERT_EQ(w.Count(), 20000);
    for (int i = 0; i < w.Count(); ++i) {
        ASSERT_EQ(w.FindIndex(*w.FindWord(i)), i);
    }
    // The remainders go up to 100002 at most, so this word cannot be in the list.
    EXPECT_EQ(w.FindIndex(u"W100004"), -1);
    EXPECT_FALSE(w.CheckWord(u""));
    // No object per word: the text (2 bytes a character, at most 7 characters here), an offset
    // and a table slot and a half per word.
    EXPECT_LE(w.MemoryBytes(), static_cast<std::size_t>(w.Count()) * (14 + 4 + 6) + 64);
}

TEST(WordsContainerTest, FourByteAndMalformedSequencesKeepTheirWordsApart) {
    // "a" + U+1F600 (a surrogate pair), a stray continuation byte, a cut-off two-byte lead.
    const WordsContainer w("a\xF0\x9F\x98\x80\n\x80z\nq\xC3\n");
    ASSERT_EQ(w.Count(), 3);
    EXPECT_EQ(*w.FindWord(0), u"a\U0001F600");
    EXPECT_EQ(*w.FindWord(1), u"\uFFFDz");
    EXPECT_EQ(*w.FindWord(2), u"q\uFFFD");
    // Looks up the decoded words, replacement characters included, so storing and searching must
    // agree on how bad bytes are decoded.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.FindIndex(*w.FindWord(i)), i);
    }
}
