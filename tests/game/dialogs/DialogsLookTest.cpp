// The dialogs and house ads drawn headless at the smallest and the largest window, in both
// themes and in the languages with the longest texts: every panel, button, picture and label
// lies wholly inside the window, no text overflows its box (best fit may leave a sliver of 2 %)
// or is drawn smaller than 12 pixels, the dialog is not tiny in a large landscape window (it spans at least
// 40 % of the window's height), and the pictures are written for a person to look at.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/content/GameMode.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Text.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/services/LocalAdNetwork.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <algorithm>
#include <map>
#include <string>

namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;

// One window to draw the dialogs in: its size in pixels, the theme number and language code that
// With() writes into the stored records.
struct Look {
    int width;
    int height;
    int theme;
    const char* lang;
};

// Each test in this file builds a new scene for each row, so one more row adds one run to all of
// them.
const Look Looks[] = {{480, 640, 0, "de"}, {2560, 1440, 1, "ru"}, {1080, 1920, 1, "en"}, {800, 1280, 0, "pl"}};

// Gives, for the first row, "480x640_de_light"; any theme other than 0 reads as dark. The result
// names both the trace and the picture, so two rows with the same values would write to the same
// file.
std::string Name(const Look& l) {
    return std::to_string(l.width) + "x" + std::to_string(l.height) + "_" + l.lang + (l.theme ? "_dark" : "_light");
}

// The screen rectangle of an object (y down).
struct ScreenBox {
    float left, top, right, bottom;
};
ScreenBox OnScreen(GameScene& s, GameObject& o) {
    const Rect r = o.Transform().WorldBounds();
    const Vector2 lo = s.app.MainCamera().WorldToScreen({r.x, r.y});
    const Vector2 hi = s.app.MainCamera().WorldToScreen({r.x + r.width, r.y + r.height});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
}

// Draws the scene and checks what is active under `root`: every text fits its box and is drawn
// at 12 pixels or more; every drawn piece (text or picture, visible in the frame: not scaled
// to nothing) lies inside the window; in a large landscape window (1440 pixels high) the pieces
// that do not cover the whole window (the panels and what is on them) span at least 40 % of its
// height. Writes the picture.
void CheckAndDraw(GameScene& s, const std::string& root, const std::string& file) {
    OffscreenTarget target(s.width, s.height);
    ASSERT_NE(target.Renderer(), nullptr);
    Renderer renderer(target.Renderer(), *s.assets);
    renderer.Draw(s.app);
    s.Frames(1);
    renderer.Draw(s.app);
    const auto path = std::filesystem::temp_directory_path() / ("lantrove_" + file + ".png");
    EXPECT_TRUE(target.SavePng(path.string()));
    std::cout << "drawn to " << path << "\n";
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    float spanTop = h, spanBottom = 0;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.ActiveInHierarchy()) {
            return;
        }
        const ScreenBox box = OnScreen(s, o);
        const bool drawn = o.GetComponent<Graphic>() != nullptr && box.right - box.left > 1 && box.bottom - box.top > 1;
        if (drawn) {
            EXPECT_GE(box.left, -1) << o.Path();
            EXPECT_GE(box.top, -1) << o.Path();
            EXPECT_LE(box.right, w + 1) << o.Path();
            EXPECT_LE(box.bottom, h + 1) << o.Path();
            const bool wholeWindow = box.left <= 1 && box.top <= 1 && box.right >= w - 1 && box.bottom >= h - 1;
            if (!wholeWindow) {
                spanTop = std::min(spanTop, box.top);
                spanBottom = std::max(spanBottom, box.bottom);
            }
        }
        // A dialog's panels hide what lies under them (no ghost of the dial between its lines).
        if (auto* panel = o.GetComponent<Tindrel::UI::RoundedShape>();
            drawn && panel != nullptr && (o.Name() == "Panel" || o.Name() == "Container") &&
            root.rfind("Canvas/Dialogs/", 0) == 0) {
            EXPECT_EQ(panel->GetColor().a, 1.0f) << o.Path();
        }
        if (auto* text = o.GetComponent<Text>(); drawn && text != nullptr && !text->GetText().empty()) {
            const Vector2 size = o.Transform().Size();
            const Vector2 used = text->TextSize();
            EXPECT_LE(used.x, size.x * 1.02f + 1) << o.Path() << " '" << text->GetText() << "'";
            EXPECT_LE(used.y, size.y * 1.02f + 1) << o.Path() << " '" << text->GetText() << "'";
            const float pixels = text->EffectiveFontSize() * (box.bottom - box.top) / std::max(size.y, 1.0f);
            EXPECT_GE(pixels, 12.0f) << o.Path() << " '" << text->GetText() << "'";
        }
        for (auto& child : o.Children()) {
            walk(*child);
        }
    };
    walk(s.Find(root));
    if (s.width > s.height && s.height >= 1440) {
        EXPECT_GE(spanBottom - spanTop, 0.4f * h) << root << " spans " << spanTop << " to " << spanBottom;
    }
}

// Adds the look's theme and language to the test's own records. The map comes by value, so the
// caller's copy stays as it was, and a "settings" or "lang" record passed in is overwritten.
std::map<std::string, std::string> With(const Look& l, std::map<std::string, std::string> records) {
    records["settings"] = R"({"sound":true,"music":true,"theme":)" + std::to_string(l.theme) + "}";
    records["lang"] = l.lang;
    return records;
}

TEST(DialogsLookTest, ThePackCompletionDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"gift", R"({"current":3,"max":8})"}}), l.width, l.height);
        s.Opener().OpenSimpleCompleteLevel(nullptr, 2, 39, true);
        // These are simulated seconds: 360 steps run as fast as the machine allows.
        s.Seconds(6);
        CheckAndDraw(s, "Canvas/Dialogs/SimpleCompleteLevel", "complete_" + Name(l));
    }
}

TEST(DialogsLookTest, WithoutTheGiftMeterThePackDialogsButtonsTakeItsPlace) {
    for (bool withGift : {false, true}) {
        SCOPED_TRACE(withGift ? "with the gift meter" : "without it");
        GameScene s(std::map<std::string, std::string>{{"gift", R"({"current":3,"max":8})"}});
        s.Opener().OpenSimpleCompleteLevel(nullptr, 0, 1, withGift);
        s.Seconds(6);
        const std::string content = "Canvas/Dialogs/SimpleCompleteLevel/Content/";
        const ScreenBox badge = OnScreen(s, s.Find(content + "Badge"));
        const ScreenBox gift = OnScreen(s, s.Find(content + "Gift"));
        const ScreenBox buttons = OnScreen(s, s.Find(content + "Buttons"));
        const float gap = buttons.top - badge.bottom;  // screen y grows downwards
        EXPECT_GT(gap, 0) << "the buttons stay below the badge";
        if (withGift) {
            EXPECT_GE(gift.top, badge.bottom);
            EXPECT_LE(gift.bottom, buttons.top) << "the meter lies between the badge and the buttons";
        } else {
            EXPECT_LT(gap, gift.bottom - gift.top) << "no room is left where the meter would be";
        }
    }
}

TEST(DialogsLookTest, TheGiftDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"extra", R"({"current":10,"max":100,"shown":1})"}}), l.width, l.height);
        s.Opener().OpenGettingGift(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/GettingGift", "gift_" + Name(l));
        s.Tap("Canvas/Dialogs/GettingGift/Content/Gift");
        // The second picture is taken while the letters are out. Waiting until the dialog has
        // closed would leave its root inactive, and the walk would return at once with nothing
        // checked.
        s.Seconds(0.7f);
        CheckAndDraw(s, "Canvas/Dialogs/GettingGift", "gift_letters_" + Name(l));
    }
}

TEST(DialogsLookTest, TheDailyCompletionDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"calendar_progress", R"({"13":{"1":100,"2":100,"5":100}})"}}), l.width, l.height);
        // The clock is set before the dialog opens, so the result does not depend on the day the
        // test runs.
        s.root->Clock().Set(Platform::Core::DateTime(2020, 2, 20, 12, 0, 0));
        s.Opener().OpenDailyCompleteLevel(nullptr, 13, 5);
        s.Seconds(7);
        CheckAndDraw(s, "Canvas/Dialogs/DailyCompleteLevel", "daily_" + Name(l));
    }
}

// The video bonus of both completion dialogs stands in the dialog's middle while its hint
// counter is hidden; when the reward comes it moves aside, and the bonus and the counter, side
// by side without overlapping, are centred together.
TEST(DialogsLookTest, TheVideoBonusIsCentredUntilItsHintCounterComesBesideIt) {
    const Look looks[] = {{1600, 900, 1, "pl"}, {1600, 900, 0, "pl"}, {540, 960, 1, "pl"}, {540, 960, 0, "pl"}};
    for (const bool daily : {false, true}) {
        const std::string root = daily ? "Canvas/Dialogs/DailyCompleteLevel" : "Canvas/Dialogs/SimpleCompleteLevel";
        for (const auto& l : looks) {
            SCOPED_TRACE(root + " " + Name(l));
            GameScene s(With(l, {{"calendar_progress", R"({"13":{"29":100}})"}}), l.width, l.height);
            s.ads->loaded = true;
            s.ads->pays = true;
            if (daily) {
                s.root->Clock().Set(Platform::Core::DateTime(2020, 2, 29, 12, 0, 0));
                s.Frames(2);
                s.Opener().OpenDailyCompleteLevel(nullptr, 13, 29);
            } else {
                // Due after four pack levels in the session.
                for (int i = 0; i < 4; ++i) {
                    s.Player().Stat().AddCompletedLevel(Lantrove::GameSystem::Screens::Game::GameMode::Pack);
                }
                s.Opener().OpenSimpleCompleteLevel(nullptr, 0, 4, false);
            }
            s.Seconds(7);
            const std::string button = root + "/Content/VideoBonus/Button";
            ASSERT_GT(s.Get<CanvasGroup>(button).Alpha(), 0.99f) << "the bonus shows";
            const ScreenBox content = OnScreen(s, s.Find(root + "/Content"));
            const float middle = (content.left + content.right) / 2;
            EXPECT_NEAR(middle, s.width / 2.0f, 1.0f);
            const ScreenBox alone = OnScreen(s, s.Find(button));
            EXPECT_NEAR((alone.left + alone.right) / 2, middle, 1.0f) << "alone, the bonus is in the middle";
            CheckAndDraw(s, root, std::string("bonus_") + (daily ? "daily_" : "pack_") + Name(l));
            s.Tap(button);
            s.Seconds(0.5f);
            const std::string panel = root + "/Content/HintPanel";
            ASSERT_GT(s.Get<CanvasGroup>(panel).Alpha(), 0.99f) << "the counter shows";
            ASSERT_GT(s.Get<CanvasGroup>(button).Alpha(), 0.5f) << "the bonus is still there";
            // The bonus's own box: its button shrinks away next.
            const ScreenBox bonus = OnScreen(s, s.Find(root + "/Content/VideoBonus"));
            const ScreenBox counter = OnScreen(s, s.Find(panel));
            EXPECT_GT(counter.left, bonus.right) << "the counter beside the bonus, not over it";
            EXPECT_NEAR((bonus.left + counter.right) / 2, middle, 1.0f) << "the pair is centred";
            CheckAndDraw(s, root, std::string("bonus_granted_") + (daily ? "daily_" : "pack_") + Name(l));
        }
    }
}

TEST(DialogsLookTest, TheSettingsRateUsAndConfirmDialogsFitEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        // The variable has to be set while the scene is constructed for the tester's buttons to be
        // part of the measured settings dialog; it is removed right after, so later scenes do not
        // inherit it.
        setenv("LANTROVE_TESTER", "1", 1);
        GameScene s(With(l, {}), l.width, l.height);
        unsetenv("LANTROVE_TESTER");
        s.Opener().OpenOptionsDialog(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/Settings", "settings_" + Name(l));
        // The dialogs are opened one after another without closing the earlier ones; each check
        // walks only its own root.
        s.Opener().OpenRateUs(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/RateUs", "rateus_" + Name(l));
        s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "BUTTON.YES", [] {});
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/Confirm", "confirm_" + Name(l));
    }
}

TEST(DialogsLookTest, TheSimpleDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {}), l.width, l.height);
        s.Opener().OpenSimpleDialog(nullptr, "DIALOG.FIND_EXTRA_WORD.TEXT");
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/Simple", "simple_" + Name(l));
        EXPECT_TRUE(s.Active("Canvas/Dialogs/Simple/Container/Title"));
    }
}

TEST(DialogsLookTest, HouseAdsAdvertiseTodaysPuzzleOnlyWhileItWaitsAndTagNoTips) {
    using Platform::Services::AdFormat;
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "today solved" : "today waiting");
        std::map<std::string, std::string> records;
        if (solved) {
            records["calendar_progress"] = R"({"13":{"20":100}})";
        }
        GameScene s(records);
        s.root->Clock().Set(Platform::Core::DateTime(2020, 2, 20, 12, 0, 0));
        auto& ads = s.Get<Lantrove::Environment::Ads::HouseAdsComponent>("Canvas/HouseAds");
        ads.PresentFullScreen(-1, AdFormat::Interstitial, 0);
        s.Frames(2);
        const std::string title = s.Get<Text>("Canvas/HouseAds/Card/Panel/Title").GetText();
        EXPECT_EQ(title, solved ? "Tip" : "Daily puzzle");
        ads.OnCloseClick();
        // The banner: the daily puzzle (or, once solved, a tip) and a language are ads; a tip is not.
        // Beside the tag the text starts after it; without the tag it is centred in the strip.
        auto bounds = [&](const char* path) { return s.Find(path).Transform().WorldBounds(); };
        auto textPlace = [&](bool tagged) {
            const auto strip = bounds("Canvas/HouseAds/Banner");
            const auto text = bounds("Canvas/HouseAds/Banner/Text");
            if (tagged) {
                const auto tag = bounds("Canvas/HouseAds/Banner/Tag");
                EXPECT_GE(text.x, tag.x + tag.width);
            } else {
                EXPECT_NEAR(text.x + text.width * 0.5f, strip.x + strip.width * 0.5f, 0.5f);
                EXPECT_NEAR(text.x - strip.x, strip.x + strip.width - (text.x + text.width), 0.5f);
            }
        };
        ads.PresentBanner(true, 1);
        s.Frames(1);
        EXPECT_TRUE(s.Active("Canvas/HouseAds/Banner/Tag"));
        textPlace(true);
        ads.PresentBanner(true, 2);
        s.Frames(1);
        EXPECT_FALSE(s.Active("Canvas/HouseAds/Banner/Tag"));
        textPlace(false);
        ads.PresentBanner(true, 0);
        s.Frames(1);
        EXPECT_EQ(s.Active("Canvas/HouseAds/Banner/Tag"), !solved);
        textPlace(!solved);
    }
}

TEST(DialogsLookTest, TheHouseAdCardsAndBannerFitEveryWindow) {
    using Platform::Services::AdFormat;
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {}), l.width, l.height);
        auto& ads = s.Get<Lantrove::Environment::Ads::HouseAdsComponent>("Canvas/HouseAds");
        // The daily, language and tip cards: the longest texts of each.
        for (int creative : {0, 1, 2}) {
            ads.PresentFullScreen(-1, creative == 1 ? AdFormat::Rewarded : AdFormat::Interstitial, creative);
            s.Seconds(1);
            CheckAndDraw(s, "Canvas/HouseAds/Card", "housead" + std::to_string(creative) + "_" + Name(l));
            ads.OnCloseClick();
            s.Frames(1);
        }
        ads.PresentBanner(true, 2);
        s.Frames(2);
        // The strip is short by design: only inside the window and readable.
        const ScreenBox strip = OnScreen(s, s.Find("Canvas/HouseAds/Banner"));
        EXPECT_GE(strip.left, -1);
        EXPECT_LE(strip.right, static_cast<float>(l.width) + 1);
        EXPECT_LE(strip.bottom, static_cast<float>(l.height) + 1);
        auto& text = s.Get<Text>("Canvas/HouseAds/Banner/Text");
        const ScreenBox line = OnScreen(s, text.Object());
        EXPECT_GE(text.EffectiveFontSize() * (line.bottom - line.top) / text.Object().Transform().Size().y, 12.0f);
    }
}

}  // namespace
