/*
 * Supplies, within one context, the word data and the tile pool that the letters spawner asks for
 * in its Construct.
 */
#include "game/dialogs/gift/LettersSpawnerGettingGiftInstaller.hpp"

#include "game/dialogs/gift/LettersSpawnerGettingGiftComponent.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"

namespace Lantrove::GameSystem::Dialogs::Gift {

void LettersSpawnerGettingGiftInstaller::InstallBindings(::Platform::DI::Container& container) {
    container.Bind<Screens::Game::Data::PreviewWordData>();
    // The letter and argument types must match the spawner's LetterPool alias, since the spawner
    // looks the pool up by that type.
    container.BindComponentPool<LettersSpawnerGettingGiftComponent::Letter, Screens::Game::Data::LetterData*>(
            {.initialSize = LettersSpawnerGettingGiftComponent::PoolSize,
             .object = {.build = _letterTemplate, .parent = _parent, .name = "Letter"}});
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
