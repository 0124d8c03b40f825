#pragma once
// The word field: one word component per target word of the open level, from its pool, laid
// out by the WordsListLayout on the same object. Each time the game screen is shown it returns
// every word and takes one per WordData of the level, in order, in the colours of their stored
// state (a restored level shows its found words and revealed letters at once).
#include <vector>

#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {
class CurrentGameData;
class WordData;
}  // namespace Lantrove::GameSystem::Screens::Game::Data
namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {
class WordFieldComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List {

class WordsListLayout;

class WordsListComponent final : public BaseGameComponent {
public:
    using WordFieldComponent = Word::WordFieldComponent;
    using WordPool = Tindrel::Components::SpecialComponentPool<WordFieldComponent, Data::WordData*>;

    // The component showing that word, or null.
    WordFieldComponent* FindWord(const Data::WordData* wordData) const;
    // The word components in level order.
    const std::vector<WordFieldComponent*>& Words() const;
    WordsListLayout* Layout() const { return _layout; }

    // Returns every word, takes one per word of the open level and rebuilds the layout (also
    // what becoming active does).
    void Refresh();

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    WordPool* _pool = nullptr;
    WordsListLayout* _layout = nullptr;
    Data::CurrentGameData* _currentGameData = nullptr;  // the game screen's; outlives the field
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::List
