#pragma once
// The installer of one word's context: binds the word's pool of letter cells, made from the
// cell template, seven in advance, objects named "Letter", under the word's object.
#include <cstddef>
#include <utility>

#include "platform/di/Installer.hpp"
#include "platform/di/NewObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

class WordFieldInstaller final : public ::Platform::DI::Installer {
public:
    static constexpr std::size_t InitLetters = 7;

    // `letterTemplate` fills a new cell object (see BuildLetterFieldTemplate).
    explicit WordFieldInstaller(::Platform::DI::ObjectTemplate letterTemplate, std::size_t initLetters = InitLetters)
            : _letterTemplate(std::move(letterTemplate)), _initLetters(initLetters) {}

    void InstallBindings(::Platform::DI::Container& container) override;

private:
    ::Platform::DI::ObjectTemplate _letterTemplate;
    std::size_t _initLetters;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
