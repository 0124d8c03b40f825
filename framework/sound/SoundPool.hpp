#pragma once
// The pool of audio sources the sound manager plays on: a container pool of plain audio
// components, each on an object of its own (bound by SoundInstaller). Spawning puts a clip on
// the source and switches its object on; despawning switches it off, which stops the sound.
#include "platform/di/ComponentPool.hpp"
#include "platform/engine/AudioSource.hpp"

#include <cstddef>
#include <memory>

namespace Platform::Engine {
class AudioClip;
}

namespace Tindrel::Sound {

class SoundPool {
public:
    using SourcePool = Platform::DI::ComponentPool<Platform::Engine::AudioSource>;

    // `sources` (not owned) is the container's pool and must outlive this one.
    explicit SoundPool(SourcePool& sources) : _sources(&sources) {}
    explicit SoundPool(Platform::DI::Injector& in);

    // A waiting source (or a new one) with `clip` on it, at full volume, not looping; null
    // only when no source could be made.
    Platform::Engine::AudioSource* Spawn(std::shared_ptr<Platform::Engine::AudioClip> clip);
    void Despawn(Platform::Engine::AudioSource* source);

    std::size_t NumTotal() const { return _sources ? _sources->NumTotal() : 0; }
    std::size_t NumActive() const { return _sources ? _sources->NumActive() : 0; }
    std::size_t NumInactive() const { return _sources ? _sources->NumInactive() : 0; }

private:
    SourcePool* _sources = nullptr;
};

}  // namespace Tindrel::Sound
