/*
 * Builds the two levels of pooling behind the letter flights. The outer installer binds a pool of
 * containers, and each container made by it gets a sub-container filled by the inner installer
 * with its own word data and letter pool. Because nothing there is shared between containers,
 * returning one flight's letters leaves another's untouched.
 */
#include "game/screen/preview/TempLettersSpawnerInstaller.hpp"

#include "game/level/data/WordData.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/screen/preview/TempLettersContainer.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner {

void TempLettersContainerInstaller::InstallBindings(::Platform::DI::Container& container) {
    container.Bind<Data::PreviewWordData>();
    container.BindComponentPool<Preview::LetterPreviewWordComponent, Data::LetterData*>(
            {.initialSize = _initLetters, .object = {.build = _letterTemplate, .parent = nullptr, .name = "Letter"}});
}

void TempLettersSpawnerInstaller::InstallBindings(::Platform::DI::Container& container) {
    ::Platform::DI::ObjectTemplate letterTemplate = _letterTemplate;
    // The argument types must match the spawner's ContainerPool, or its lookup asks for a
    // different pool type. They are also what OnSpawned receives.
    container
            .BindComponentPool<TempLettersContainer, std::u16string, std::vector<Preview::LetterPreviewWordComponent*>>(
                    {.initialSize = _initContainers,
                     .object = {.build =
                                        [](::Platform::Engine::GameObject& root) {
                                            root.Transform().Stretch();
                                            root.AddComponent<TempLettersContainer>();
                                        },
                                .parent = nullptr,
                                .name = "TempLetters"},
                     .subContainer = [letterTemplate](::Platform::DI::Container& own) {
                         // The template is captured by value, so the lambda does not depend on
                         // this installer when a container is made later. The letter count stays
                         // at its default of 7, so two containers start with 14 copies.
                         TempLettersContainerInstaller(letterTemplate).InstallBindings(own);
                     }});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::TempLettersSpawner
