#pragma once
// The letter-flight spawner's installer: binds the pool of flight containers (two in advance,
// objects named "TempLetters", under the spawner's object), each with a context of its own
// (TempLettersContainerInstaller). Put it on the spawner's object with an ObjectContext. The
// spawner's object should cover the screen above everything the letters fly over.
#include <cstddef>
#include <utility>

#include "platform/di/Installer.hpp"
#include "platform/di/NewObject.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

// One container's context: its own word data and pool of letter copies (seven in advance,
// objects named "Letter", under the container).
class TempLettersContainerInstaller final : public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitLetters = 7;

    explicit TempLettersContainerInstaller(::Platform::DI::ObjectTemplate letterTemplate,
                                           std::size_t initLetters = InitLetters)
            : _letterTemplate(std::move(letterTemplate)), _initLetters(initLetters) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initLetters;
};

class TempLettersSpawnerInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitContainers = 2;

    explicit TempLettersSpawnerInstaller(::Platform::DI::ObjectTemplate letterTemplate,
                                         std::size_t initContainers = InitContainers)
            : _letterTemplate(std::move(letterTemplate)), _initContainers(initContainers) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initContainers;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
