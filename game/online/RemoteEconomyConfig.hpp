#pragma once
// The remote configuration's economy tunables as the player record and the level state read
// them, each at the moment of use.
#include "game/data/PlayerServices.hpp"
#include "game/online/RemoteConfig.hpp"

namespace Lantrove::Data::Player {

class RemoteEconomyConfig final : public IEconomyConfig {
public:
    // `remote` outlives the adapter.
    explicit RemoteEconomyConfig(const Lantrove::Environment::RemoteConfig& remote) : _remote(&remote) {}

    std::int32_t MaxValueExtra() const override { return _remote->MaxValueExtra(); }
    std::int32_t CountLevels4Gift() const override { return _remote->CountLevels4Gift(); }
    std::int32_t StartGiftFromPackId() const override { return _remote->StartGiftFromPackId(); }
    std::string ABGroupName() const override { return _remote->ABGroupName(); }

private:
    const Lantrove::Environment::RemoteConfig* _remote;
};

}  // namespace Lantrove::Data::Player
