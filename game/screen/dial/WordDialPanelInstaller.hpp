#pragma once
// The dial context's installer: binds the dial's layout and connector line (found below the
// installer's object), its tutorial pointer when there is one, and the pool of tiles, made from
// the tile template, `initLetters` of them in advance, each object named "Letter", under the
// layout's object. Put it on the dial's object and hand it to that object's context.
#include "platform/di/Installer.hpp"
#include "platform/di/NewObject.hpp"
#include "platform/engine/Component.hpp"

#include <cstddef>

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

class WordDialPanelInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    static constexpr std::size_t DefaultInitLetters = 7;

    explicit WordDialPanelInstaller(::Platform::DI::ObjectTemplate letterTemplate,
                                    std::size_t initLetters = DefaultInitLetters)
            : _letterTemplate(std::move(letterTemplate)), _initLetters(initLetters) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initLetters;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
