/*
 * Binds a pool of audio source components and, on top of it, the SoundPool that hands those
 * sources out, both as single instances.
 */
#include "framework/sound/SoundInstaller.hpp"

#include "framework/sound/SoundPool.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::Sound {

void SoundInstaller::InstallBindings(Platform::DI::Container& container) {
    Platform::DI::ComponentPoolSettings settings;
    settings.initialSize = InitialSize;
    settings.object.build = [](Platform::Engine::GameObject& object) {
        object.AddComponent<Platform::Engine::AudioSource>();
    };
    settings.object.parent = &Object();
    settings.object.name = "Sound";
    container.BindComponentPool<Platform::Engine::AudioSource>(std::move(settings)).AsSingle();
    // SoundPool's injector constructor asks for the component pool bound above, so the two
    // bindings belong together.
    container.Bind<SoundPool>().AsSingle();
}

}  // namespace Tindrel::Sound
