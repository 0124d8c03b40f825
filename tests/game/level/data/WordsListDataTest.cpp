/*
 * Checks the in-memory state of a level: its words and their letters, the preview word and the
 * extra word indices. Opening and selecting run in two stages: a Start call sets the raw stage,
 * the matching Complete call the prepared one, and Open() or Select() gets there in one step.
 * Progress follows the prepared stage, while the search for a letter to reveal already respects
 * the raw one. Letters also look to their word, so selecting it changes what they report.
 */
#include <gtest/gtest.h>

#include "game/level/data/WordsListData.hpp"

using namespace Lantrove::GameSystem::Screens::Game::Data;

// The percentage is cut down, not rounded: two words of three give 66. An empty list gives 0, so
// the division by the word count must not be reached.
TEST(WordsListDataTest, ProgressCountsPreparedFoundWords) {
    WordsListData list;
    list.Init({u"TEA", u"EAT", u"ATE"});
    EXPECT_EQ(list.Progress(), 0);
    list.Words()[1]->StartSelecting();
    EXPECT_EQ(list.Progress(), 0);  // the animation has not ended
    list.Words()[1]->CompleteSelecting();
    EXPECT_EQ(list.Progress(), 33);
    list.Words()[0]->Select();
    EXPECT_EQ(list.Progress(), 66);
    EXPECT_FALSE(list.IsAllSelected());
    list.Words()[2]->Select();
    EXPECT_EQ(list.Progress(), 100);
    EXPECT_TRUE(list.IsAllSelected());

    WordsListData empty;
    empty.Init({});
    EXPECT_EQ(empty.Progress(), 0);
}

TEST(WordsListDataTest, InitReplacesTheWordsAndResetsState) {
    WordsListData list;
    list.Init({u"AB", u"CD"});
    list.Words()[0]->Select();
    list.Init({u"XYZ"});
    ASSERT_EQ(list.Words().size(), 1u);
    EXPECT_EQ(list.Words()[0]->Value(), u"XYZ");
    EXPECT_FALSE(list.Words()[0]->IsSelected());
    ASSERT_EQ(list.Words()[0]->Letters().size(), 3u);
    EXPECT_EQ(list.Words()[0]->Letters()[2]->Value(), u'Z');
    EXPECT_FALSE(list.Words()[0]->Letters()[2]->IsOpened());
}

// Revealing letters never finds the word by itself: it can still be selected. With no closed
// letter left, the index search returns -1.
TEST(WordsListDataTest, AllLettersRevealedIsOpenedButNotSelected) {
    WordsListData list;
    list.Init({u"AB"});
    auto& word = *list.Words()[0];
    for (const auto& l : word.Letters()) {
        l->Open();
    }
    EXPECT_TRUE(word.IsOpened());
    EXPECT_FALSE(word.IsSelected());
    EXPECT_TRUE(word.CanSelect());
    EXPECT_EQ(word.FindFirstIndexCanOpen(), -1);
}

TEST(WordsListDataTest, HintGoesToTheEarliestRevealableLetter) {
    WordsListData list;
    list.Init({u"ABC", u"DEF", u"GHI"});
    list.Words()[0]->Letters()[0]->Open();
    list.Words()[0]->Letters()[1]->StartOpening();  // raw stage is enough to block a second hint
    EXPECT_EQ(list.Words()[0]->FindFirstIndexCanOpen(), 2);
    // The hint compares letter positions across words: ABC can next reveal index 2, DEF index 0,
    // so DEF wins. The tutorial search takes the first word with anything left to reveal, which is
    // still ABC.
    EXPECT_EQ(list.FindWordForHint(), list.Words()[1].get());
    EXPECT_EQ(list.FindWordForTutorial(), list.Words()[0].get());

    list.Words()[1]->StartSelecting();  // a word being found has no revealable letter
    EXPECT_EQ(list.Words()[1]->FindFirstCanOpen(), nullptr);
    EXPECT_FALSE(list.Words()[1]->Letters()[0]->CanOpen());
    EXPECT_EQ(list.FindWordForHint(), list.Words()[2].get());

    // DEF is still only in its started selection here, and that is enough to keep both searches
    // from returning it.
    list.Words()[2]->Select();
    for (const auto& l : list.Words()[0]->Letters()) {
        l->Open();
    }
    EXPECT_EQ(list.FindWordForHint(), nullptr);
    EXPECT_EQ(list.FindWordForTutorial(), nullptr);
}

// The comparison is case-sensitive, and the result points at the list's own word, not at a copy.
TEST(WordsListDataTest, FindWordIsExact) {
    WordsListData list;
    list.Init({u"TEA", u"EAT"});
    EXPECT_EQ(list.FindWord(u"EAT"), list.Words()[1].get());
    EXPECT_EQ(list.FindWord(u"eat"), nullptr);
}

TEST(WordsListDataTest, LetterCellsFollowTheirWord) {
    WordsListData list;
    list.Init({u"AB"});
    auto& word = *list.Words()[0];
    auto* cell = word.LetterAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(word.LetterAt(2), nullptr);
    EXPECT_TRUE(cell->CanOpen());
    EXPECT_TRUE(cell->StartOpening());
    // A started opening cannot be started again, and the false result tells the caller so.
    EXPECT_FALSE(cell->StartOpening());
    EXPECT_FALSE(cell->IsOpened());
    cell->CompleteOpening();
    EXPECT_TRUE(cell->IsOpened());
    EXPECT_FALSE(cell->IsSelected());
    word.Select();
    EXPECT_TRUE(cell->IsSelected());
    // This letter was never opened; the selected word alone rules it out for a reveal.
    EXPECT_FALSE(word.LetterAt(1)->CanOpen());

    // The copy takes over the character and both stages of the opening, and is given its word
    // separately.
    LetterData copy(*cell, &word);
    EXPECT_EQ(copy.Value(), u'A');
    EXPECT_TRUE(copy.Opened().RawValue());
    EXPECT_TRUE(copy.Opened().PreparedValue());
}

// Preview letters count as opened straight after Init(), with no animation stage. Spawned()
// follows the text, so an empty string is the way to hide the preview.
TEST(PreviewWordDataTest, ShowsAllLettersAndEmptiesOnEmptyText) {
    PreviewWordData preview;
    EXPECT_FALSE(preview.Spawned());
    preview.Init(u"TEA");
    EXPECT_TRUE(preview.Spawned());
    ASSERT_EQ(preview.Letters().size(), 3u);
    EXPECT_TRUE(preview.IsOpened());
    preview.Init(u"AT");
    EXPECT_EQ(preview.Letters().size(), 2u);
    preview.Init(u"");
    EXPECT_TRUE(preview.Letters().empty());
    EXPECT_FALSE(preview.Spawned());
}

// AddWord() returns false for an index already held. The order is that of adding, not sorted: 37
// stays ahead of 2.
TEST(ExtraDataTest, AddsEachIndexOnceInOrder) {
    ExtraData extra;
    EXPECT_TRUE(extra.AddWord(37));
    EXPECT_FALSE(extra.AddWord(37));
    EXPECT_TRUE(extra.AddWord(2));
    EXPECT_EQ(extra.Words(), (std::vector<std::int32_t>{37, 2}));
    extra.Init();
    EXPECT_TRUE(extra.Words().empty());
}

TEST(ExtraDataTest, RestoresALargeRecordOnceEachInFirstOrder) {
    // The size of the largest records met (about 600 KB of text): 100,000 distinct indices, a
    // repeat after every ninth, and a few elements that are not indices.
    Platform::Json::Node words = Platform::Json::Node::Array();
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 0; i < 100000; ++i) {
        // 100003 is prime and i stays below it, so the ids are distinct and lie in 0 to 100002.
        // The largest product, 99999 * 7919 = 791892081, fits in 32 bits.
        const std::int32_t id = (i * 7919) % 100003;
        words.Append(Platform::Json::Node::Integer(id));
        expected.push_back(id);
        if (i % 9 == 8) {
            // Repeats an id from the middle of those already added: at i = 8 there are nine, so
            // index 4 is taken, which is 31676. Restoring must skip it, so expected does not grow.
            words.Append(Platform::Json::Node::Integer(expected[expected.size() / 2]));
        }
        if (i % 25000 == 0) {
            words.Append(Platform::Json::Node::String("x"));
        }
    }
    Platform::Json::Node record = Platform::Json::Node::Object();
    record.Set("words", words);
    ExtraData extra;
    extra.AddWord(-5);  // restoring replaces what was there
    extra.Restore(record);
    EXPECT_EQ(extra.Words(), expected);
    EXPECT_FALSE(extra.Contains(-5));
    EXPECT_TRUE(extra.Contains(expected.back()));
    // Indices that came in through Restore() must block duplicates just as added ones do. The next
    // line uses 100003, one above the largest generated id, so it is certain to be new.
    EXPECT_FALSE(extra.AddWord(expected.front()));
    EXPECT_TRUE(extra.AddWord(100003));
    extra.Init();
    EXPECT_FALSE(extra.Contains(expected.front()));
}
