// A house-ad card covers the keyboard ring of the screen under it: a keyboard player's ring on
// the select screen, drawn headless in the real game scene, leaves no mark on the card that
// opens over it (the ring used to float over the card's picture and text).
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/services/LocalAdNetwork.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;

// The pixels of the ring's box on the screen, drawn twice so that the frame is settled.
std::vector<Pixel> Draw(GameScene& s, const Rect& box) {
    OffscreenTarget target(s.width, s.height);
    EXPECT_NE(target.Renderer(), nullptr);
    if (target.Renderer() == nullptr) {
        return {};
    }
    Renderer renderer(target.Renderer(), *s.assets);
    renderer.Draw(s.app);
    s.Frames(1);
    renderer.Draw(s.app);
    std::vector<Pixel> pixels;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            pixels.push_back(target.At(x, y));
        }
    }
    return pixels;
}

TEST(HouseAdCardRingTest, TheRingOfTheScreenUnderACardIsNotDrawnOverIt) {
    using Platform::Services::AdFormat;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        GameScene s({{"lang", "de"}}, 540, 960);
        s.Seconds(1);
        s.app.GetInput().PressKey(Key::Tab);
        s.Frames(5);
        auto& navigator = s.Get<Tindrel::GameSystem::FocusNavigatorComponent>("Canvas");
        ASSERT_TRUE(navigator.RingShown()) << "Tab shows the ring on the select screen";
        auto& ads = s.Get<Lantrove::Environment::Ads::HouseAdsComponent>("Canvas/HouseAds");
        ads.PresentFullScreen(-1, format, 1);
        s.Seconds(1);
        // The ring's box on the screen (y down), a few pixels larger for its antialiased edge.
        const Rect world = s.Find("Canvas/FocusRing").Transform().WorldBounds();
        const Vector2 lo = s.app.MainCamera().WorldToScreen({world.x, world.y});
        const Vector2 hi = s.app.MainCamera().WorldToScreen({world.x + world.width, world.y + world.height});
        const float left = std::max(0.0f, std::min(lo.x, hi.x) - 4);
        const float top = std::max(0.0f, std::min(lo.y, hi.y) - 4);
        const float right = std::min(static_cast<float>(s.width), std::max(lo.x, hi.x) + 4);
        const float bottom = std::min(static_cast<float>(s.height), std::max(lo.y, hi.y) + 4);
        ASSERT_GT(right - left, 10.0f);
        ASSERT_GT(bottom - top, 10.0f);
        const Rect box{left, top, right - left, bottom - top};
        const auto withRing = Draw(s, box);
        navigator.HideRing();
        const auto withoutRing = Draw(s, box);
        ASSERT_EQ(withRing.size(), withoutRing.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < withRing.size(); ++i) {
            differing += withRing[i] == withoutRing[i] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0u) << "the ring shows on the card in " << differing << " of " << withRing.size()
                                 << " pixels";
    }
}

}  // namespace
