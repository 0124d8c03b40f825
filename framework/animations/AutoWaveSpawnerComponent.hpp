#pragma once
// Sends out a wave every `period` seconds while active, through the WaveSpawnerComponent on
// its own object. Its waves' tweens are tied to it: when it becomes inactive they are completed,
// so the waves go back to the pool. TWave: see SimpleWaveComponent.
#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Routine.hpp"

namespace Tindrel::Animations {

template <class TWave>
class AutoWaveSpawnerComponent final : public Components::BaseTindrelComponent {
public:
    using ColorType = typename TWave::ColorType;

    AutoWaveSpawnerComponent(ColorType color, float duration, float period)
            : color(color), duration(duration), period(period) {}

    ColorType color;
    float duration;
    float period;

protected:
    void Construct(Platform::DI::Injector& in) override {
        _tweens = in.Get<Platform::Tween::TweenManager>();
        _spawner = Components::InjectFromSibling<WaveSpawnerComponent<TWave>>(in);
        if (_spawner == nullptr) {
            LOG_ERROR("AutoWaveSpawnerComponent on '{}' has no wave spawner", Object().Name());
        }
    }
    void OnEnable() override {
        if (_spawner != nullptr) {
            StartRoutine(Spawn());
        }
    }
    void OnDisable() override {
        if (_tweens != nullptr) {
            TweenHelper::FullComplete(*_tweens, this, true);
        }
    }
    // At destruction the pool may be gone already: the tweens are dropped, not completed.
    void OnDestroy() override {
        if (_tweens != nullptr) {
            _tweens->Kill(this, false);
        }
    }

private:
    Platform::Engine::Routine Spawn() {
        for (;;) {
            _spawner->AnimationWave(color, duration).SetTarget(this);
            if (period > 0) {
                co_await Platform::Engine::Seconds{period};
            } else {
                co_await Platform::Engine::NextFrame{};
            }
        }
    }

    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    WaveSpawnerComponent<TWave>* _spawner = nullptr;
};

}  // namespace Tindrel::Animations
