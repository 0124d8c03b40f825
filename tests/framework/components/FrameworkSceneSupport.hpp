/*
 * Gives component tests a running scene with the framework's bindings in place. FrameworkScene
 * holds the container, application and injector, and Build fills the active scene with a context,
 * an environment object and the caller's own objects. TestSystemInstaller then connects the two
 * sides, because some of its bindings look for components that Build has put in the scene. Call
 * Build before Frame and before reading root or env, which are null until then.
 */
#pragma once
// A scene set up the way the game scene is: a scene context with a system installer on the
// first root, an environment object, and whatever the test adds, built in one build scope.
#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "framework/environment/BaseSystemInstaller.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Scene.hpp"

#include <functional>

namespace Tindrel::Testing {

class TestEnvironmentConfig final : public Environment::BaseEnvironmentConfig {
public:
    const Environment::AdsConfig& Ads() const override { return _ads; }
    const Environment::ChangeScreenConfig& ChangeScreen() override { return _change; }
    const Environment::AdsSplashConfig& AdsSplash() override { return _splash; }

private:
    Environment::AdsConfig _ads;
    Environment::ChangeScreenConfig _change;
    Environment::AdsSplashConfig _splash;
};

class QuietSoundManager final : public Sound::BaseSoundManager {
public:
    bool SoundOn() const override { return false; }
    bool MusicOn() const override { return false; }
};

class TestEnvironment final : public Environment::BaseEnvironmentComponent {};

class TestSystemInstaller final : public GameSystem::BaseSystemInstaller {
protected:
    // The sound, advertising and environment bindings are looked up in the scene, so they depend
    // on the components Build adds at and below "Environment". The config is bound by type and
    // needs no object.
    void AdditionalInstallBindings(Platform::DI::Container& c) override {
        Environment::DeclareEnvironmentSignals(c);
        c.Bind<Environment::BaseEnvironmentConfig>().To<TestEnvironmentConfig>();
        c.Bind<Sound::BaseSoundManager>().FromComponentInScene();
        c.Bind<Environment::Ads::BaseAdvertisingComponent>().FromComponentInScene();
        c.Bind<TestEnvironment>().FromComponentInScene();
    }
};

struct FrameworkScene {
    // Declaration order matters: the injector is constructed from project and app, so both must
    // come before it, and it is destroyed before them.
    Platform::DI::Container project;
    Platform::Engine::Application app{540, 960};
    Platform::DI::ComponentInjector injector{project, app};
    Platform::Engine::GameObject* root = nullptr;
    TestEnvironment* env = nullptr;

    // Builds the scene; `build` adds the test's objects under the root.
    void Build(const std::function<void(Platform::Engine::GameObject& root)>& build) {
        Platform::Engine::Scene& scene = app.ActiveScene();
        // Lives until Build returns, so the objects made by the callback still fall inside the
        // scope.
        Platform::Engine::Scene::BuildScope scope(scene);
        root = &scene.CreateObject("Scene");
        auto& context = root->AddComponent<Platform::DI::SceneContext>();
        auto& system = root->AddComponent<TestSystemInstaller>();
        context.AddInstaller(system);
        Platform::Engine::GameObject& envObject = root->AddChild("Environment");
        env = &envObject.AddComponent<TestEnvironment>();
        envObject.AddChild("SoundManager").AddComponent<QuietSoundManager>();
        envObject.AddChild("Advertising").AddComponent<Environment::Ads::NullAdvertisingComponent>();
        // Runs last, so the callback can already use env and the filled root.
        build(*root);
    }

    void Frame() { app.Step(1.0 / 60.0); }
};

}  // namespace Tindrel::Testing
