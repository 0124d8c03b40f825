/*
 * Sets up what the dial's components ask the injector for: the layout, the connector line, the
 * optional tutorial pointer and the pool that makes the letter tiles. Everything is looked up
 * below the object that carries the installer.
 */
#include "game/screen/dial/WordDialPanelInstaller.hpp"

#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelLayout.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

void WordDialPanelInstaller::InstallBindings(::Platform::DI::Container& container) {
    ::Platform::Engine::GameObject& root = Object();
    container.Bind<WordDialPanelLayout>().FromComponentInChildrenOf(root).AsSingle();
    container.Bind<ConnectorWordDialPanelComponent>().FromComponentInChildrenOf(root).AsSingle();
    // Bound only when one exists; the dial asks for it with TryGet and does without it otherwise.
    if (root.GetComponentInChildren<Common::TutorialComponent>(true) != nullptr) {
        container.Bind<Common::TutorialComponent>().FromComponentInChildrenOf(root).AsSingle();
    }
    // The layout is also needed here as an object, since new tiles become its children. When it is
    // missing, the error is logged and the dial's own object takes its place as parent.
    auto* layout = root.GetComponentInChildren<WordDialPanelLayout>(true);
    if (layout == nullptr) {
        LOG_ERROR("dial '{}': no tile layout below the installer; tiles go under the dial itself", root.Name());
    }
    // The char16_t is the argument of each spawn: the dial passes a level letter to the pool, and
    // the tile receives it in OnSpawned.
    container.BindComponentPool<LetterWordDialPanelComponent, char16_t>(
            {.initialSize = _initLetters,
             .object = {.build = _letterTemplate,
                        .parent = layout != nullptr ? &layout->Object() : &root,
                        .name = "Letter"}});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
