#include <gtest/gtest.h>

#include "game/content/WordsContainer.hpp"

using namespace Lantrove::Data::Preset;

TEST(WordsContainerTest, LineEndsAndBlankLinesDoNotChangeIndices) {
    const WordsContainer lf("TEA\nEAT\nTEE\n");
    const WordsContainer crlf("TEA\r\n\r\nEAT\r\n\nTEE\r\n\r\n");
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
    EXPECT_EQ(w.FindWord(-1), nullptr);
    EXPECT_EQ(w.FindWord(2), nullptr);
    ASSERT_NE(w.FindWord(1), nullptr);
    EXPECT_EQ(*w.FindWord(1), u"EAT");
}

TEST(WordsContainerTest, RepeatedWordKeepsItsFirstIndex) {
    const WordsContainer w("AB\nCD\nAB\nEF\n");
    EXPECT_EQ(w.Count(), 4);
    EXPECT_EQ(w.FindIndex(u"AB"), 0);
    EXPECT_EQ(w.FindIndex(u"EF"), 3);
    ASSERT_NE(w.FindWord(2), nullptr);
    EXPECT_EQ(*w.FindWord(2), u"AB");
}

TEST(WordsContainerTest, WordsAreCharactersOfTheUtf8Text) {
    const WordsContainer w("\xD0\xBA\xD0\xBE\xD1\x82\n");  // кот
    ASSERT_NE(w.FindWord(0), nullptr);
    EXPECT_EQ(w.FindWord(0)->size(), 3u);
    EXPECT_EQ(w.FindIndex(u"\u043A\u043E\u0442"), 0);
}

TEST(WordsContainerTest, EmptyListAnswersNothing) {
    const WordsContainer w("");
    EXPECT_EQ(w.Count(), 0);
    EXPECT_FALSE(w.CheckWord(u""));
    EXPECT_EQ(w.FindWord(0), nullptr);
}

TEST(WordsContainerTest, EveryWordOfALargeListIsFoundAtItsIndex) {
    std::string list;
    for (int i = 0; i < 20000; ++i) {
        list += "W" + std::to_string(i * 7919 % 100003) + "\n";
    }
    const WordsContainer w(list);
    ASSERT_EQ(w.Count(), 20000);
    for (int i = 0; i < w.Count(); ++i) {
        ASSERT_EQ(w.FindIndex(*w.FindWord(i)), i);
    }
    EXPECT_EQ(w.FindIndex(u"W100004"), -1);
    EXPECT_FALSE(w.CheckWord(u""));
}
