// The cross-promotion picture with its cache (against the real development server).
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/net/WebClient.hpp"
#include "support/DevServerProcess.hpp"
#include "support/PumpUntil.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace Lantrove::GameSystem::Dialogs {
namespace {

// Takes picture components through the life of a cached download: fetched from a server, found
// again on disk, too old to reuse, and refused when the answer is no picture. The rig owns one web
// client, one application and one cache folder, which all its pictures share, so a later picture
// finds what an earlier one stored. A load starts with Init and is pumped until NeedLoad turns
// false; the steps build on each other's files and must keep their order.
struct PictureRig {
    Platform::Net::WebClient web;
    Platform::Engine::Application app{540, 960};
    std::filesystem::path cache;

    explicit PictureRig(std::filesystem::path folder) : cache(std::move(folder)) {}
    // The pictures were given a pointer to web, so they go here, while every member still exists.
    ~PictureRig() { app.ActiveScene().DestroyAll(); }

    URLImageComponent& Make() {
        auto& object = app.ActiveScene().CreateObject("Picture");
        object.AddComponent<Platform::Engine::Image>();
        auto& picture = object.AddComponent<URLImageComponent>("art/ui/play.svg");
        picture.Use(&web, cache);
        app.Step(1.0 / 30.0);
        return picture;
    }
    bool RunUntil(const std::function<bool()>& condition) { return PumpUntil(web, app, condition); }
};

TEST(URLImageTest, ThePictureIsDownloadedOnceAndCachedUnderTheHexDigestOfItsAddress) {
    TempDir folder;
    auto server = std::make_unique<DevServerProcess>(folder.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT);
    const std::string url = server->Base() + "/v1/ads/pictures/promo.png";
    PictureRig rig(folder.Path() / "cache");
    auto& picture = rig.Make();
    EXPECT_EQ(picture.Shown(), "art/ui/play.svg");
    picture.Init(url);
    ASSERT_TRUE(rig.RunUntil([&] { return !picture.NeedLoad(); }));
    const auto file = picture.CacheFile(url);
    EXPECT_EQ(picture.Shown(), file.string());
    const std::string name = file.filename().string();
    // Sixteen digest bytes at two hex digits each make 32 characters; filename() includes any
    // extension, so the name has none.
    EXPECT_EQ(name.size(), 32u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto written = std::filesystem::last_write_time(file);

    // The same address again: nothing happens.
    picture.Init(url);
    // Checked without pumping: the repeated Init must not even start a load.
    EXPECT_FALSE(picture.NeedLoad());

    // Another picture on a later run finds the cached file, with the server gone.
    server.reset();
    auto& again = rig.Make();
    again.Init(url);
    ASSERT_TRUE(rig.RunUntil([&] { return !again.NeedLoad(); }));
    EXPECT_EQ(again.Shown(), file.string());
    // An unchanged write time shows that the file was read, not written again.
    EXPECT_EQ(std::filesystem::last_write_time(file), written);

    // A cached file of 301 hours is replaced by a fresh download; with no server the default
    // stays (and the old file is kept).
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(301));
    auto& stale = rig.Make();
    stale.Init(url);
    // NeedLoad also turns false when the download fails, so only Shown tells the two outcomes
    // apart.
    ASSERT_TRUE(rig.RunUntil([&] { return !stale.NeedLoad(); }));
    EXPECT_EQ(stale.Shown(), "art/ui/play.svg");
    DevServerProcess back(folder.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT);
    const std::string url2 = back.Base() + "/v1/ads/pictures/promo.png";
    std::filesystem::copy_file(file, stale.CacheFile(url2));
    // The copy is aged as well, because copying need not keep the old write time.
    std::filesystem::last_write_time(stale.CacheFile(url2),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(301));
    stale.Init(url2);
    ASSERT_TRUE(rig.RunUntil([&] { return !stale.NeedLoad(); }));
    EXPECT_EQ(stale.Shown(), stale.CacheFile(url2).string());
    EXPECT_GT(std::filesystem::last_write_time(stale.CacheFile(url2)),
              std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    // What is not a picture is neither cached nor shown.
    const std::string notPicture = back.Base() + "/v1/ads/w/android/lantrove/icon/en";
    stale.Init(notPicture);
    ASSERT_TRUE(rig.RunUntil([&] { return !stale.NeedLoad(); }));
    // This component showed the downloaded picture a moment ago, so the default here proves that a
    // refused answer also clears the earlier picture.
    EXPECT_EQ(stale.Shown(), "art/ui/play.svg");
    EXPECT_FALSE(std::filesystem::exists(stale.CacheFile(notPicture)));
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs
