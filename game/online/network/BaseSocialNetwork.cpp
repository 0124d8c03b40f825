#include "game/online/network/BaseSocialNetwork.hpp"

namespace Lantrove::Environment::Network::SocialNetwork {

void BaseSocialNetwork::RunAfterInit(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (IsInitialized()) {
        action();
    } else {
        _onInit.push_back(std::move(action));
    }
}

void BaseSocialNetwork::RunOnInit() {
    auto waiting = std::move(_onInit);
    _onInit.clear();
    for (auto& action : waiting) {
        action();
    }
}

}  // namespace Lantrove::Environment::Network::SocialNetwork
