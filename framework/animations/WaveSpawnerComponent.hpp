#pragma once
// Spawns waves from the wave context's pool: each wave takes the spawner's picture, plays the
// wave sound, grows to the width of the spawner's rectangle while fading out, and goes back to
// the pool when its tween completes. Each time the spawner becomes active every wave of the
// pool goes back. TWave: see SimpleWaveComponent.
#include "framework/animations/SimpleWaveComponent.hpp"
#include "framework/animations/TweenHelper.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "framework/components/SpecialPools.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/WeakRef.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Tindrel::Animations {

template <class TWave>
class WaveSpawnerComponent final : public Components::BaseTindrelComponent {
public:
    using Wave = SimpleWaveComponent<TWave>;
    using WavePool = Components::SpecialComponentPool<Wave>;
    using ColorType = typename TWave::ColorType;

    WaveSpawnerComponent() = default;
    WaveSpawnerComponent(std::string sprite, std::shared_ptr<Platform::Engine::AudioClip> sound)
            : waveSprite(std::move(sprite)), waveSound(std::move(sound)) {}

    // The tween of one wave of `color` over `duration`.
    Platform::Tween::Sequence AnimationWave(ColorType color, float duration) {
        if (_tweens == nullptr) {
            return {};
        }
        Wave* wave = _pool != nullptr ? _pool->Spawn() : nullptr;
        if (wave == nullptr) {
            return TweenHelper::SpecialSequence(*_tweens).SetLink(this);
        }
        wave->Init(waveSprite, 1, color);
        const std::uint64_t use = wave->Use();
        Platform::Engine::WeakRef<Wave> weakWave = wave;
        WavePool* pool = _pool;
        Tindrel::Sound::BaseSoundManager* sound = _sound;
        std::shared_ptr<Platform::Engine::AudioClip> clip = waveSound;
        const float size = Transform().Size().x;
        // Bound to this spawner (whose pool the completion uses); the wave may go before it.
        Platform::Tween::Sequence sequence = _tweens->CreateSequence().SetLink(this);
        sequence.AppendCallback([sound, clip] { TWave::PlaySound(sound, clip); });
        sequence.Append(wave->AnimationWave(0, size, duration));
        sequence.OnComplete([pool, weakWave, use] {
            // Not if the wave went back already (and maybe out again for another use).
            Wave* w = weakWave.Get();
            if (w != nullptr && w->IsSpawned() && w->Use() == use) {
                pool->Despawn(w);
            }
        });
        return sequence;
    }

    WavePool* Pool() const { return _pool; }

    std::string waveSprite;
    std::shared_ptr<Platform::Engine::AudioClip> waveSound;

protected:
    void Construct(Platform::DI::Injector& in) override {
        _tweens = in.Get<Platform::Tween::TweenManager>();
        _pool = in.Get<WavePool>();
        _sound = in.TryGet<Tindrel::Sound::BaseSoundManager>();
    }
    void OnEnable() override {
        if (_pool != nullptr) {
            _pool->DespawnAll();
        }
    }

private:
    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    WavePool* _pool = nullptr;                         // the wave context's
    Tindrel::Sound::BaseSoundManager* _sound = nullptr;
};

}  // namespace Tindrel::Animations
