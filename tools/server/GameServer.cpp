/*
 * Serves a small HTTP API for player profiles, saved data, scores, account links and promotion
 * content. The constructor loads icons and pictures into memory and then registers the routes;
 * Bind() has to come before Listen(), which serves until Stop(). The library passes each GET and
 * POST to Handle(), which picks the first route whose method and path segments fit and runs its
 * handler. A handler checks its captures and parameters, asks the database, and answers through
 * Succeed() or Fail() in a JSON envelope, pictures excepted.
 */
#include "tools/server/GameServer.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RandomHex.hpp"
#include "platform/json/Json.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Lantrove::DevServer {

using ::Platform::Json::Node;

namespace {

constexpr std::size_t MaxTokenLength = 512;
constexpr std::size_t MaxIds = 100;
constexpr std::size_t MaxIdLength = 128;
constexpr std::uintmax_t MaxPictureBytes = 4u * 1024u * 1024u;

// A success is {"response": value} and a failure {"error": {"code": n}}, so a client can tell them
// apart by the key alone.
std::string ResponseText(Node value) {
    Node envelope = Node::Object();
    envelope.Set("response", std::move(value));
    return envelope.ToString();
}

std::string ErrorText(int code) {
    Node error = Node::Object();
    error.Set("code", Node::Integer(code));
    Node envelope = Node::Object();
    envelope.Set("error", std::move(error));
    return envelope.ToString();
}

// Maps the API's own codes to HTTP statuses. Any code without a case, ServerFault among them,
// becomes 500, so a new code needs a line here to get another status.
int StatusOf(int code) {
    switch (code) {
        case BadParameters:
            return 400;
        case UnknownProfile:
            return 403;
        case TooLarge:
            return 413;
        case AlreadyLinked:
            return 409;
        case UnknownAction:
        case NotLinked:
            return 404;
        default:
            return 500;
    }
}

void Succeed(httplib::Response& res, Node value) {
    res.set_content(ResponseText(std::move(value)), "application/json");
}

// Besides the status it writes a body, and that body is what makes the error handler in Routes()
// leave the answer as it is.
void Fail(httplib::Response& res, int code) {
    res.status = StatusOf(code);
    res.set_content(ErrorText(code), "application/json");
}

// The length is tested before the characters, so an empty text passes only where minLength is 0.
bool AllOf(const std::string& s, std::size_t minLength, std::size_t maxLength, bool (*accept)(char)) {
    if (s.size() < minLength || s.size() > maxLength) {
        return false;
    }
    for (char c : s) {
        if (!accept(c)) {
            return false;
        }
    }
    return true;
}

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
// Leaves out the space, controls and every byte from 0x7f up. That holds whether char is signed or
// not: a high byte is either negative or above the upper bound.
bool IsVisible(char c) { return c > 0x20 && c < 0x7f; }
// Has neither a dot nor a slash, so text of these characters cannot form a path.
bool IsFileChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A path segment naming a platform, a game or a social network.
bool IsSegment(const std::string& s) { return AllOf(s, 1, 32, &IsLowerOrDigit); }
bool IsLocale(const std::string& s) { return AllOf(s, 2, 3, &IsLower); }
// Exactly the shape NewSpecialCode() produces; upper-case digits are refused.
bool IsSpecialCode(const std::string& s) { return AllOf(s, 32, 32, &IsHex); }
bool IsToken(const std::string& s) { return AllOf(s, 1, MaxTokenLength, &IsVisible); }

// A decimal integer of at most 18 digits with an optional minus sign; nothing else.
std::optional<std::int64_t> ParseInteger(const std::string& s) {
    // The minus sign is not counted: "-42" has 2 digits, and "-" has 0 and is refused. Any number
    // of 18 digits fits an int64, whose largest value has 19.
    const std::size_t digits = s.size() - (!s.empty() && s[0] == '-' ? 1 : 0);
    if (digits == 0 || digits > 18) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be compared as
    // well, or "12x" would pass as 12. It takes neither a leading plus sign nor spaces.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

// A parameter given exactly once; a missing or repeated one is malformed.
std::optional<std::string> Single(const httplib::Request& req, const char* key) {
    if (req.get_param_value_count(key) != 1) {
        return std::nullopt;
    }
    return req.get_param_value(key);
}

// 16 bytes of the system's cryptographic random source as 32 lower-case hexadecimal digits.
std::string NewSpecialCode() {
    auto code = ::Platform::Core::RandomHex(16);
    if (!code) {
        throw std::runtime_error("the system random source failed");
    }
    return *code;
}

// The game's place in the address: checked platform and game segments.
struct GamePath {
    std::string platform;
    std::string game;
};

// m[0] is the whole path, so the platform is m[1] and the game m[2]; the route's pattern must
// begin its wildcards with these two. The handlers go on to use only the game for their database
// calls.
std::optional<GamePath> GameOf(const std::vector<std::string>& m) {
    GamePath path{m[1], m[2]};
    if (!IsSegment(path.platform) || !IsSegment(path.game)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

// Members are initialised in the order of their declaration, so _options has to be declared before
// _database, which reads from it. The content is loaded before any request can arrive, and the
// handlers only read it afterwards, so the worker threads need no lock for it.
GameServer::GameServer(GameServerOptions options)
        : _options(std::move(options)), _database(_options.database), _http(std::make_unique<httplib::Server>()) {
    LoadContent();
    Routes();
}

// Defined here, where httplib.h is included, because a unique_ptr needs the complete
// httplib::Server to delete it.
GameServer::~GameServer() = default;

void GameServer::LoadContent() {
    if (_options.content.empty()) {
        return;
    }
    // With an error code the iterator of a missing folder is simply empty instead of throwing, so
    // a content folder may hold only icons or only pictures.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_options.content / "icon", ec)) {
        const auto& path = entry.path();
        const std::string locale = path.stem().string();
        if (path.extension() != ".json" || !(IsLocale(locale) || locale == "default")) {
            continue;
        }
        auto text = ::Platform::Core::ReadFile(path, ::Platform::Core::MaxSettingsFileBytes);
        // Parsed here only to refuse a bad file at start-up. The text itself is kept, because its
        // {server} marks are filled in for each request.
        if (!text || !::Platform::Json::Parse(*text, "cross-promotion icon").IsObject()) {
            LOG_WARN("server: the icon file '{}' is not a JSON object; left out", path.string());
            continue;
        }
        _icons[locale] = *text;
    }
    for (const auto& entry : std::filesystem::directory_iterator(_options.content / "pictures", ec)) {
        const auto& path = entry.path();
        const std::string stem = path.stem().string();
        if (path.extension() != ".png" || !AllOf(stem, 1, 64, &IsFileChar)) {
            continue;
        }
        if (auto bytes = ::Platform::Core::ReadFile(path, MaxPictureBytes)) {
            // The key is the file name with its extension, the same text a client puts at the end
            // of the picture's address.
            _pictures[path.filename().string()] = std::move(*bytes);
        }
    }
    LOG_INFO("server: {} icon(s) and {} picture(s) from '{}'", _icons.size(), _pictures.size(),
             _options.content.string());
}

void GameServer::Routes() {
    httplib::Server& http = *_http;
    // The library takes ownership of the returned pool. A thread count of zero or less becomes
    // one, since a pool without workers would never answer.
    http.new_task_queue = [threads = _options.threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads > 0 ? threads : 1));
    };
    // The library listens with a backlog of 5: a burst of clients (fifty players at once) would
    // overflow it and connections be dropped. The listening socket is kept to widen it after the
    // bind.
    http.set_socket_options([this](int socket) {
        // This callback replaces the library's own socket options, so the reuse of the address has
        // to be asked for here; without it a quick restart could fail to bind.
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _socket = socket;
    });
    http.set_payload_max_length(_options.maxBodyBytes);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.set_keep_alive_timeout(2);
    // The envelope for what no handler answered: unknown addresses, bodies over the limit, ...
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // A body means that a handler has already answered through Fail(), and its more exact code
        // must not be overwritten.
        if (!res.body.empty()) {
            return;
        }
        int code = ServerFault;
        if (res.status == 404 || res.status == 405) {
            code = UnknownAction;
        } else if (res.status == 413 || res.status == 414 || res.status == 431) {
            code = TooLarge;
        } else if (res.status == 400) {
            code = BadParameters;
        }
        res.set_content(ErrorText(code), "application/json");
    });
    http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        // An exception_ptr can only be looked into by throwing it again. Something that is not a
        // std::exception is logged as "unknown".
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        LOG_ERROR("server: {} {} failed: {}", req.method, req.path, what);
        Fail(res, ServerFault);
    });
    http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        LOG_DEBUG("server: {} {} -> {}", req.method, req.path, res.status);
    });

    // Every address goes through Handle(), which the socket-free callers (the fuzz target) use
    // too.
    http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    http.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });

    // Its two wildcards are captures 1 and 2, so the first wildcard a route adds after this prefix
    // is m[3].
    const std::string api = "/api/v1/*/*/";

    Route("POST", api + "create", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        auto platform = Single(req, "platform");
        if (!game || !platform || !AllOf(*platform, 1, 32, &IsFileChar)) {
            return Fail(res, BadParameters);
        }
        // When CreateProfile refuses a code, a new one is drawn. After four refusals the client
        // gets ServerFault instead of an endless loop.
        for (int attempt = 0; attempt < 4; ++attempt) {
            std::string code = NewSpecialCode();
            if (_database.CreateProfile(code, game->game, *platform)) {
                LOG_INFO("server: a profile was created for {} on {}", game->game, *platform);
                return Succeed(res, Node::String(std::move(code)));
            }
        }
        Fail(res, ServerFault);
    });

    Route("GET", api + "oauth/*", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        const std::string social = m[3];
        auto token = Single(req, "token");
        // The order of the tests matters: each optional is checked before it is dereferenced. The
        // other handlers follow the same pattern.
        if (!game || !IsSegment(social) || !token || !IsToken(*token)) {
            return Fail(res, BadParameters);
        }
        // A local server cannot ask the social network whose token it is: the token stands for
        // the account itself.
        auto code = _database.LinkedProfile(game->game, social, *token);
        if (!code) {
            return Fail(res, NotLinked);
        }
        Succeed(res, Node::String(*code));
    });

    Route("POST", api + "link/*", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        const std::string social = m[3];
        auto code = Single(req, "scode");
        auto token = Single(req, "token");
        if (!game || !IsSegment(social) || !code || !IsSpecialCode(*code) || !token || !IsToken(*token)) {
            return Fail(res, BadParameters);
        }
        // Each result returns its own answer, so a new LinkResult needs a case here or the request
        // would end without a body.
        switch (_database.Link(*code, game->game, social, *token)) {
            case ServerDatabase::LinkResult::Linked:
                return Succeed(res, Node::Boolean(true));
            case ServerDatabase::LinkResult::AlreadyLinked:
                return Fail(res, AlreadyLinked);
            case ServerDatabase::LinkResult::UnknownProfile:
                return Fail(res, UnknownProfile);
        }
    });

    Route("GET", api + "data", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        auto code = Single(req, "scode");
        if (!game || !code || !IsSpecialCode(*code)) {
            return Fail(res, BadParameters);
        }
        auto data = _database.GetData(*code, game->game);
        if (!data) {
            return Fail(res, UnknownProfile);
        }
        Succeed(res, Node::String(*data));
    });

    Route("POST", api + "data", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        auto code = Single(req, "scode");
        auto data = Single(req, "data");
        if (!game || !code || !IsSpecialCode(*code) || !data) {
            return Fail(res, BadParameters);
        }
        // Tested before the parse, so text over the limit costs no parsing.
        if (data->size() > _options.maxDataBytes) {
            return Fail(res, TooLarge);
        }
        // The parse only proves that the text is a JSON object. What is stored is the text as
        // received, and the GET route hands it back as a string.
        if (!::Platform::Json::Parse(*data, "player data").IsObject()) {
            return Fail(res, BadParameters);
        }
        if (!_database.SetData(*code, game->game, *data)) {
            return Fail(res, UnknownProfile);
        }
        Succeed(res, Node::Boolean(true));
    });

    Route("POST", api + "*/score", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        // The wildcard stands before "score" in this pattern, but it is still the third one, so
        // the locale is m[3].
        const std::string locale = m[3];
        auto code = Single(req, "scode");
        auto text = Single(req, "score");
        // A missing parameter and one that is not an integer both end as an empty `score`, so one
        // test below covers the two.
        auto score = text ? ParseInteger(*text) : std::nullopt;
        if (!game || !IsLocale(locale) || !code || !IsSpecialCode(*code) || !score) {
            return Fail(res, BadParameters);
        }
        if (!_database.SetScore(*code, game->game, locale, *score)) {
            return Fail(res, UnknownProfile);
        }
        Succeed(res, Node::Boolean(true));
    });

    Route("GET", api + "*/score_count", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        const std::string locale = m[3];
        auto text = Single(req, "min_score");
        auto minScore = text ? ParseInteger(*text) : std::nullopt;
        if (!game || !IsLocale(locale) || !minScore) {
            return Fail(res, BadParameters);
        }
        Succeed(res, Node::Integer(_database.CountScoresAtLeast(game->game, locale, *minScore)));
    });

    Route("GET", api + "score_list/*", [this](const httplib::Request& req, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        const std::string social = m[3];
        const std::size_t count = req.get_param_value_count("ids");
        // Unlike the other parameters, "ids" may repeat, once for each account. The number is
        // limited before any of them is copied.
        if (!game || !IsSegment(social) || count == 0 || count > MaxIds) {
            return Fail(res, BadParameters);
        }
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count; ++i) {
            std::string id = req.get_param_value("ids", i);
            // One malformed id refuses the whole request; there is no partial list.
            if (!AllOf(id, 1, MaxIdLength, &IsVisible)) {
                return Fail(res, BadParameters);
            }
            ids.push_back(std::move(id));
        }
        Node list = Node::Array();
        for (auto& [id, score] : _database.ScoresOfAccounts(game->game, social, ids)) {
            Node item = Node::Object();
            item.Set("id", Node::String(id));
            item.Set("score", Node::Integer(score));
            list.Append(std::move(item));
        }
        Succeed(res, std::move(list));
    });

    Route("GET", "/v1/ads/w/*/*/icon/*", [this](const httplib::Request&, const Captures& m, httplib::Response& res) {
        auto game = GameOf(m);
        const std::string locale = m[3];
        if (!game || !IsLocale(locale)) {
            return Fail(res, BadParameters);
        }
        auto it = _icons.find(locale);
        // Falls back in two steps: the icon of the locale, then the one from default.json, then an
        // empty object, which is still a success.
        if (it == _icons.end()) {
            it = _icons.find("default");
        }
        if (it == _icons.end()) {
            return Succeed(res, Node::Object());
        }
        std::string text = it->second;
        const std::string base = BaseAddress();
        // Puts this server's own address in place of each {server}, which is 8 characters long.
        // The search resumes behind the inserted text, so the replacement itself is never searched
        // again.
        for (std::size_t at = text.find("{server}"); at != std::string::npos; at = text.find("{server}", at)) {
            text.replace(at, 8, base);
            at += base.size();
        }
        Succeed(res, ::Platform::Json::Parse(text, "cross-promotion icon"));
    });

    Route("GET", "/v1/ads/pictures/*", [this](const httplib::Request&, const Captures& m, httplib::Response& res) {
        // Looks the name up among the pictures loaded at start, so a request never opens a file
        // and an unknown name is simply not found.
        auto it = _pictures.find(m[1]);
        if (it == _pictures.end()) {
            return Fail(res, UnknownAction);
        }
        res.set_content(it->second, "image/png");
    });
}

void GameServer::Route(std::string method, const std::string& pattern, Handler handler) {
    std::vector<std::string> segments;
    for (std::size_t at = 0; at <= pattern.size();) {
        const std::size_t end = std::min(pattern.find('/', at), pattern.size());
        segments.push_back(pattern.substr(at, end - at));
        at = end + 1;
    }
    _routes.push_back({std::move(method), std::move(segments), std::move(handler)});
}

namespace {

// The path against a route's segments ("*": any one non-empty segment): the captures (the
// whole path first, then each "*" in order), or none.
std::optional<std::vector<std::string>> MatchPath(const std::string& path, const std::vector<std::string>& segments) {
    std::vector<std::string> captures{path};
    std::size_t at = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The path ran out while the route still has segments. `at` passes the end only after the
        // last segment was taken.
        if (at > path.size()) {
            return std::nullopt;
        }
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string segment = path.substr(at, end - at);
        if (segments[i] == "*") {
            if (segment.empty()) {
                return std::nullopt;
            }
            captures.push_back(segment);
        } else if (segment != segments[i]) {
            return std::nullopt;
        }
        at = end + 1;
    }
    // Taking the last segment leaves `at` one past the end, where the next slash would be. For
    // "/a/b" against "/a", `at` is 3 and not 5, so the longer path is refused.
    if (at != path.size() + 1) {
        return std::nullopt;  // more of the path is left
    }
    return captures;
}

}  // namespace

void GameServer::Handle(const httplib::Request& req, httplib::Response& res) {
    // HEAD is a GET without its body (the library drops the body).
    const std::string method = req.method == "HEAD" ? "GET" : req.method;
    for (const auto& route : _routes) {
        if (route.method != method) {
            continue;
        }
        auto captures = MatchPath(req.path, route.segments);
        if (!captures) {
            continue;
        }
        // Caught here as well as in the library's exception handler, so that a caller without a
        // running server also gets an answer and not an exception.
        try {
            route.handler(req, *captures, res);
        } catch (const std::exception& e) {
            LOG_ERROR("server: {} {} failed: {}", req.method, req.path, e.what());
            Fail(res, ServerFault);
        }
        return;
    }
    Fail(res, UnknownAction);
}

int GameServer::Bind() {
    // Port 0 lets the system choose a free port, and the chosen one is returned. A failed bind
    // gives a negative result in both branches.
    if (_options.port == 0) {
        _port = _http->bind_to_any_port(_options.host);
    } else {
        _port = _http->bind_to_port(_options.host, _options.port) ? _options.port : -1;
    }
    // Runs after the bind because the socket callback stores _socket during it. A second listen()
    // on the same socket sets the larger queue; if that fails the server still works, so it is
    // only a warning.
    if (_port >= 0 && _socket >= 0 && listen(_socket, SOMAXCONN) != 0) {
        LOG_WARN("server: the listening queue keeps its small size");
    }
    return _port;
}

// Needs a successful Bind() first, and blocks the calling thread until Stop() is called from
// another one.
void GameServer::Listen() { _http->listen_after_bind(); }

bool GameServer::Stop() {
    // False tells the caller that nothing was stopped, for instance because Listen() has not got
    // going yet.
    if (!_http->is_running()) {
        return false;
    }
    _http->stop();
    return true;
}

std::string GameServer::BaseAddress() const {
    // The wildcard host means "listen on every interface" and is no address to connect to, so
    // clients are given the loopback one. The port is known only after Bind().
    const std::string host = _options.host == "0.0.0.0" ? "127.0.0.1" : _options.host;
    return "http://" + host + ":" + std::to_string(_port);
}

}  // namespace Lantrove::DevServer
