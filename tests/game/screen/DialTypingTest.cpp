#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screen/DialSceneSupport.hpp"
#include "game/screen/dial/LetterCase.hpp"
#include "platform/engine/Input.hpp"

namespace DialTest {
namespace {

using Platform::Engine::Key;

// One typing case: the language of the level (its pack 0 level 0), what is typed (UTF-8; a key
// in braces), the word the dial holds after it.
struct TypingCase {
    const char* language;
    const char* name;
    std::vector<std::string> typed;  // one frame each
    const char* word;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.language << " " << c.name; }

void Type(DialScene& s, const std::string& input) {
    if (input == "{Backspace}") {
        s.app.GetInput().PressKey(Key::Backspace);
    } else if (input == "{Escape}") {
        s.app.GetInput().PressKey(Key::Escape);
    } else {
        s.app.GetInput().AddText(input);
    }
    s.Frame();
}

class DialTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(DialTypingTest, TypedLettersChooseTheFirstFreeTileCarryingThem) {
    const TypingCase& c = GetParam();
    DialScene s(c.language);
    s.Build(0);
    s.Frames(2);
    for (const std::string& input : c.typed) {
        Type(s, input);
    }
    EXPECT_EQ(s.Word(), c.word);
    EXPECT_EQ(s.Panel().IsTyping(), std::string(c.word) != "");
    // The chosen tiles are the first free ones in spawn order, in the order typed.
    std::vector<bool> taken(s.Tiles().size(), false);
    const std::u16string word = s.Panel().CurrentWord();
    ASSERT_EQ(s.Panel().SelectedLetters().size(), word.size());
    for (std::size_t k = 0; k < word.size(); ++k) {
        std::size_t first = 0;
        while (first < s.Tiles().size() && (taken[first] || s.Tiles()[first]->Letter() != word[k])) {
            ++first;
        }
        EXPECT_EQ(s.Panel().SelectedLetters()[k], static_cast<std::int32_t>(first)) << k;
        taken[first] = true;
        EXPECT_TRUE(s.Tiles()[first]->IsChosen());
    }
    // The line runs through the typed tiles, with no finger point.
    EXPECT_EQ(s.ConnectorPoints(), word.size());
}

// Dial letters per language (fixtures): en CAB, de STRAẞE, ru ЕЛКА, fr ÉTÉ, es NIÑO, it CITTÀ,
// pt AÇÃO, pl ŻÓŁW.
INSTANTIATE_TEST_SUITE_P(
        Languages, DialTypingTest,
        ::testing::Values(TypingCase{"en", "lower case", {"c", "a", "b"}, "CAB"},
                          TypingCase{"en", "upper case, several in one frame", {"BA"}, "BA"},
                          TypingCase{"en", "a letter the dial lacks", {"c", "x", "a"}, "CA"},
                          TypingCase{"en", "a letter typed twice with one tile", {"a", "a"}, "A"},
                          TypingCase{"en", "backspace", {"c", "a", "{Backspace}", "b"}, "CB"},
                          TypingCase{"en", "escape drops the word", {"c", "a", "{Escape}"}, ""},
                          TypingCase{"en", "space is no letter", {" a"}, "A"},
                          TypingCase{"de", "small sharp s", {"s", "t", "r", "a", "ß", "e"}, "STRAẞE"},
                          TypingCase{"de", "capital sharp s", {"ẞ"}, "ẞ"},
                          TypingCase{"de", "umlaut the dial lacks", {"ä", "a"}, "A"},
                          TypingCase{"ru", "small yo finds E", {"ё", "л", "к", "а"}, "ЕЛКА"},
                          TypingCase{"ru", "capital yo and small e", {"Ё"}, "Е"},
                          TypingCase{"ru", "small e", {"е", "К"}, "ЕК"},
                          TypingCase{"ru", "Latin look-alike is another letter", {"a", "е"}, "Е"},
                          TypingCase{"fr", "repeated accented letter", {"é", "t", "é"}, "ÉTÉ"},
                          TypingCase{"fr", "a third É the dial lacks", {"é", "É", "é"}, "ÉÉ"},
                          TypingCase{"fr", "no accent is another letter", {"e", "t"}, "T"},
                          TypingCase{"es", "eñe", {"n", "i", "ñ", "o"}, "NIÑO"},
                          TypingCase{"it", "grave accent and a double letter", {"c", "i", "t", "t", "à"}, "CITTÀ"},
                          TypingCase{"it", "backspace over a double letter", {"t", "t", "{Backspace}", "à"}, "TÀ"},
                          TypingCase{"pt", "cedilla and tilde", {"a", "ç", "ã", "o"}, "AÇÃO"},
                          TypingCase{"pt", "tilde the dial lacks", {"õ"}, ""},
                          TypingCase{"pl", "dot, acute and stroke", {"ż", "ó", "ł", "w"}, "ŻÓŁW"},
                          TypingCase{"pl", "capitals", {"ŁW"}, "ŁW"}));

TEST(LetterCaseTest, EveryLetterOfTheShippedLanguagesFoldsWithItsSmallForm) {
    // Capital and small pairs of every letter the eight languages' content uses.
    const std::u16string capitals =
            u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜĄĆĘŁŃŚŹŻ"
            u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::u16string smalls =
            u"abcdefghijklmnopqrstuvwxyzàáâãäçèéêëìíîïñòóôõöùúûüąćęłńśźż"
            u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
    ASSERT_EQ(capitals.size(), smalls.size());
    using Lantrove::GameSystem::Screens::Game::Components::DialPanel::FoldLetter;
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        EXPECT_EQ(FoldLetter(smalls[i]), capitals[i]) << i;
        EXPECT_EQ(FoldLetter(capitals[i]), capitals[i]) << i;
    }
    EXPECT_EQ(FoldLetter(u'ß'), u'ẞ');
    EXPECT_EQ(FoldLetter(u'ё'), u'Е');
    EXPECT_EQ(FoldLetter(u'Ё'), u'Е');
    // Not letters of a pair: unchanged.
    for (char16_t c : std::u16string(u"0-÷×ıİ")) {
        EXPECT_EQ(FoldLetter(c), c);
    }
}

TEST(DialTypingKeysTest, EnterSubmitsLikeAReleaseAndEscapeWithoutAWordIsLeftForTheBackButton) {
    DialScene s("en");
    s.Build(0);
    s.Frames(2);
    Type(s, "cab");
    ASSERT_EQ(s.Word(), "CAB");
    s.app.GetInput().PressKey(Key::Enter);
    s.Frame();
    EXPECT_EQ(s.Word(), "");
    EXPECT_FALSE(s.Panel().IsTyping());
    EXPECT_EQ(s.ConnectorPoints(), 0u);
    // Submitted to the controller; the preview keeps the word for the outcome.
    EXPECT_EQ(s.controller->selected, 1);
    EXPECT_EQ(s.controller->lastWord, u"CAB");
    EXPECT_EQ(s.preview->Word(), u"CAB");
    for (auto* tile : s.Tiles()) {
        EXPECT_FALSE(tile->IsChosen());
    }

    // Escape with a word typed is taken; without one it stays for later readers.
    Type(s, "a");
    s.app.GetInput().PressKey(Key::Escape);
    s.app.Step(1.0f / 60);  // the hook runs before the components' updates read the keys
    EXPECT_EQ(s.Word(), "");
    s.app.GetInput().PressKey(Key::Escape);
    bool seen = false;
    const auto hook = s.app.AddFrameHook(Platform::Engine::FramePhase::AfterRoutines,
                                         [&](const auto&) { seen = s.app.GetInput().GetKeyDown(Key::Escape); });
    s.Frame();
    s.app.RemoveFrameHook(hook);
    EXPECT_TRUE(seen);
}

TEST(DialTypingKeysTest, SpaceAsksTheControllerForAShuffleWhenNoWordIsTyped) {
    DialScene s("en");
    s.Build(0);
    s.Frames(2);
    const std::vector<std::int32_t> before = s.Layout().Indexes();
    s.app.GetInput().PressKey(Key::Space);
    s.Frame();
    EXPECT_EQ(s.controller->shuffles, 1);
    EXPECT_NE(s.Layout().Indexes(), before);
    s.Frames(45);
    // With a word typed, Space is ignored: the tiles stay under the typed word's line.
    Type(s, "c");
    s.app.GetInput().PressKey(Key::Space);
    s.Frame();
    EXPECT_EQ(s.controller->shuffles, 1);
    EXPECT_EQ(s.Word(), "C");
}

TEST(DialTypingKeysTest, APressDropsTheTypedWordAndTheDragStartsAfresh) {
    DialScene s("en");
    s.Build(0);
    s.Frames(2);
    Type(s, "ca");
    ASSERT_EQ(s.Word(), "CA");
    const int actions = s.counter->actions;
    s.Press(s.ScreenOf(*s.Tile(u'B')));
    EXPECT_EQ(s.Word(), "B");
    EXPECT_FALSE(s.Panel().IsTyping());
    EXPECT_TRUE(s.Panel().IsPressed());
    EXPECT_FALSE(s.Tile(u'C')->IsChosen());
    // Dropped ("" to the preview), then B.
    EXPECT_EQ(s.counter->actions - actions, 2);
    // Typing during the drag is ignored.
    Type(s, "c");
    EXPECT_EQ(s.Word(), "B");
    s.Release(s.ScreenOf(*s.Tile(u'B')));

    // A press outside the dial drops the typed word too.
    Type(s, "a");
    ASSERT_EQ(s.Word(), "A");
    s.Press({30, 30});
    EXPECT_EQ(s.Word(), "");
    EXPECT_EQ(s.preview->Word(), u"");
    s.Release({30, 30});
    // Dropped words are never submitted; only the drag's release was.
    EXPECT_EQ(s.controller->selected, 1);
}

TEST(DialTypingKeysTest, ALetterTheDialLacksShakesThePreviewAndKeepsTheWord) {
    DialScene s("en");
    s.Build(0);
    s.Frames(2);
    Type(s, "ca");
    const Vector2 rest = s.preview->Transform().AnchoredPosition();
    Type(s, "z");
    EXPECT_EQ(s.Word(), "CA");
    EXPECT_EQ(s.preview->Word(), u"CA");
    float moved = 0;
    for (int f = 0; f < 30; ++f) {
        s.Frame();
        moved = std::max(moved, std::abs(s.preview->Transform().AnchoredPosition().x - rest.x));
    }
    EXPECT_GT(moved, 5.0f);
    EXPECT_NEAR(s.preview->Transform().AnchoredPosition().x, rest.x, 1e-3f);
    EXPECT_EQ(s.controller->selected, 0);
}

}  // namespace
}  // namespace DialTest
