#pragma once
// The game's palette as the framework's wave effects see it: a wave wears a palette colour type
// through the image colour setter on its object, fades through that setter, and plays its
// sound through the sound manager. Use it as the TWave of WaveSpawnerComponent and friends:
//
//   using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Lantrove::Theme::PaletteWave>;
#include "framework/sound/BaseSoundManager.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <memory>

namespace Platform::Engine {
class AudioClip;
}

namespace Lantrove::Theme {

struct PaletteWave {
    using ColorType = ColorPaletteType;
    using ColorSetter = ImageSetColorFromPaletteComponent;

    static void SetColor(ColorSetter& setter, ColorType type, float alpha) {
        setter.SetColorType(type);
        setter.SetAlpha(alpha);
    }
    static ::Platform::Tween::Tween AnimationAlpha(ColorSetter& setter, float alpha, float duration) {
        return setter.AnimationAlpha(alpha, duration);
    }
    static void PlaySound(Tindrel::Sound::BaseSoundManager* sound,
                          const std::shared_ptr<::Platform::Engine::AudioClip>& clip) {
        if (sound != nullptr && clip != nullptr) {
            sound->Play(clip);
        }
    }
};

}  // namespace Lantrove::Theme
