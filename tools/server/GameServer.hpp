#pragma once
// The development game server: the game server's API (profiles identified by a special code,
// social-account links, the short player data, scores per locale) and the cross-promotion
// service (an icon object per locale and the pictures it names), over HTTP on cpp-httplib with
// an SQLite store, for running and testing the game's online client on one machine.
//
// Addresses: "<base>/api/v1/<platform>/<game>/<action>" and
// "<base>/v1/ads/w/<platform>/<game>/icon/<locale>"; pictures at "<base>/v1/ads/pictures/<file>".
// Every answer is the JSON envelope {"response": value} or {"error": {"code": n}}, also for
// unknown addresses, bodies over the limit and malformed parameters.
//
// The special code is a profile's only credential and a social token an account's only proof,
// so neither is ever logged: the log names method, path (never the query) and status.
#include "tools/server/ServerDatabase.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Lantrove::DevServer {

// The error codes of the envelope.
enum ErrorCode : int {
    BadParameters = 1,   // a parameter is missing, repeated or malformed
    UnknownProfile = 2,  // no profile has the special code
    TooLarge = 3,        // the body or the address is over the limit
    AlreadyLinked = 4,   // the social account is linked to a profile already
    UnknownAction = 5,   // no such address or method
    NotLinked = 7,       // no profile is linked to the social account
    ServerFault = 8,     // the server failed (its store)
};

struct GameServerOptions {
    std::string host = "127.0.0.1";
    int port = 8490;                 // 0: any free port
    std::filesystem::path database;  // empty: in memory
    std::filesystem::path content;   // icon/<locale>.json and pictures/<file>.png
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxDataBytes = 16 * 1024;
    int threads = 16;
};

class GameServer {
public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds the listening socket; the port bound, or -1.
    int Bind();
    // Serves until Stop() (from any thread).
    void Listen();
    // Ends a running Listen(); false, doing nothing, when the server is not serving (yet): a
    // stop asked for between Bind() and Listen() must be asked for again.
    bool Stop();

    // "http://host:port" as the icons' "{server}" is replaced by (after Bind()).
    std::string BaseAddress() const;

    // Answers one request as the listening server does once the library has read it (its
    // method, decoded path and parameters, from the query and a form body): the socket-free
    // entry, also for fuzzing. Every answer but a picture is the envelope.
    void Handle(const httplib::Request& req, httplib::Response& res);

private:
    // A route's captures: the whole path, then each "*" segment of its pattern.
    using Captures = std::vector<std::string>;
    using Handler = std::function<void(const httplib::Request&, const Captures&, httplib::Response&)>;
    struct RouteEntry {
        std::string method;
        std::vector<std::string> segments;  // the pattern split at "/" ("*": any one segment)
        Handler handler;
    };

    void LoadContent();
    void Routes();
    // Adds a route; `pattern` is a path whose "*" segments match any one non-empty segment.
    void Route(std::string method, const std::string& pattern, Handler handler);

    GameServerOptions _options;
    ServerDatabase _database;
    std::unique_ptr<httplib::Server> _http;
    std::vector<RouteEntry> _routes;  // tried in order; the first match answers
    int _port = -1;
    int _socket = -1;  // the listening socket (owned by the library)
    // Icon texts per locale ("default" for the others), pictures by file name.
    std::map<std::string, std::string> _icons;
    std::map<std::string, std::string> _pictures;
};

}  // namespace Lantrove::DevServer
