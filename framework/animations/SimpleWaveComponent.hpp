#pragma once
// One pooled element of the expanding "wave" effect: a picture coloured from the palette that
// grows from nothing while it fades.
//
// The palette belongs to the game, so the wave family is written against a small description
// of it, TWave:
//
//   struct GameWave {
//       using ColorType = ...;      // the palette colour type
//       using ColorSetter = ...;    // the palette colour setter component on the wave's object
//       static void SetColor(ColorSetter&, ColorType, float alpha);                   // type and opacity
//       static Platform::Tween::Tween AnimationAlpha(ColorSetter&, float alpha, float duration);
//       static void PlaySound(Tindrel::Sound::BaseSoundManager* sound,               // may be null
//                             const std::shared_ptr<Platform::Engine::AudioClip>& clip);
//   };
//
// The wave's own tweens are owned by it (SetOwner), so returning it to its pool stops whatever
// still writes to it before it is reused (TweenManager::Forget), and they die with it.
#include "framework/components/BaseTindrelComponent.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Tindrel::Animations {

template <class TWave>
class SimpleWaveComponent final : public Components::BaseTindrelComponent {
public:
    using ColorType = typename TWave::ColorType;
    using ColorSetter = typename TWave::ColorSetter;

    // Sets the picture, the palette colour type and the opacity; returns itself.
    SimpleWaveComponent* Init(const std::string& sprite, float alpha, ColorType color) {
        if (_picture != nullptr) {
            _picture->SetSprite(sprite);
        }
        if (_image != nullptr) {
            TWave::SetColor(*_image, color, alpha);
        }
        return this;
    }

    // Together over `duration`: the opacity to `endAlpha` and the size to (size, size).
    Platform::Tween::Sequence AnimationWave(float endAlpha, float size, float duration) {
        if (_tweens == nullptr) {
            return {};
        }
        Platform::Tween::Sequence sequence = _tweens->CreateSequence().SetLink(this);
        if (_image != nullptr) {
            sequence.Append(TWave::AnimationAlpha(*_image, endAlpha, duration).SetOwner(this));
        }
        sequence.Join(Platform::Tween::TweenSize(*_tweens, Transform(), {size, size}, duration).SetOwner(this));
        return sequence;
    }

    // Grows by one each time the wave leaves its pool: a callback of an earlier use can tell
    // that the wave has been reused since.
    std::uint64_t Use() const { return _use; }
    bool IsSpawned() const { return _spawned; }

    // Pool notifications.
    void OnSpawned() {
        ++_use;
        _spawned = true;
        Transform().SetSizeDelta({0, 0});
    }
    void OnDespawned() {
        _spawned = false;
        if (_tweens != nullptr) {
            _tweens->Forget(this);
        }
    }

protected:
    void Construct(Platform::DI::Injector& in) override {
        _tweens = in.Get<Platform::Tween::TweenManager>();
        _image = Components::InjectFromSibling<ColorSetter>(in);
        _picture = Components::InjectFromSibling<Platform::Engine::Image>(in);
        if (_image == nullptr || _picture == nullptr) {
            LOG_ERROR("wave '{}' lacks its image or palette colour setter", Object().Name());
        }
    }

private:
    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    ColorSetter* _image = nullptr;
    Platform::Engine::Image* _picture = nullptr;
    std::uint64_t _use = 0;
    bool _spawned = false;
};

}  // namespace Tindrel::Animations
