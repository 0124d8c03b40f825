#pragma once
// The base of a pack card's elements: each shows one fact of its pack (title, letter count,
// icon, colour, lock state, buttons, progress, loop number). It is told its pack when the card
// is shown and after every merge of the player record (DataRestoreSignal).
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>

namespace Lantrove::Data {
struct PackInfo;
}
namespace Lantrove::Data::Player {
class PacksProgressSimplePlayerData;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class BaseElementPackComponent : public BaseGameComponent {
public:
    std::int32_t PackId() const { return _packId; }

protected:
    virtual void UpdateElementPackData(std::int32_t packId) = 0;
    virtual void ConstructElement(::Platform::DI::Injector& /*in*/) {}

    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;

    // The configured pack, or nullptr for an id outside the list.
    const Data::PackInfo* Pack(std::int32_t packId) const;
    // The player's pack progress, or nullptr without a player record.
    Data::Player::PacksProgressSimplePlayerData* Progress() const;

private:
    void Refresh();

    std::int32_t _packId = -1;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
