/*
 * Fills the game screen's container with its signals, two components looked up among the children
 * of this object, and a factory that builds the level state from the player storage, which it
 * requires, and the remote configuration, which it can do without.
 */
#include "game/level/GameInstaller.hpp"

#include "framework/environment/Signals.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/RemoteEconomyConfig.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game {

// Both are defined here because the header only forward-declares IEconomyConfig, and destroying
// the unique_ptr that holds it needs the complete type.
GameInstaller::GameInstaller() = default;
GameInstaller::~GameInstaller() = default;

void GameInstaller::InstallBindings(::Platform::DI::Container& container) {
    Tindrel::GameSystem::DeclareGameScreenSignals(container);
    // The dial speaks through the preview word above it and the flights over the whole screen,
    // which sit elsewhere in the screen's tree.
    container.Bind<Components::DialPanel::Preview::PreviewWordComponent>().FromComponentInChildrenOf(Object());
    container.Bind<Components::DialPanel::TempLettersSpawner::TempLettersSpawnerDialPanelComponent>()
            .FromComponentInChildrenOf(Object());
    container.Bind<Data::CurrentGameData>().FromMethod(
            [this](::Platform::DI::Injector& in) -> std::unique_ptr<Data::CurrentGameData> {
                auto* storage = in.Get<Lantrove::Data::Player::Storage>();
                if (storage == nullptr) {
                    LOG_ERROR("game screen: no player storage is bound; the screen cannot show a level");
                    return nullptr;
                }
                // CurrentGameData keeps only a raw pointer to the economy adapter, so the
                // installer owns it and must outlive the level state. With no RemoteConfig bound,
                // _economy stays null and the level state falls back on built-in defaults.
                if (auto* remote = in.TryGet<Lantrove::Environment::RemoteConfig>()) {
                    _economy = std::make_unique<Lantrove::Data::Player::RemoteEconomyConfig>(*remote);
                }
                return std::make_unique<Data::CurrentGameData>(*storage, _economy.get());
            });
}

}  // namespace Lantrove::GameSystem::Screens::Game
