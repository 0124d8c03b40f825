// The two answers of the rate-us and the confirm dialog stand side by side at one size, drawn
// headless in the real game scene in the languages where one answer is much longer than the
// other ("Pas maintenant" beside "Noter"): best fit alone drew the long one small and the short
// one large.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;

struct Case {
    const char* dialog;
    const char* lang;
    std::function<void(GameScene&)> open;
    const char* no;
    const char* yes;
};

const Case Cases[] = {
        {"rate-us", "fr", [](GameScene& s) { s.Opener().OpenRateUs(nullptr); },
         "Canvas/Dialogs/RateUs/Container/Fit/No", "Canvas/Dialogs/RateUs/Container/Fit/Store"},
        {"rate-us", "pl", [](GameScene& s) { s.Opener().OpenRateUs(nullptr); },
         "Canvas/Dialogs/RateUs/Container/Fit/No", "Canvas/Dialogs/RateUs/Container/Fit/Store"},
        {"confirm", "de",
         [](GameScene& s) { s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "DIALOG.CONFIRM.YES", [] {}); },
         "Canvas/Dialogs/Confirm/Container/Fit/No", "Canvas/Dialogs/Confirm/Container/Fit/Yes"},
};

TEST(DialogAnswersTest, TheTwoAnswersShareOneSize) {
    for (const Case& c : Cases) {
        for (const auto& [width, height] : {std::pair{480, 640}, {1600, 900}}) {
            SCOPED_TRACE(std::string(c.dialog) + " " + c.lang + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            GameScene s({{"lang", c.lang}}, width, height);
            c.open(s);
            s.Seconds(1);
            OffscreenTarget target(width, height);
            ASSERT_NE(target.Renderer(), nullptr);
            Renderer renderer(target.Renderer(), *s.assets);
            renderer.Draw(s.app);
            s.Frames(2);
            renderer.Draw(s.app);
            auto& no = s.Get<Text>(std::string(c.no) + "/Label");
            auto& yes = s.Get<Text>(std::string(c.yes) + "/Label");
            ASSERT_FALSE(no.GetText().empty());
            ASSERT_FALSE(yes.GetText().empty());
            EXPECT_NEAR(no.EffectiveFontSize(), yes.EffectiveFontSize(), 0.01f * yes.EffectiveFontSize())
                    << "'" << no.GetText() << "' beside '" << yes.GetText() << "'";
            // Each still fits its pill.
            EXPECT_LE(no.TextSize().x, no.Object().Transform().Size().x * 1.02f);
            EXPECT_LE(yes.TextSize().x, yes.Object().Transform().Size().x * 1.02f);
        }
    }
}

}  // namespace
