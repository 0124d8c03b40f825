#pragma once
// The preview word's installer: binds the preview's word data and its pool of letters, made
// from the letter template, seven in advance, objects named "Letter", under the preview's
// object. Put it on the preview's object with an ObjectContext and hand it to that context.
#include <cstddef>
#include <utility>

#include "platform/di/Installer.hpp"
#include "platform/di/NewObject.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

class PreviewWordInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitLetters = 7;

    explicit PreviewWordInstaller(::Platform::DI::ObjectTemplate letterTemplate, std::size_t initLetters = InitLetters)
            : _letterTemplate(std::move(letterTemplate)), _initLetters(initLetters) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initLetters;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
