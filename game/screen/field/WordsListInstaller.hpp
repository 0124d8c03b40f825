#pragma once
// The field's installer: binds the pool of word components, made from the word template, 30 in
// advance, objects named "Word", under the field's object; every word gets a context of its own
// holding its pool of letter cells (WordFieldInstaller). Put it on the field's object with an
// ObjectContext and hand it to that context.
#include <cstddef>
#include <utility>

#include "platform/di/Installer.hpp"
#include "platform/di/NewObject.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

class WordsListInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitWords = 30;

    WordsListInstaller(::Platform::DI::ObjectTemplate wordTemplate, ::Platform::DI::ObjectTemplate letterTemplate,
                       std::size_t initWords = InitWords)
            : _wordTemplate(std::move(wordTemplate)),
              _letterTemplate(std::move(letterTemplate)),
              _initWords(initWords) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _wordTemplate;
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initWords;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
