/*
 * Binds the pool a word draws its letter cells from: each spawn takes a LetterData pointer, the
 * one LetterFieldComponent::OnSpawned receives, and the template fills the new cell objects.
 */
#include "game/screen/field/WordFieldInstaller.hpp"

#include "game/level/data/LetterData.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "platform/di/ComponentPool.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

void WordFieldInstaller::InstallBindings(::Platform::DI::Container& container) {
    container.BindComponentPool<LetterFieldComponent, Data::LetterData*>(
            {.initialSize = _initLetters, .object = {.build = _letterTemplate, .parent = nullptr, .name = "Letter"}});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
