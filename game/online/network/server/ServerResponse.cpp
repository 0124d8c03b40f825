/*
 * Sorts an answer body into one outcome by tests in a fixed order, so the first that matches
 * decides; a parsed body that matches none still ends as an error, with code 0.
 */
#include "game/online/network/server/ServerResponse.hpp"

namespace Lantrove::Environment::Network::Server {

using ::Platform::Json::Node;

ServerResponse ParseServerResponse(std::string_view body) {
    ServerResponse result;
    const Node root = ::Platform::Json::Parse(body, "the game server's answer");
    if (root.IsMissing()) {
        return result;
    }
    const Node& error = root["error"];
    // The test is on the code, not on "error" itself: {"error": {}, "response": 5} goes on to
    // Success.
    if (!error["code"].IsMissing()) {
        result.kind = ServerResponse::Kind::Error;
        result.code = error["code"].AsInt(0);
        return result;
    }
    const Node& response = root["response"];
    if (!response.IsMissing()) {
        result.kind = ServerResponse::Kind::Success;
        result.response = response;
        return result;
    }
    result.kind = ServerResponse::Kind::Error;
    result.code = 0;
    return result;
}

}  // namespace Lantrove::Environment::Network::Server
