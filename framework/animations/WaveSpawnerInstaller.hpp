#pragma once
// The wave context's installer: binds the pool of waves, made from the template wave element,
// `initWaves` of them in advance, each object named "Wave", under the context's object. Put it
// on the wave context's object and hand it to that context (ObjectContext::AddInstaller).
// TWave: see SimpleWaveComponent.
#include "framework/animations/SimpleWaveComponent.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <cstddef>
#include <utility>

namespace Tindrel::Animations {

template <class TWave>
class WaveSpawnerInstaller final : public Platform::Engine::Component, public Platform::DI::Installer {
public:
    // `waveTemplate` fills a new wave object (its image, palette colour setter and the
    // SimpleWaveComponent).
    WaveSpawnerInstaller(Platform::DI::ObjectTemplate waveTemplate, std::size_t initWaves)
            : _waveTemplate(std::move(waveTemplate)), _initWaves(initWaves) {}

    void InstallBindings(Platform::DI::Container& container) override {
        container.BindComponentPool<SimpleWaveComponent<TWave>>(
                {.initialSize = _initWaves, .object = {.build = _waveTemplate, .parent = nullptr, .name = "Wave"}});
    }

private:
    Platform::DI::ObjectTemplate _waveTemplate;
    std::size_t _initWaves;
};

}  // namespace Tindrel::Animations
