#pragma once
// The game server's answer envelope: {"response": value} on success, {"error": {"code": n}}
// on failure. ParseServerResponse is a plain function over the body's text (it takes hostile
// input: any bytes, any size up to the web client's limit) and decides which of the four
// outcomes the request gets.
#include "platform/json/Json.hpp"

#include <string_view>

namespace Lantrove::Environment::Network::Server {

struct ServerResponse {
    enum class Kind {
        Fail,     // no JSON node: an empty or unparsable body
        Error,    // "error" with a "code" (wins over a "response" beside it), or neither member
        Success,  // "response"
    };
    Kind kind = Kind::Fail;
    // The error code (0 when the body had neither member); saturated to the int range.
    int code = 0;
    // The "response" member, for Success.
    ::Platform::Json::Node response;
};

ServerResponse ParseServerResponse(std::string_view body);

}  // namespace Lantrove::Environment::Network::Server
