/*
 * Binds the pool that makes the field's words from the word template. Each word also gets a
 * sub-container, filled by a WordFieldInstaller that carries the letter template.
 */
#include "game/screen/field/WordsListInstaller.hpp"

#include "game/level/data/WordData.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordFieldInstaller.hpp"
#include "platform/di/ComponentPool.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

void WordsListInstaller::InstallBindings(::Platform::DI::Container& container) {
    ::Platform::DI::ObjectTemplate letterTemplate = _letterTemplate;
    container.BindComponentPool<Word::WordFieldComponent, Data::WordData*>(
            {.initialSize = _initWords,
             .object = {.build = _wordTemplate, .parent = nullptr, .name = "Word"},
             .subContainer = [letterTemplate](::Platform::DI::Container& word) {
                 // The lambda holds its own copy of the letter template instead of `this`, so it
                 // doesn't reach back into the installer when a word's container is filled.
                 Word::WordFieldInstaller(letterTemplate).InstallBindings(word);
             }});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
