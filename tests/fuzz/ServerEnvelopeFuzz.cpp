// The game server's answer envelope, as any server (or anything pretending to be one) may send
// it: any body gives one of the outcomes without a crash, a success always carries its
// response, and a body that is not JSON is always a failure.
#include <cstdlib>

#include "FuzzSupport.hpp"
#include "game/online/network/server/ServerResponse.hpp"
#include "platform/json/Json.hpp"

using Lantrove::Environment::Network::Server::ParseServerResponse;
using Lantrove::Environment::Network::Server::ServerResponse;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = Fuzz::Text(data, size);
    const ServerResponse answer = ParseServerResponse(body);
    switch (answer.kind) {
        case ServerResponse::Kind::Success:
            if (answer.response.IsMissing()) {
                std::abort();
            }
            (void)answer.response.ToString();
            break;
        case ServerResponse::Kind::Error:
        case ServerResponse::Kind::Fail:
            break;
        default:
            std::abort();
    }
    if (Platform::Json::Parse(body).IsMissing() && answer.kind != ServerResponse::Kind::Fail) {
        std::abort();
    }
    return 0;
}
