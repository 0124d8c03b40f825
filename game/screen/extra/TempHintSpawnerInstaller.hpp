#pragma once
// The hint tokens' installer: binds the pool of HintExtraBadgeComponent tokens made from the
// scene's template, one in advance, each object named "Hint", under `parent` (the layer the
// tokens fly in; by default the context's object). Put it on the object of the context that
// holds the TempHintSpawnerExtraBadgeComponent and hand it to that context.
#include "game/screen/extra/HintExtraBadgeComponent.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <cstddef>
#include <utility>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class TempHintSpawnerInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitialSize = 1;

    // `tokenTemplate` fills a new token object (its picture, canvas group and the
    // HintExtraBadgeComponent); `parent` outlives the pool (null: the context's object).
    explicit TempHintSpawnerInstaller(::Platform::DI::ObjectTemplate tokenTemplate,
                                      ::Platform::Engine::GameObject* parent = nullptr)
            : _tokenTemplate(std::move(tokenTemplate)), _parent(parent) {}

    void InstallBindings(::Platform::DI::Container& container) override {
        container.BindComponentPool<HintExtraBadgeComponent>(
                {.initialSize = InitialSize, .object = {.build = _tokenTemplate, .parent = _parent, .name = "Hint"}});
    }

private:
    ::Platform::DI::ObjectTemplate _tokenTemplate;
    ::Platform::Engine::GameObject* _parent;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
