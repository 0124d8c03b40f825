#pragma once
// The gift letters' installer: binds the word of the gift's letters and the pool of letter tiles
// (100 made in advance from the scene's template, each named "Letter", under `parent`). Put it
// on the object of the context that holds the LettersSpawnerGettingGiftComponent.
#include "platform/di/ComponentPool.hpp"
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <utility>

namespace Lantrove::GameSystem::Dialogs::Gift {

class LettersSpawnerGettingGiftInstaller final : public ::Platform::Engine::Component,
                                                 public ::Platform::DI::Installer {
public:
    LettersSpawnerGettingGiftInstaller(::Platform::DI::ObjectTemplate letterTemplate,
                                       ::Platform::Engine::GameObject* parent)
            : _letterTemplate(std::move(letterTemplate)), _parent(parent) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    ::Platform::Engine::GameObject* _parent;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
