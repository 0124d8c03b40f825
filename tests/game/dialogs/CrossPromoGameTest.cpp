// The cross-promotion icon in the real game scene, pointed at the development server: the
// icon asks for the promotion when it shows, stores it, appears and shows the picture, which
// lands in the picture cache.
#include "game/GameRootSupport.hpp"
#include "game/app/GameRoot.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/cross/CrossPromoIconScene.hpp"
#include "game/dialogs/cross/IconCrossComponent.hpp"
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/DevServerProcess.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace Lantrove::GameSystem::Dialogs {
namespace {

TEST(CrossPromoGameTest, TheIconInTheGameSceneFetchesItsPromotionAndPictureFromTheServer) {
    // Declared first so that it is destroyed last, after the server and the game root that were
    // given paths inside it.
    TempDir dir;
    DevServerProcess server(dir.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT);
    // Must be set before the root starts, because the server's address is known only once it runs.
    setenv("LANTROVE_SERVER", server.Base().c_str(), 1);
    ::Platform::Store::PreferencesStore prefs{""};
    ::Platform::Engine::Application app{540, 960};
    App::GameRootSettings settings;
    settings.dataDir = dir.Path() / "data";
    settings.cacheDir = dir.Path() / "cache";
    settings.assetsRoot = GameTest::AssetsRoot();
    auto root = std::make_unique<App::GameRoot>(app, prefs, settings);
    root->Start();
    // At most 600 steps of 1/60 s, which is ten seconds of game time; without a sleep, far less
    // real time may pass.
    for (int i = 0; i < 600 && root->ActiveStorage() == nullptr; ++i) {
        app.Step(1.0 / 60.0);
    }
    // Cleared before the assertion, which returns on failure and would otherwise leave the
    // variable set for later tests in the process.
    unsetenv("LANTROVE_SERVER");
    ASSERT_NE(root->ActiveStorage(), nullptr);

    auto* canvas = app.ActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto& holder = canvas->AddChild("PromoHolder");
    holder.Transform().SetSizeDelta({320, 120});
    auto& icon = BuildCrossPromoIcon(holder);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto* picture = holder.Find("IconCross/Container/Picture");
    ASSERT_NE(picture, nullptr);
    auto* image = picture->GetComponent<URLImageComponent>();
    // The wait ends when the container is active, nothing is left to load and an address is set,
    // or after twenty real seconds. A timeout is not reported here but by the expectations below.
    while (std::chrono::steady_clock::now() < end &&
           (!icon.container->ActiveSelf() || image->NeedLoad() || image->CurrentUrl().empty())) {
        app.Step(1.0 / 60.0);
        // The server answers in real time, so each step gives it a moment instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(icon.container->ActiveSelf());
    EXPECT_EQ(icon.Url(), "https://example.org/another-game");
    EXPECT_EQ(image->CurrentUrl(), server.Base() + "/v1/ads/pictures/promo.png");
    // What is shown is the path of the cached file, not the picture's web address.
    EXPECT_EQ(image->Shown(), image->CacheFile(image->CurrentUrl()).string());
    EXPECT_EQ(image->CacheFile(image->CurrentUrl()).parent_path(), dir.Path() / "cache");
    EXPECT_NE(prefs.GetString("cross_promo_cache").find("Try our other game"), std::string::npos);
    // The root goes while the application, preferences and server it works with still exist.
    root.reset();
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs
