// Localised texts and the language buttons in a real scene over a real storage: dictionary
// entries with and without arguments, refresh on a language change, the bold label of the
// current language, and the text helpers that reach a child.
#include <gtest/gtest.h>

#include "game/theme/ChangeLanguageComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/LocaleTextKeyInChildren.hpp"
#include "game/theme/TextInChildren.hpp"
#include "game/theme/ThemeSceneSupport.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Text;
using ThemeTest::ThemeScene;

// Format is called on its own here, without a scene or a dictionary. A placeholder is a number in
// braces that counts from zero, so the first argument belongs to {0}.
TEST(LocaleTextFormat, NumberedPlaceholders) {
    struct Case {
        const char* format;
        LocaleText::Arguments args;
        const char* expected;
    };
    // A placeholder whose number has no argument stays in the text: {2} with two arguments comes
    // out as {2}, and {0} with none as {0}. Doubled braces come out as single ones and shield what
    // is between them. A letter, nothing, a leading space or a missing closing brace makes no
    // placeholder, so such text is copied as it is.
    for (const Case& c : {
                 Case{"{0} of {1}", {"1", "2"}, "1 of 2"},
                 Case{"{1} before {0}, {1} again", {"a", "b"}, "b before a, b again"},
                 Case{"{{0}} is {0}", {"x"}, "{0} is x"},
                 Case{"only {0}", {}, "only {0}"},
                 Case{"{2}", {"a", "b"}, "{2}"},
                 Case{"{x} {} { 0} {0", {"a"}, "{x} {} { 0} {0"},
                 Case{"Уровень {0}", {"7"}, "Уровень 7"},
         }) {
        EXPECT_EQ(LocaleText::Format(c.format, c.args), c.expected) << c.format;
    }
}

// The raw pointers are set in SetUp and refer to objects that live in the scene, so they are of
// use only while the scene keeps those objects.
struct LocaleScene : ::testing::Test {
    ThemeScene scene;
    Text* progress = nullptr;
    LocaleText* progressText = nullptr;
    Text* title = nullptr;
    GameObject* titleObject = nullptr;
    // Both lists are filled in the same loop and share their index: 0 is "en", 1 is "ru".
    std::vector<ChangeLanguageComponent*> buttons;
    std::vector<Text*> labels;

    void SetUp() override {
        scene.Build([&](GameObject& canvas) {
            GameObject& p = canvas.AddChild("Progress");
            progress = &p.AddComponent<Text>();
            progressText = &p.AddComponent<LocaleText>("PROGRESS");
            titleObject = &canvas.AddChild("Title");
            title = &titleObject->AddComponent<Text>();
            titleObject->AddComponent<LocaleText>("TITLE");
            // The first button sits at 100 and the second at -100. With a height of 60 they do not
            // overlap, so a click can hit only one of them.
            float y = 100;
            for (const char* lang : {"en", "ru"}) {
                GameObject& b = canvas.AddChild(std::string("Language_") + lang);
                b.Transform().SetAnchoredPosition({0, y});
                b.Transform().SetSizeDelta({200, 60});
                y -= 200;
                buttons.push_back(&b.AddComponent<ChangeLanguageComponent>(lang));
                // The label is added after the button's component, so it cannot be found yet while
                // that component is constructed.
                GameObject& label = b.AddChild("Label");
                label.Transform().SetSizeDelta({200, 60});
                labels.push_back(&label.AddComponent<Text>(lang));
            }
        });
    }
};

// The steps build on each other, because the key and the arguments are kept separately: changing
// one leaves the other in place.
TEST_F(LocaleScene, EntriesWithAndWithoutArguments) {
    EXPECT_EQ(title->GetText(), "Settings");
    EXPECT_EQ(progress->GetText(), "{0} of {1}");  // no arguments: shown as it stands
    progressText->SetArgs(LocaleText::Arguments{"1", "2"});
    EXPECT_EQ(progress->GetText(), "1 of 2");
    progressText->Set("LEVEL", LocaleText::Arguments{"12"});
    EXPECT_EQ(progress->GetText(), "Level 12");
    // Removing the arguments keeps the key LEVEL, so its entry is shown raw again, with the
    // placeholder visible.
    progressText->SetArgs(std::nullopt);
    EXPECT_EQ(progress->GetText(), "Level {0}");
    // A key without an entry shows a fixed marker, not the key itself or an empty text.
    progressText->SetKey("NO_SUCH_KEY");
    EXPECT_EQ(progress->GetText(), "!!!");
}

TEST_F(LocaleScene, LanguageButtonSwitchesTheLanguageAndTextsRefresh) {
    // The arguments are set before the switch to show that a refresh formats the new entry with
    // the old arguments.
    progressText->SetArgs(LocaleText::Arguments{"3", "5"});
    EXPECT_TRUE(labels[0]->Bold());
    EXPECT_FALSE(labels[1]->Bold());
    // The title is switched off first so that it misses the language change.
    titleObject->SetActive(false);

    // A click on the Russian button's label (100 units below the centre of the view).
    scene.app.QueuePointerDown({270, 580});
    // Press and release share one point and are both handled in the single frame below, which
    // makes them a click.
    scene.app.QueuePointerUp({270, 580});
    scene.Frame();
    EXPECT_EQ(scene.Player().Lang(), "ru");
    EXPECT_EQ(scene.data.Stored("lang"), "ru");
    EXPECT_EQ(progress->GetText(), "3 из 5");
    // The dialog stays open: the bold label moves to the new language.
    EXPECT_FALSE(labels[0]->Bold());
    EXPECT_TRUE(labels[1]->Bold());
    // This has to stop the test when the list is empty, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(scene.data.analytics.events.empty());
    EXPECT_EQ(scene.data.analytics.events.back(), "change_language");

    // The inactive text catches up when it becomes active again.
    EXPECT_EQ(title->GetText(), "Settings");
    // The refresh happens inside SetActive; no frame runs before the check.
    titleObject->SetActive(true);
    EXPECT_EQ(title->GetText(), "Настройки");

    // The current language again changes nothing and reports nothing.
    std::size_t events = scene.data.analytics.events.size();
    // A refresh would overwrite this marker with the formatted entry, so its survival shows that
    // none took place.
    progress->SetText("untouched");
    buttons[1]->Select();
    EXPECT_EQ(progress->GetText(), "untouched");
    EXPECT_EQ(scene.data.analytics.events.size(), events);
}

TEST(LocaleTextInChildren, KeySetsAndTextReachesTheChild) {
    GameObject* cell = nullptr;
    ThemeScene other;
    Text* caption = nullptr;
    Text* letter = nullptr;
    LocaleTextKeyInChildren* keys = nullptr;
    TextInChildren* tile = nullptr;
    other.Build([&](GameObject& canvas) {
        cell = &canvas.AddChild("Button");
        // The component sits on the parent, while the LocaleText it drives is on the child added
        // below.
        keys = &cell->AddComponent<LocaleTextKeyInChildren>();
        GameObject& c = cell->AddChild("Caption");
        caption = &c.AddComponent<Text>();
        c.AddComponent<LocaleText>("TITLE");
        GameObject& t = canvas.AddChild("Tile");
        tile = &t.AddComponent<TextInChildren>();
        letter = &t.AddChild("Letter").AddComponent<Text>();
    });
    EXPECT_EQ(caption->GetText(), "Settings");
    keys->SetKey("PROGRESS");
    EXPECT_EQ(caption->GetText(), "{0} of {1}");
    keys->SetArgs(LocaleText::Arguments{"4", "9"});
    EXPECT_EQ(caption->GetText(), "4 of 9");

    tile->Init(u'Ж');
    EXPECT_EQ(letter->GetText(), "Ж");
    EXPECT_EQ(tile->GetLetter(), u'Ж');
    // The letter is the first UTF-16 unit of the text, not its first byte: ё takes two bytes in
    // UTF-8 and still comes back whole.
    tile->Init(std::string("ёлка"));
    EXPECT_EQ(tile->GetText(), "ёлка");
    EXPECT_EQ(tile->GetLetter(), u'ё');
    // An empty text has no first letter, and the null character stands for that.
    tile->SetText("");
    EXPECT_EQ(tile->GetLetter(), u'\0');
}

}  // namespace
}  // namespace Lantrove::Localization
