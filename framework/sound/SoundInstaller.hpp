#pragma once
// The installer of the game scene's context that binds the sound manager's pool of audio
// sources: three made in advance, each a new audio component on a new object named "Sound"
// under the installer's own object; the pool grows when more sounds overlap.
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <cstddef>

namespace Tindrel::Sound {

class SoundInstaller final : public Platform::Engine::Component, public Platform::DI::Installer {
public:
    static constexpr std::size_t InitialSize = 3;

    void InstallBindings(Platform::DI::Container& container) override;
};

}  // namespace Tindrel::Sound
