// The gift dialog in the real game scene, headless, with a seeded random source: the pack
// completion dialog's full gift meter opens it from the gift icon (and plays no inner
// interstitial); a tap opens the gift once, restarts the gift meter with the remote target,
// scatters the letters of the alphabet into the dialog's own extra meter and turns every full
// meter into a hint; the dialog closes when nothing more comes.
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/focus/IFocusable.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/dialogs/gift/GettingGiftDialogController.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/dialogs/gift/LettersSpawnerGettingGiftComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "platform/core/Random.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Lantrove::GameSystem::Dialogs::Gift {
namespace {

using DialogsTest::GameScene;
using Records = std::map<std::string, std::string>;

const std::string Root = "Canvas/Dialogs/GettingGift";

struct GiftScene : GameScene {
    GiftScene(const Records& records, const std::string& remote) : GameScene(records, 540, 960, remote) {
        root->Project().Resolve<Platform::Core::Random>()->Seed(20261224);
    }
    GettingGiftDialogController& Dialog() { return Get<GettingGiftDialogController>(Root); }
    Screens::Game::Components::Extra::ExtraBadgeContainerComponent& Extra() {
        return Get<Screens::Game::Components::Extra::ExtraBadgeContainerComponent>(Root + "/Content/Extra");
    }
    float PanelAlpha() { return Get<Platform::Engine::CanvasGroup>(Root + "/Content/HintPanel").Alpha(); }
    // Opens the dialog as the completion dialog does, and lets it arrive.
    void OpenGiftDialog() {
        Opener().OpenGettingGift(nullptr);
        Seconds(1);
    }
    // Steps frames while the dialog is open, for at most `seconds`; `eachFrame` sees each frame.
    void FramesWhileOpen(int seconds, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < 60 * seconds && Active(Root); ++i) {
            Frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
    }
};

TEST(GettingGiftDialogTest, AFullGiftMeterInThePackDialogOpensTheGiftFromItsIcon) {
    GiftScene s({{"gift", R"({"current":8,"max":8})"}}, R"({"group": "b"})");
    s.Opener().OpenSimpleCompleteLevel(nullptr, 1, 7, true);
    s.Seconds(5);
    ASSERT_TRUE(s.Dialog().Shown());
    EXPECT_FALSE(s.Dialog().SimpleDialog());
    EXPECT_NE(s.Events().find(R"("event":"open_getting_gift_dialog")"), std::string::npos);
    // Only the interstitial before the completion dialog: none inside it when the gift opens.
    ASSERT_EQ(s.ads->interstitialPlaces.size(), 1u);
    EXPECT_EQ(s.ads->interstitialPlaces[0],
              static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartAfterCompletePackLevel));
    EXPECT_TRUE(s.Active("Canvas/Dialogs/SimpleCompleteLevel"));
    // The gift box has reached the centre at full size.
    s.Seconds(1);
    const auto& box = s.Find(Root + "/Content/Gift").Transform();
    EXPECT_NEAR(box.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(box.AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(box.AnchoredPosition().y, 0.0f, 1e-3f);
    // The back key does not close it (it is not a simple dialog).
    s.app.GetInput().PressKey(Platform::Engine::Key::Escape);
    s.Frames(30);
    EXPECT_TRUE(s.Dialog().Shown());
}

TEST(GettingGiftDialogTest, FortyFiveLettersOnAMeterAtSeventyGrantOneHintAndLeaveFifteen) {
    GiftScene s({{"extra", R"({"current":70,"max":100,"shown":1})"}, {"gift", R"({"current":8,"max":8})"}},
                R"({"group": "b", "economic_size_gift": "[45, 45]", "economic_count_levels_for_gift": 6})");
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.OpenGiftDialog();
    ASSERT_TRUE(s.Dialog().Shown());
    EXPECT_EQ(s.Extra().Value(), 70);
    s.Tap(Root + "/Content/Gift");
    s.Tap(Root + "/Content/Gift");  // a second tap during the animation does nothing
    EXPECT_TRUE(s.Dialog().Activated());
    // The meter restarts with the remote target the moment the gift is opened.
    EXPECT_EQ(s.Player().Gift().CurrentValue(), 0);
    EXPECT_EQ(s.Player().Gift().MaxValue(), 6);
    EXPECT_EQ(s.Player().Stat().CountReceivedGifts(), 1);
    EXPECT_EQ(s.Dialog().LastSize(), 45);
    const auto& letters = s.Get<LettersSpawnerGettingGiftComponent>(Root + "/Content/Letters");
    EXPECT_EQ(letters.Word(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(letters.Letters().size(), 45u);
    float panel = 0;
    s.FramesWhileOpen(6, [&] { panel = std::max(panel, s.PanelAlpha()); });
    EXPECT_NEAR(panel, 1.0f, 1e-3f) << "the hint panel shows once the meter fills";
    EXPECT_FALSE(s.Active(Root)) << "closed when no more hints come";
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints + 1);
    EXPECT_EQ(s.Player().Extra().CurrentValue(), 15);
    EXPECT_EQ(s.Player().Stat().CountReceivedHints(), 1);
    EXPECT_EQ(s.Player().Stat().CountReceivedGifts(), 1);
    EXPECT_TRUE(letters.Letters().empty()) << "every tile went back to the pool";
    const std::string events = s.Events();
    EXPECT_EQ(s.Count(events, R"("event":"get_gift","params":{"size":45})"), 1) << events;
    EXPECT_EQ(s.Count(events, R"("event":"get_hint","params":{"source":"extra_word","place":"getting_gift"})"), 1)
            << events;
}

TEST(GettingGiftDialogTest, AGiftTheMeterCannotHoldClosesRightAfterTheLastLetterWithoutTheHintPanel) {
    GiftScene s({{"extra", R"({"current":10,"max":100,"shown":1})"}},
                R"({"group": "b", "economic_size_gift": "[40, 40]"})");
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.OpenGiftDialog();
    s.Tap(Root + "/Content/Gift");
    float panel = 0;
    s.FramesWhileOpen(3, [&] { panel = std::max(panel, s.PanelAlpha()); });
    EXPECT_FALSE(s.Active(Root));
    EXPECT_EQ(panel, 0.0f);
    EXPECT_EQ(s.Player().Extra().CurrentValue(), 50);
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints);
}

// The call to tap is gone as soon as the gift is tapped (it does not ask for a second tap over
// the letters), and is back for the next gift.
TEST(GettingGiftDialogTest, TheCallToTapFadesWithTheTapAndComesBackForTheNextGift) {
    GiftScene s({{"extra", R"({"current":10,"max":100,"shown":1})"}},
                R"({"group": "b", "economic_size_gift": "[40, 40]"})");
    auto tapCall = [&] { return s.Get<Platform::Engine::CanvasGroup>(Root + "/Content/Gift/Tap").Alpha(); };
    for (int gift = 0; gift < 2; ++gift) {
        SCOPED_TRACE(gift);
        s.OpenGiftDialog();
        ASSERT_TRUE(s.Dialog().Shown());
        EXPECT_EQ(tapCall(), 1.0f);
        s.Tap(Root + "/Content/Gift");
        s.Frames(10);
        EXPECT_EQ(tapCall(), 0.0f);
        s.FramesWhileOpen(5);
        ASSERT_FALSE(s.Active(Root));
    }
}

// The keyboard alone opens the gift: a player who came by the keyboard finds the ring on the
// gift and opens it with Enter or Space; one who came by the pointer gets the ring there with
// the first Tab. Once open, the gift takes the focus no more (no ring shrinking with the box).
TEST(GettingGiftDialogTest, TheKeyboardAloneOpensTheGift) {
    using Platform::Engine::Key;
    struct Case {
        bool keyboard;
        Key key;
    };
    for (const Case c : {Case{true, Key::Enter}, Case{true, Key::Space}, Case{false, Key::Enter}}) {
        SCOPED_TRACE(std::string(c.keyboard ? "keyboard" : "pointer") + (c.key == Key::Enter ? " enter" : " space"));
        GiftScene s({{"extra", R"({"current":10,"max":100,"shown":1})"}},
                    R"({"group": "b", "economic_size_gift": "[40, 40]"})");
        auto& navigator = s.Get<Tindrel::GameSystem::FocusNavigatorComponent>("Canvas");
        if (c.keyboard) {
            s.app.GetInput().PressKey(Key::Right);
        } else {
            s.app.QueuePointerDown({5, 5});
            s.Frames(1);
            s.app.QueuePointerUp({5, 5});
        }
        s.Frames(1);
        s.OpenGiftDialog();
        ASSERT_TRUE(s.Dialog().Shown());
        EXPECT_EQ(navigator.RingShown(), c.keyboard);
        if (!c.keyboard) {
            s.app.GetInput().PressKey(Key::Tab);
            s.Frames(1);
            EXPECT_TRUE(navigator.RingShown());
        }
        ASSERT_NE(navigator.Focused(), nullptr);
        EXPECT_EQ(navigator.Focused()->FocusTarget().Path(), Root + "/Content/Gift/Image");
        EXPECT_FALSE(s.Dialog().Activated());
        s.app.GetInput().PressKey(c.key);
        s.Frames(1);
        EXPECT_TRUE(s.Dialog().Activated());
        EXPECT_EQ(s.Player().Stat().CountReceivedGifts(), 1);
        s.Frames(10);
        EXPECT_FALSE(navigator.RingShown()) << "the opened gift keeps no ring";
        s.FramesWhileOpen(5);
        EXPECT_FALSE(s.Active(Root));
    }
}

TEST(GettingGiftDialogTest, ADrawnGiftGrantsTheHintsItsLettersMakeOneAfterAnother) {
    // The default range, drawn from the seeded source; a meter of 20 so that a gift fills it twice.
    GiftScene s({{"extra", R"({"current":5,"max":20,"shown":1})"}},
                R"({"group": "b", "economic_max_value_extra": 20})");
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.OpenGiftDialog();
    s.Tap(Root + "/Content/Gift");
    const std::int32_t size = s.Dialog().LastSize();
    ASSERT_GE(size, 40);
    ASSERT_LE(size, 60);
    s.Seconds(10);
    EXPECT_FALSE(s.Active(Root));
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints + (5 + size) / 20);
    EXPECT_EQ(s.Player().Extra().CurrentValue(), (5 + size) % 20);
    EXPECT_EQ(s.Player().Stat().CountReceivedHints(), (5 + size) / 20);
}

// A gift builds all its letters' animations at once (some 25 tweens a letter, over a thousand
// for a large gift), and every one of them ends with it: gift after gift, nothing is left
// running, so the count of live tweens cannot grow from one gift to the next.
TEST(GettingGiftDialogTest, EveryTweenOfAGiftEndsWithItGiftAfterGift) {
    GiftScene s({{"extra", R"({"current":5,"max":20,"shown":1})"}},
                R"({"group": "b", "economic_max_value_extra": 20, "economic_size_gift": "[60, 60]"})");
    const auto& tweens = s.root->Tweens();
    const int before = tweens.AliveCount();
    for (int gift = 0; gift < 3; ++gift) {
        SCOPED_TRACE(gift);
        s.OpenGiftDialog();
        s.Tap(Root + "/Content/Gift");
        int peak = 0;
        s.FramesWhileOpen(10, [&] { peak = std::max(peak, tweens.AliveCount()); });
        ASSERT_FALSE(s.Active(Root));
        EXPECT_GT(peak, 60) << "the letters were animated";
        s.Seconds(1);
        EXPECT_EQ(tweens.AliveCount(), before);
    }
}

TEST(GettingGiftDialogTest, TheGiftsLettersRepeatTheAlphabetAsOftenAsNeeded) {
    const std::u16string russian = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    ASSERT_EQ(russian.size(), 33u);
    const std::u16string sixty = LettersSpawnerGettingGiftComponent::GiftLetters(russian, 60);
    EXPECT_EQ(sixty, russian + russian.substr(0, 27));
    EXPECT_EQ(LettersSpawnerGettingGiftComponent::GiftLetters(russian, 5), u"АБВГД");
    EXPECT_EQ(LettersSpawnerGettingGiftComponent::GiftLetters(u"", 5), u"");
}

// The relative luminance of a colour, for the contrast of a text on its ground.
double Luminance(Platform::Engine::Color c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(GettingGiftDialogTest, TheCallToTapReadsOnItsPillInBothThemes) {
    for (const char* theme : {R"({"theme":0})", R"({"theme":1})"}) {
        SCOPED_TRACE(theme);
        GiftScene s({{"gift", R"({"current":8,"max":8})"}, {"settings", theme}}, R"({"group": "b"})");
        s.OpenGiftDialog();
        ASSERT_TRUE(s.Dialog().Shown());
        const auto text = s.Get<Platform::Engine::Text>(Root + "/Content/Gift/Tap/Label").GetColor();
        const auto pill = s.Get<Platform::Engine::Graphic>(Root + "/Content/Gift/Tap").GetColor();
        const double a = Luminance(text);
        const double b = Luminance(pill);
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(contrast, 4.5) << "text " << text.r << "," << text.g << "," << text.b << " on " << pill.r << ","
                                 << pill.g << "," << pill.b;
    }
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs::Gift
