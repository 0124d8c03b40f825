#pragma once
// The list of pack cards: at its first initialisation it makes one card per configured pack,
// from the last pack down to pack 0, with the factory of the pack's kind ("factory-simple-pack-
// item", or "factory-infinity-pack-item" for a pack that never ends). Each time the list is
// shown and after every merge of the player record it lays the cards out again and scrolls to
// the player's current pack; the cards themselves are kept for the life of the screen.
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::DI {
template <class T, class... Args>
class ComponentFactory;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemPackComponent;
class ItemsPackListLayout;

class ItemsPackListComponent final : public BaseGameComponent {
public:
    using CardFactory = ::Platform::DI::ComponentFactory<ItemPackComponent, std::int32_t>;
    static inline const std::string SimpleFactoryId = "factory-simple-pack-item";
    static inline const std::string InfinityFactoryId = "factory-infinity-pack-item";

    void UpdateElements();
    // The cards in pack order (index = pack id).
    const std::vector<ItemPackComponent*>& Cards() const { return _cards; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override { UpdateElements(); }

private:
    CardFactory* _simple = nullptr;
    CardFactory* _infinity = nullptr;
    ItemsPackListLayout* _layout = nullptr;  // on the own object
    std::vector<ItemPackComponent*> _cards;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
