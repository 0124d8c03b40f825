/*
 * Supplies the preview with its word data and a pool whose spawn argument is a LetterData pointer,
 * so that a letter taken out can be tied to one entry of that word.
 */
#include "game/screen/preview/PreviewWordInstaller.hpp"

#include "game/level/data/WordData.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "platform/di/ComponentPool.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

void PreviewWordInstaller::InstallBindings(::Platform::DI::Container& container) {
    container.Bind<Data::PreviewWordData>();
    container.BindComponentPool<LetterPreviewWordComponent, Data::LetterData*>(
            {.initialSize = _initLetters, .object = {.build = _letterTemplate, .parent = nullptr, .name = "Letter"}});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
