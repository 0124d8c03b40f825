// The house-ad banner's text in the real game scene: beside the "Ad" tag when the banner shows an
// advertisement, centred on the whole strip when it shows one of the game's own tips (which go
// without the tag), in a portrait and a landscape window.
#include "game/ads/HouseAdsComponent.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/engine/Camera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using DialogsTest::GameScene;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

struct Box {
    float left, right;
    float Centre() const { return (left + right) * 0.5f; }
};

Box OnScreen(GameScene& s, const std::string& path) {
    const Rect r = s.app.ActiveScene().Find(path)->Transform().WorldBounds();
    const Vector2 lo = s.app.MainCamera().WorldToScreen({r.x, r.y});
    const Vector2 hi = s.app.MainCamera().WorldToScreen({r.x + r.width, r.y + r.height});
    return {std::min(lo.x, hi.x), std::max(lo.x, hi.x)};
}

TEST(HouseAdBannerTest, ATipIsCentredOnTheStripAndAnAdStartsBesideItsTag) {
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{540, 960}, Window{1600, 900}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        GameScene s({}, w.width, w.height);
        auto& ads = s.Get<Lantrove::Environment::Ads::HouseAdsComponent>("Canvas/HouseAds");
        // Creative 1 advertises a language, 2 is a tip; the tip after the ad and the ad again
        // after the tip, so each placement follows from the other.
        for (int creative : {1, 2, 1}) {
            SCOPED_TRACE("creative " + std::to_string(creative));
            ads.PresentBanner(true, creative);
            s.Frames(2);
            const Box banner = OnScreen(s, "Canvas/HouseAds/Banner");
            const Box text = OnScreen(s, "Canvas/HouseAds/Banner/Text");
            EXPECT_GT(text.left, banner.left);
            EXPECT_LT(text.right, banner.right);
            if (creative == 2) {
                ASSERT_FALSE(s.Active("Canvas/HouseAds/Banner/Tag"));
                EXPECT_NEAR(text.Centre(), banner.Centre(), 1.0f);
            } else {
                ASSERT_TRUE(s.Active("Canvas/HouseAds/Banner/Tag"));
                EXPECT_GE(text.left, OnScreen(s, "Canvas/HouseAds/Banner/Tag").right);
            }
        }
    }
}

}  // namespace
