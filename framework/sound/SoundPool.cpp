/*
 * Hands out audio sources from the container's pool, set up for one short sound, and stops them on
 * their way back.
 */
#include "framework/sound/SoundPool.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/AudioClip.hpp"

namespace Tindrel::Sound {

SoundPool::SoundPool(Platform::DI::Injector& in) : _sources(in.Get<SourcePool>()) {}

Platform::Engine::AudioSource* SoundPool::Spawn(std::shared_ptr<Platform::Engine::AudioClip> clip) {
    if (_sources == nullptr) {
        return nullptr;
    }
    Platform::Engine::AudioSource* source = _sources->Spawn();
    if (source != nullptr) {
        // A reused source may still carry the loop flag and volume of its last use, so both are
        // reset along with the clip.
        source->SetClip(std::move(clip));
        source->SetLoop(false);
        source->SetVolume(1);
    }
    return source;
}

void SoundPool::Despawn(Platform::Engine::AudioSource* source) {
    if (_sources != nullptr && source != nullptr) {
        source->Stop();
        _sources->Despawn(source);
    }
}

}  // namespace Tindrel::Sound
