// The development server's request handling, without sockets: each input is a session of
// requests, one a line ("METHOD TARGET" and, after a tab, a form body), read as the listening
// server's library reads them (the path URL-decoded, the query and the body parsed into
// parameters) and answered by GameServer::Handle on a fresh in-memory store. "{code}" in a line
// stands for the special code the last profile creation answered, so a session reaches the
// profile's data, links and scores. Every answer must be the envelope (a picture aside), with
// a known error code and an HTTP status that agrees with it; a created profile's code must be
// 32 hexadecimal digits.
#include <httplib.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.hpp"
#include "platform/json/Json.hpp"
#include "tools/server/GameServer.hpp"

namespace {

using Lantrove::DevServer::GameServer;
using Lantrove::DevServer::GameServerOptions;
using ::Platform::Json::Node;

constexpr std::size_t MaxRequests = 32;

bool IsCode(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The envelope's rules for one answer.
void CheckAnswer(const httplib::Response& res, bool creation, std::string& code) {
    if (res.get_header_value("Content-Type") == "image/png") {
        Check(res.status == -1 || res.status == 200);
        return;
    }
    const Node body = ::Platform::Json::Parse(res.body, "answer");
    Check(body.IsObject());
    const bool success = !body["response"].IsMissing();
    const bool failure = !body["error"].IsMissing();
    Check(success != failure);
    if (success) {
        Check(res.status == -1 || res.status == 200);  // unset: the library answers 200
        if (creation && body["response"].IsString()) {
            code = body["response"].AsString();
            Check(IsCode(code));
        }
        return;
    }
    Check(body["error"]["code"].IsInteger());
    switch (body["error"]["code"].AsInt(0)) {
        case Lantrove::DevServer::BadParameters:
            Check(res.status == 400);
            break;
        case Lantrove::DevServer::UnknownProfile:
            Check(res.status == 403);
            break;
        case Lantrove::DevServer::TooLarge:
            Check(res.status == 413);
            break;
        case Lantrove::DevServer::AlreadyLinked:
            Check(res.status == 409);
            break;
        case Lantrove::DevServer::UnknownAction:
        case Lantrove::DevServer::NotLinked:
            Check(res.status == 404);
            break;
        case Lantrove::DevServer::ServerFault:
            Check(res.status == 500);
            break;
        default:
            std::abort();
    }
}

std::string Substitute(std::string_view line, const std::string& code) {
    std::string text(line);
    for (std::size_t at = text.find("{code}"); at != std::string::npos; at = text.find("{code}", at)) {
        text.replace(at, 6, code);
        at += code.size();
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameServerOptions options;
    options.content = LANTROVE_FUZZ_SERVER_CONTENT;
    GameServer server(options);
    std::string code;
    std::string_view rest = Fuzz::Text(data, size);
    for (std::size_t n = 0; n < MaxRequests && !rest.empty(); ++n) {
        const std::size_t end = rest.find('\n');
        const std::string line = Substitute(rest.substr(0, end), code);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        httplib::Request req;
        const std::size_t space = line.find(' ');
        req.method = line.substr(0, space);
        std::string target = space == std::string::npos ? std::string() : line.substr(space + 1);
        const std::size_t tab = target.find('\t');
        if (tab != std::string::npos) {
            req.body = target.substr(tab + 1);
            target.resize(tab);
        }
        if (req.body.size() > options.maxBodyBytes) {
            continue;  // the library refuses it before any handler
        }
        const std::size_t query = target.find('?');
        req.path = httplib::detail::decode_url(target.substr(0, query), false);
        if (query != std::string::npos) {
            httplib::detail::parse_query_text(target.substr(query + 1), req.params);
        }
        if (!req.body.empty()) {
            httplib::detail::parse_query_text(req.body, req.params);
        }
        httplib::Response res;
        server.Handle(req, res);
        CheckAnswer(res, req.path.ends_with("/create"), code);
    }
    return 0;
}
