#pragma once
// Where the game server client sends its requests: the game server's base (ending in
// "/api/v1") and the cross-promotion service's base (ending in "/v1/ads/w"). Settings of the
// environment (assets/config/Environment.json); the shipped ones name the development server
// on this machine (lantrove-server).
#include <string>

namespace Lantrove::Environment::Network::Server {

struct ServerSettings {
    std::string serverUrl = "http://127.0.0.1:8490/api/v1";
    std::string crossPromoUrl = "http://127.0.0.1:8490/v1/ads/w";
    // The name of the running platform, sent when a profile is created.
    std::string platformName = "Linux";
    // The pause before a request that failed in transport is sent again.
    double retrySeconds = 30;
};

}  // namespace Lantrove::Environment::Network::Server
