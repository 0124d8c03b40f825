/*
 * Keeps the pooled word components in step with the open level. Refresh returns them all, spawns
 * one per word of the level data and marks the layouts for a rebuild. Construct has to run first;
 * what it can't find is logged there and passed over by the null checks later. Lookups read the
 * pool's own list of spawned items, so there is no second list to keep up to date.
 */
#include "game/screen/field/WordsListComponent.hpp"

#include "platform/core/Log.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordFieldLayout.hpp"
#include "game/screen/field/WordsListLayout.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

void WordsListComponent::Construct(::Platform::DI::Injector& in) {
    _pool = in.Get<WordPool>();
    _layout = Tindrel::Components::InjectFromSibling<WordsListLayout>(in);
    _currentGameData = in.Get<Data::CurrentGameData>();
    if (_pool == nullptr || _layout == nullptr || _currentGameData == nullptr) {
        LOG_ERROR("word field '{}' lacks its pool, its layout or the game data", Object().Name());
    }
}

void WordsListComponent::Reinitialise() { Refresh(); }

void WordsListComponent::Refresh() {
    if (_pool == nullptr) {
        return;
    }
    // Returned first, so a repeated refresh doesn't show a word twice. Without game data the field
    // simply ends up empty.
    _pool->DespawnAll();
    if (_currentGameData != nullptr) {
        for (const auto& word : _currentGameData->List().Words()) {
            _pool->Spawn(word.get());
        }
    }
    if (_layout != nullptr) {
        _layout->SetDirty();
    }
    // The words' rows got their rectangles only now.
    for (WordFieldComponent* word : _pool->SpawnedItems()) {
        if (word->Layout() != nullptr) {
            word->Layout()->SetDirty();
        }
    }
}

const std::vector<WordsListComponent::WordFieldComponent*>& WordsListComponent::Words() const {
    // Gives the returned reference something that outlives the call when there is no pool.
    static const std::vector<WordFieldComponent*> none;
    return _pool != nullptr ? _pool->SpawnedItems() : none;
}

WordsListComponent::WordFieldComponent* WordsListComponent::FindWord(const Data::WordData* wordData) const {
    // A linear search that stops at the first match; without a pool the list is empty and the
    // answer is null.
    for (WordFieldComponent* word : Words()) {
        if (word->EqualsData(wordData)) {
            return word;
        }
    }
    return nullptr;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
