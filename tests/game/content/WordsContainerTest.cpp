#include <gtest/gtest.h>

#include "game/content/WordsContainer.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/content/Utf16.hpp"

#include <memory>
#include <string>
#include <vector>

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
        list += "W" + std::to_string(i * 7919 % 100003) + "\n";
    }
    const WordsContainer w(list);
    ASSERT_EQ(w.Count(), 20000);
    for (int i = 0; i < w.Count(); ++i) {
        ASSERT_EQ(w.FindIndex(*w.FindWord(i)), i);
    }
    EXPECT_EQ(w.FindIndex(u"W100004"), -1);
    EXPECT_FALSE(w.CheckWord(u""));
    // No object per word: the text (a byte a character, at most 7 characters here), two length
    // bytes, a start per sixteen words and a table slot and a quarter per word, and the
    // alphabet (one page of 256 characters).
    EXPECT_LE(w.MemoryBytes(), static_cast<std::size_t>(w.Count()) * (7 + 3 + 5) + 1024);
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

namespace {

// A list in three alphabets (Latin, Polish letters, Cyrillic) with every seventh word repeated
// from earlier in the list; `count` lines.
std::string MixedList(int count) {
    const std::u16string letters[] = {u"ABCDEFGHIJ", u"\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B",
                                      u"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417"};
    std::string list;
    for (int i = 0; i < count; ++i) {
        int v = i % 7 == 6 ? i / 3 : i;
        const std::u16string& alphabet = letters[static_cast<std::size_t>(v % 3)];
        std::u16string word;
        do {
            word.push_back(alphabet[static_cast<std::size_t>(v) % alphabet.size()]);
            v /= static_cast<int>(alphabet.size());
        } while (v > 0);
        list += Lantrove::Text::ToUtf8(word) + (i % 2 == 0 ? "\n" : "\r\n");
    }
    return list;
}

// `count` nine-letter words in order, each differing from the one before in its last letter or
// two (so each is stored as a letter or two after what it shares with the one before).
std::string SortedList(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        std::string word = "WORD";
        for (int v = i, k = 0; k < 5; ++k, v /= 10) {
            word.insert(4, 1, static_cast<char>('A' + v % 10));
        }
        list += word + "\n";
    }
    return list;
}

// What is asked of the dictionary while it is being built: every 97th word, texts that are not
// words (with letters of the list's alphabets, one with a letter of none, the start of the
// sorted list's words, one letter past them, and a word of a longer sorted list).
std::vector<std::u16string> Probes(const WordsContainer& whole) {
    std::vector<std::u16string> probes{u"", u"ZZZZZZ", u"A\u0410", u"\u4E00", u"WORDAAAA", u"WORDAAAAAB", u"WORDJJJJJ"};
    for (int i = 0; i < whole.Count(); i += 97) {
        probes.push_back(*whole.FindWord(i));
    }
    probes.push_back(*whole.FindWord(whole.Count() - 1));
    return probes;
}

// The container for `list` built whole, or in steps of `slice` (Begin, then Continue until ready).
std::unique_ptr<WordsContainer> Built(const std::string& list, bool inSteps, std::size_t slice) {
    if (!inSteps) {
        return std::make_unique<WordsContainer>(list);
    }
    std::unique_ptr<WordsContainer> built = WordsContainer::Begin(list);
    while (!built->Continue(slice)) {
    }
    return built;
}

}  // namespace

TEST(WordsContainerTest, ASortedListKeepsOnlyWhatEachWordDoesNotShareWithTheOneBefore) {
    // Ten thousand nine-letter words in order, each differing from the one before in its last
    // letter or two: stored whole, the text alone would be nine bytes a word.
    const std::string list = SortedList(10000);
    std::vector<std::u16string> words;
    for (std::size_t begin = 0, end; (end = list.find('\n', begin)) != std::string::npos; begin = end + 1) {
        words.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(begin),
                           list.begin() + static_cast<std::ptrdiff_t>(end));
    }
    const WordsContainer w(list);
    ASSERT_EQ(w.Count(), 10000);
    for (int i = 0; i < w.Count(); i += 7) {
        ASSERT_EQ(w.FindIndex(words[static_cast<std::size_t>(i)]), i);
        ASSERT_EQ(w.FindWord(i), words[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(w.FindIndex(u"WORDAAAA"), -1);
    EXPECT_EQ(w.FindIndex(u"WORDAAAAAA"), -1);
    // Under two bytes of text a word, two length bytes, the starts and the table.
    EXPECT_LE(w.MemoryBytes(), static_cast<std::size_t>(w.Count()) * (2 + 2 + 5) + 1024);
}

TEST(WordsContainerTest, WordsJudgedWhileTheIndexIsBuiltGetTheWholeListsAnswers) {
    for (const std::string& list : {MixedList(6000), SortedList(6000)}) {
        const WordsContainer whole(list);
        const std::vector<std::u16string> probes = Probes(whole);
        // A fresh build for each point of progress at which it is first asked, from before anything
        // is decoded (the question finishes the decoding) to the table's last slice.
        for (const std::size_t stepsBeforeAsking : {0u, 1u, 2500u, 6000u, 6001u, 9000u, 11999u, 12000u}) {
            SCOPED_TRACE(stepsBeforeAsking);
            auto built = WordsContainer::Begin(list);
            std::size_t steps = 0;
            while (steps < stepsBeforeAsking && !built->Ready()) {
                built->Continue(1);
                ++steps;
            }
            // Asked again after every further slice: the answers never change.
            for (int round = 0; round < 20 && !built->Ready(); ++round) {
                for (const auto& probe : probes) {
                    ASSERT_EQ(built->FindIndex(probe), whole.FindIndex(probe)) << Lantrove::Text::ToUtf8(probe);
                }
                ASSERT_EQ(built->Count(), whole.Count());
                ASSERT_EQ(built->FindWord(whole.Count() - 1), whole.FindWord(whole.Count() - 1));
                built->Continue(400);
            }
            while (!built->Continue(400)) {
            }
            for (const auto& probe : probes) {
                ASSERT_EQ(built->FindIndex(probe), whole.FindIndex(probe)) << Lantrove::Text::ToUtf8(probe);
            }
        }
    }
}

TEST(WordsContainerTest, TheIndexIsBuiltAcrossSlices) {
    const std::string list = MixedList(6000);
    auto built = WordsContainer::Begin(list);
    int slices = 0;
    while (!built->Continue(1000)) {
        ++slices;
    }
    // 6000 lines to decode and 6000 words to insert, 1000 a slice.
    EXPECT_EQ(slices, 11);
    const WordsContainer whole(list);
    for (int i = 0; i < whole.Count(); ++i) {
        ASSERT_EQ(built->FindIndex(*whole.FindWord(i)), whole.FindIndex(*whole.FindWord(i)));
    }
    // Repeated words keep their first line.
    EXPECT_EQ(built->FindIndex(*whole.FindWord(6)), 2);
}

TEST(WordsContainerTest, AListOfMoreThan255CharactersKeepsTwoBytesACharacter) {
    // ASCII words first, then 300 words of one character each from a large block: the text
    // widens in the middle of its decoding.
    std::string list = "TEA\nEAT\n";
    std::vector<std::u16string> wide;
    for (char16_t c = 0x4E00; c < 0x4E00 + 300; ++c) {
        wide.push_back(std::u16string{c, u'A'});
        list += Lantrove::Text::ToUtf8(wide.back()) + "\n";
    }
    list += "TEE\n";
    for (const bool inSteps : {false, true}) {
        const std::unique_ptr<WordsContainer> built = Built(list, inSteps, 7);
        const WordsContainer& w = *built;
        ASSERT_EQ(w.Count(), 303);
        EXPECT_EQ(w.FindIndex(u"TEA"), 0);
        EXPECT_EQ(w.FindIndex(u"TEE"), 302);
        for (std::size_t i = 0; i < wide.size(); ++i) {
            ASSERT_EQ(w.FindIndex(wide[i]), static_cast<std::int32_t>(i + 2));
            ASSERT_EQ(*w.FindWord(static_cast<std::int32_t>(i + 2)), wide[i]);
        }
        EXPECT_EQ(w.FindIndex(u"\u4E00"), -1);
    }
}

TEST(WordsContainerTest, WordsTooLongForALengthByteKeepTheirTextAndTheirNeighboursTheirs) {
    // Lengths are a byte each: words of 255 bytes and more (only in a damaged list) are kept
    // aside. Two lists: ASCII only, and the same words followed by more than 255 characters, so
    // the text widens to two bytes a character and the 130-letter word becomes one of them.
    std::vector<std::u16string> words{u"A", std::u16string(254, u'B'), std::u16string(255, u'C'),
                                      u"D", std::u16string(130, u'E'), std::u16string(600, u'F')};
    for (int i = 0; i < 40; ++i) {
        const std::string word = "G" + std::to_string(i);
        words.emplace_back(word.begin(), word.end());
    }
    words.push_back(std::u16string(300, u'I'));
    for (const bool widens : {false, true}) {
        std::vector<std::u16string> list = words;
        if (widens) {
            for (char16_t c = 0x4E00; c < 0x4E00 + 300; ++c) {
                list.push_back(std::u16string{c});
            }
        }
        std::string text;
        for (const auto& word : list) {
            text += Lantrove::Text::ToUtf8(word) + "\n";
        }
        for (const bool inSteps : {false, true}) {
            const std::unique_ptr<WordsContainer> built = Built(text, inSteps, 5);
            const WordsContainer& w = *built;
            ASSERT_EQ(w.Count(), static_cast<std::int32_t>(list.size()));
            for (std::size_t i = 0; i < list.size(); ++i) {
                ASSERT_EQ(w.FindWord(static_cast<std::int32_t>(i)), list[i]) << widens << " " << i;
                ASSERT_EQ(w.FindIndex(list[i]), static_cast<std::int32_t>(i)) << widens << " " << i;
            }
            EXPECT_EQ(w.FindIndex(std::u16string(256, u'C')), -1);
            EXPECT_EQ(w.FindIndex(std::u16string(599, u'F')), -1);
        }
    }
}

TEST(WordsContainerTest, ALanguagesListIsReadByTheFirstStepNotWhenTheBuildBegins) {
    struct Reader final : IResourceReader {
        mutable int reads = 0;
        std::optional<std::string> ReadText(const std::string& path) const override {
            ++reads;
            return path == "Locale/xx/Levels/words" ? std::optional<std::string>("TEA\nEAT\n") : std::nullopt;
        }
    };
    Reader reader;
    auto steps = WordsContainer::Begin(reader, "xx");
    EXPECT_EQ(reader.reads, 0);
    EXPECT_FALSE(steps->Continue(1));
    EXPECT_EQ(reader.reads, 1);
    while (!steps->Continue(1)) {
    }
    EXPECT_EQ(steps->FindIndex(u"EAT"), 1);
    // Asked before any step: the lookup reads and decodes the list itself.
    auto asked = WordsContainer::Begin(reader, "xx");
    EXPECT_EQ(asked->FindIndex(u"EAT"), 1);
    EXPECT_EQ(reader.reads, 2);
    // A missing list: an empty dictionary once read.
    auto missing = WordsContainer::Begin(reader, "zz");
    while (!missing->Continue(1)) {
    }
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_EQ(reader.reads, 3);
}

TEST(WordsContainerTest, WordsSharingMoreThanALengthByteWithTheOneBeforeAreRebuiltAndFoundWhileBuilding) {
    // Sorted words of 250 to 320 letters that share up to 319 with the one before (a shared
    // length is a byte: the rest is stored with the word), across several groups of sixteen.
    std::vector<std::u16string> list;
    for (int n = 250; n <= 320; n += 2) {
        list.push_back(std::u16string(static_cast<std::size_t>(n), u'I'));
        list.push_back(std::u16string(static_cast<std::size_t>(n), u'I') + u"J");
    }
    std::string text;
    for (const auto& word : list) {
        text += Lantrove::Text::ToUtf8(word) + "\n";
    }
    const std::vector<std::u16string> missing{std::u16string(251, u'I'), std::u16string(300, u'I') + u"K",
                                              std::u16string(321, u'I'), std::u16string(256, u'I') + u"JJ"};
    const WordsContainer whole(text);
    ASSERT_EQ(whole.Count(), static_cast<std::int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        ASSERT_EQ(whole.FindWord(static_cast<std::int32_t>(i)), list[i]) << i;
        ASSERT_EQ(whole.FindIndex(list[i]), static_cast<std::int32_t>(i)) << i;
    }
    for (const auto& word : missing) {
        EXPECT_EQ(whole.FindIndex(word), -1) << word.size();
    }
    // Asked at every point of the table's filling: the words not yet in it are looked for as
    // they are stored.
    for (std::size_t inserted = 0; inserted < list.size(); inserted += 5) {
        auto built = WordsContainer::Begin(text);
        built->Continue(list.size());  // decoded
        built->Continue(inserted);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(built->FindIndex(list[i]), static_cast<std::int32_t>(i)) << inserted << " " << i;
        }
        for (const auto& word : missing) {
            ASSERT_EQ(built->FindIndex(word), -1) << inserted << " " << word.size();
        }
    }
}
