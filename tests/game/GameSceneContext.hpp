#pragma once
// The context object a headless game test scene starts with: the game's system installer, the
// environment's signals, the sound manager and the advertising component bound from the scene,
// and an Environment child holding the environment component and a sound manager that plays
// nothing. The test adds its advertising component under the Environment child.
#include <functional>

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/app/SystemInstaller.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace GameTest {

class QuietSound final : public Tindrel::Sound::BaseSoundManager {
public:
    bool SoundOn() const override { return false; }
    bool MusicOn() const override { return false; }
};

struct GameSceneContext {
    Platform::Engine::GameObject* root = nullptr;
    Platform::Engine::GameObject* environment = nullptr;
    Lantrove::Environment::EnvironmentComponent* env = nullptr;
};

// Builds the context object "Context" in `scene` (inside the caller's build scope); `bind` adds
// the test's own bindings to the same installer.
inline GameSceneContext BuildGameSceneContext(Platform::Engine::Scene& scene,
                                              std::function<void(Platform::DI::Container&)> bind = {}) {
    GameSceneContext made;
    made.root = &scene.CreateObject("Context");
    auto& context = made.root->AddComponent<Platform::DI::SceneContext>();
    auto& system = made.root->AddComponent<Lantrove::GameSystem::SystemInstaller>();
    context.AddInstaller(system);
    context.AddInstaller([bind = std::move(bind)](Platform::DI::Container& c) {
        Tindrel::Environment::DeclareEnvironmentSignals(c);
        c.Bind<Tindrel::Sound::BaseSoundManager>().FromComponentInScene();
        c.Bind<Tindrel::Environment::Ads::BaseAdvertisingComponent>().FromComponentInScene();
        if (bind) {
            bind(c);
        }
    });
    made.environment = &made.root->AddChild("Environment");
    made.env = &made.environment->AddComponent<Lantrove::Environment::EnvironmentComponent>();
    made.environment->AddChild("SoundManager").AddComponent<QuietSound>();
    return made;
}

}  // namespace GameTest
