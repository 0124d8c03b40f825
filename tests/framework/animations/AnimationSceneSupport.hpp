#pragma once
// A framework scene with the application's tween manager bound in the project context, and a
// frame step that moves the engine and the tweens by the same exact time.
#include "framework/components/BaseSingleton.hpp"
#include "framework/components/FrameworkSceneSupport.hpp"
#include "platform/tween/TweenManager.hpp"

#include <cmath>
#include <functional>

namespace Tindrel::Testing {

struct AnimationScene {
    // Declared first: it outlives the scene, as the composition root's does.
    Platform::Tween::TweenManager tweens;
    Components::SingletonRegistry singletons;
    FrameworkScene scene;

    AnimationScene() {
        scene.project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        scene.project.Bind<Components::SingletonRegistry>().FromInstance(singletons);
    }
    ~AnimationScene() {
        scene.app.ActiveScene().DestroyAll();
        scene.app.PersistentScene().DestroyAll();
    }

    void Build(const std::function<void(Platform::Engine::GameObject& root)>& build) { scene.Build(build); }

    // One engine frame of `dt`, then the tweens by `dt` (as the AfterRoutines hook does).
    void Step(float dt) {
        scene.app.Step(dt);
        tweens.Update(dt, dt);
    }
    // Only the tweens, for exact times inside a frame.
    void Tweens(float dt) { tweens.Update(dt, dt); }
};

inline bool Near(float a, float b, float eps = 1e-3f) { return std::fabs(a - b) <= eps; }

}  // namespace Tindrel::Testing
