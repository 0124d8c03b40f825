/*
 * Runs the whole game inside a temporary folder on hand-stepped frames, so a test decides what was
 * stored before the start and how much time passes. The GameScene constructor writes the remote
 * config and the records, starts the root, and steps until the game scene, with TestAdsSplash put
 * in front of its own objects, is active. Tests then open dialogs or tap objects found by path,
 * step frames so that animations can end, and look at the scene, the player data, the event file
 * or the splash's lists.
 */
#pragma once
// The real game scene, headless, for the dialogs' tests: stored records chosen by the test, an
// ads splash that the test controls (a loaded rewarded video that pays out or never does, the
// interstitial placements asked for), taps through the event system, the analytics log and the
// player record.
#include "framework/components/BaseTindrelComponent.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/GameRootSupport.hpp"
#include "platform/tween/TweenManager.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace DialogsTest {

using namespace Platform::Engine;

// Found first in the scene, so it serves every lookup of the ads splash.
struct TestAdsSplash final : Tindrel::Components::BaseTindrelComponent, Tindrel::GameSystem::IAdsSplashController {
    bool loaded = false;
    // Independent of `loaded`: a request is recorded either way, and with false its callback is
    // simply never called.
    bool pays = false;
    std::vector<std::string> rewardedPlaces;
    // Filled by both interstitial methods, so its size counts the two kinds together, in the order
    // they were asked for.
    std::vector<std::int32_t> interstitialPlaces;
    Platform::Tween::TweenManager* tweens = nullptr;

    bool IsInterstitialWithSplash() const override { return false; }
    std::function<bool()> ShowInterstitial(std::int32_t place, float) override {
        interstitialPlaces.push_back(place);
        return [] { return true; };
    }
    // The dialogs' inner placements come here: recorded like the others; the step is empty.
    Platform::Tween::Sequence ShowInterstitialTween(std::int32_t place, float) override {
        interstitialPlaces.push_back(place);
        return tweens != nullptr ? tweens->CreateSequence() : Platform::Tween::Sequence{};
    }
    bool IsInterstitialShownInLastRun() const override { return false; }
    bool IsShowing() const override { return false; }
    bool IsLoadedRewardedVideo() const override { return loaded; }
    void Construct(Platform::DI::Injector& in) override { tweens = in.TryGet<Platform::Tween::TweenManager>(); }
    // The reward runs inside this call, before it returns. An empty callback is skipped, because
    // calling an empty std::function throws.
    void ShowRewardedVideo(const std::string& place, std::function<void()> rewarded) override {
        rewardedPlaces.push_back(place);
        if (pays && rewarded) {
            rewarded();
        }
    }
};

struct GameScene {
    // Declared first, so destroyed last, after the store, the application and the root that were
    // built over it.
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    Application app;
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<Lantrove::App::GameRoot> root;
    // Not owned; null until the stage inserted by the constructor has run.
    TestAdsSplash* ads = nullptr;
    int width;
    int height;

    // In app(width, height) the names mean the parameters, not the members, which are initialized
    // only after app.
    explicit GameScene(const std::map<std::string, std::string>& records = {}, int width = 540, int height = 960,
                       const std::string& remote = R"({"group": "b"})")
            : app(width, height), width(width), height(height) {
        // The config and the records must be in place before root starts.
        data.Write("remote_config.json", remote);
        // Set before the records, so a "lang" record given by the test replaces it.
        prefs.SetString("lang", "en");
        for (const auto& [key, value] : records) {
            prefs.SetString(key, value);
        }
        auto settings = GameTest::CachedRootSettings(data.Path(), assets);
        // Inside the test's folder: the default, beside it, would be shared by every test.
        settings.cloudDir = data.Path() / "cloud";
        root = std::make_unique<Lantrove::App::GameRoot>(app, prefs, settings);
        root->Start();
        SceneDefinition def = Lantrove::App::GameSceneDefinition(settings.assetsRoot, settings.environment);
        // Put before the scene's own stages, so the splash exists before their objects do. The
        // lambda keeps `this` and runs later, during the steps below.
        def.stages.insert(def.stages.begin(), [this](Scene& scene) {
            ads = &scene.CreateObject("TestAdsSplash").AddComponent<TestAdsSplash>();
        });
        app.RegisterScene(Lantrove::App::GameSceneName, std::move(def));
        // At most ten seconds of game time, so a start that never reaches the game scene cannot
        // hang the test.
        for (int i = 0; i < 600 && app.ActiveScene().Name() != Lantrove::App::GameSceneName; ++i) {
            app.Step(1.0 / 60.0);
        }
        Frames(40);
    }
    ~GameScene() {
        // The objects go while root still exists, so what they use of it at their end is still
        // there.
        app.ActiveScene().DestroyAll();
        root.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app.Step(1.0 / 60.0);
        }
    }
    // Adding a half rounds to the nearest frame: 1.5 seconds gives 90.5, cut to 90. Without it a
    // product just under a whole number would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    GameObject& Find(const std::string& path) {
        GameObject* o = app.ActiveScene().Find(path);
        // A fatal gtest assertion needs a void function, so the failure is recorded with the path
        // and the throw then ends the test.
        EXPECT_NE(o, nullptr) << path;
        if (o == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    // A missing object counts as inactive, so a false answer does not prove that the path exists.
    bool Active(const std::string& path) {
        GameObject* o = app.ActiveScene().Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        if (c == nullptr) {
            throw std::runtime_error("no component on " + path);
        }
        return *c;
    }
    Lantrove::GameSystem::DialogsOpenerComponent& Opener() {
        return Get<Lantrove::GameSystem::DialogsOpenerComponent>("Canvas/Dialogs");
    }
    Lantrove::Environment::EnvironmentComponent& Env() {
        return Get<Lantrove::Environment::EnvironmentComponent>("Environment");
    }
    Lantrove::Data::Player::PlayerData& Player() { return Env().Storage()->Player(); }
    void Tap(const std::string& path) {
        // Taken once: the release goes to the same point even if the press has moved or shrunk the
        // object.
        const Vector2 at = app.MainCamera().WorldToScreen(Find(path).Transform().WorldBounds().Center());
        app.QueuePointerDown(at);
        Frames(1);
        app.QueuePointerUp(at);
        Frames(1);
    }
    // Reads the file anew on each call; with no file yet the result is an empty string.
    std::string Events() {
        std::ifstream in(data.Path() / "analytics" / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Count(const std::string& haystack, const std::string& needle) {
        int n = 0;
        // Moves on by one character, so overlapping matches count too: "aa" is found twice in
        // "aaa".
        for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
            ++n;
        }
        return n;
    }
};

}  // namespace DialogsTest
