#include "platform/net/WebClient.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Platform::Net::FormFields;
using Platform::Net::WebClient;
using Platform::Net::WebClientSettings;
using Platform::Net::WebRequest;

namespace {

std::string PictureBytes() {
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 256);
    }
    return bytes;
}

// A local server on 127.0.0.1 at a port the system picks, for the time of one test.
class LocalServer {
public:
    LocalServer() {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        _server.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PictureBytes(), "image/png");
        });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body + "\n" +
                                    req.get_param_value("name") + "\n" + req.get_param_value("\xC3\xBC"),
                            "text/plain");
        });
        // One byte every 100 ms for a minute: never slow enough for the stall floor.
        _server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 600 && !_stopping && sink.is_writable(); ++i) {
                    if (!sink.write("x", 1)) {
                        return false;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                sink.done();
                return true;
            });
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LocalServer() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::atomic<bool> _stopping{false};
    int _port = 0;
    std::thread _thread;
};

// A listening socket that is never accepted from: the kernel completes connections, then
// nothing is ever answered.
class SilentListener {
public:
    explicit SilentListener(int backlog = 16) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(_fd, backlog);
        socklen_t len = sizeof addr;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
    }
    ~SilentListener() { close(_fd); }
    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _fd = -1;
    int _port = 0;
};

// Connects to a local port until a connect no longer completes: the listener's accept queue
// is then full. Holds the sockets open for its lifetime so the queue stays full.
class QueueFiller {
public:
    explicit QueueFiller(int port) : _port(port) {}
    ~QueueFiller() {
        for (int fd : _fds) {
            close(fd);
        }
    }
    QueueFiller(const QueueFiller&) = delete;
    QueueFiller& operator=(const QueueFiller&) = delete;

    // True once a connect stayed pending for a whole second (a loopback handshake that the
    // kernel answers takes microseconds); false if none did within the cap.
    bool FillQueue() {
        for (int i = 0; i < 64; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (fd < 0) {
                return false;
            }
            _fds.push_back(fd);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(static_cast<std::uint16_t>(_port));
            if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
                continue;
            }
            if (errno != EINPROGRESS) {
                return false;
            }
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, 1000) == 0) {
                return true;
            }
        }
        return false;
    }

private:
    int _port;
    std::vector<int> _fds;
};

// Polls like the frame loop until the request is done; the bound only keeps a broken build
// from hanging the suite.
bool RunUntilDone(WebClient& client, const std::shared_ptr<WebRequest>& request) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request->IsDone();
}

}  // namespace

TEST(WebClient, GetReportsStatusAndBodyThroughTheCallback) {
    LocalServer server;
    WebClient client;
    int calls = 0;
    std::string seen;
    auto request = client.Get(server.Url("/hello"), [&](const WebRequest& r) {
        ++calls;
        seen = r.Body();
    });
    EXPECT_FALSE(request->IsDone());  // completes on a later Poll, never inside Get
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "hello world");
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_FALSE(request->HasTransportError());
    EXPECT_EQ(client.ActiveCount(), 0u);
    client.Poll();
    EXPECT_EQ(calls, 1);
}

TEST(WebClient, StatusOfAnErrorReplyIsNotATransportError) {
    LocalServer server;
    WebClient client;
    auto request = client.Get(server.Url("/missing"));
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_EQ(request->Status(), 404);
    EXPECT_FALSE(request->HasTransportError());
    EXPECT_FALSE(request->IsSuccess());
    EXPECT_EQ(request->Body(), "nope");
}

TEST(WebClient, DownloadsBytesExactlyAndFollowsRedirects) {
    LocalServer server;
    WebClient client;
    auto picture = client.Get(server.Url("/picture"));
    auto moved = client.Get(server.Url("/moved"));
    ASSERT_TRUE(RunUntilDone(client, picture));
    ASSERT_TRUE(RunUntilDone(client, moved));
    const std::string expected = PictureBytes();
    ASSERT_EQ(picture->Bytes().size(), expected.size());
    EXPECT_EQ(picture->Body(), expected);
    EXPECT_EQ(moved->Status(), 200);
    EXPECT_EQ(moved->Body(), "hello world");
}

TEST(WebClient, PostSendsAnEscapedFormBody) {
    LocalServer server;
    WebClient client;
    FormFields fields = {{"name", "a b&c=d+e"}, {"\xC3\xBC", "100%"}, {"empty", ""}};
    auto request = client.Post(server.Url("/echo"), fields);
    ASSERT_TRUE(RunUntilDone(client, request));
    ASSERT_TRUE(request->IsSuccess()) << request->Error();
    EXPECT_EQ(request->Body(),
              "application/x-www-form-urlencoded\n"
              "name=a+b%26c%3Dd%2Be&%C3%BC=100%25&empty=\n"
              "a b&c=d+e\n"
              "100%");
}

TEST(WebClient, FormEncoding) {
    EXPECT_EQ(WebClient::FormEncode({}), "");
    EXPECT_EQ(WebClient::FormEncode({{"k", "v"}}), "k=v");
    EXPECT_EQ(WebClient::FormEncode({{"a-b_c.d~", "x y"}, {"/?#", "\n\x01"}}), "a-b_c.d~=x+y&%2F%3F%23=%0A%01");
}

TEST(WebClient, RefusedConnectionIsATransportError) {
    // Port 0: nothing can listen there (a port freed a moment ago could be another process's).
    WebClient client;
    auto request = client.Get("http://127.0.0.1:0/");
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_TRUE(request->HasTransportError());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->IsSuccess());
}

TEST(WebClient, StalledServerIsAbortedAfterTheStallTime) {
    SilentListener silent;
    WebClientSettings settings;
    settings.stallTimeout = std::chrono::seconds(1);
    WebClient client(settings);
    bool called = false;
    auto request = client.Get(silent.Url(), [&](const WebRequest&) { called = true; });
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_TRUE(called);
    EXPECT_TRUE(request->HasTransportError());
    EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Status(), 0);
}

TEST(WebClient, ConnectionThatIsNeverAcceptedTimesOut) {
    // Connections to a listener that never accepts complete until its queue is full; after
    // that the kernel drops the handshakes, so the client's connect can only time out.
    SilentListener full(0);
    QueueFiller filler(full.Port());
    ASSERT_TRUE(filler.FillQueue()) << "the listener's queue never filled";
    WebClientSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(300);
    // Far beyond RunUntilDone's bound: only the connect time-out can end this request in time.
    settings.stallTimeout = std::chrono::seconds(600);
    WebClient client(settings);
    bool called = false;
    auto request = client.Get(full.Url(), [&](const WebRequest&) { called = true; });
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_TRUE(called);
    EXPECT_TRUE(request->HasTransportError());
    EXPECT_FALSE(request->IsSuccess());
    EXPECT_EQ(request->Status(), 0);
}

TEST(WebClient, OnlyWebAddressesAreFetched) {
    WebClient client;
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        auto request = client.Get(url);
        ASSERT_TRUE(RunUntilDone(client, request));
        EXPECT_TRUE(request->HasTransportError()) << url;
        EXPECT_TRUE(request->Body().empty()) << url;
    }
}

TEST(WebClient, ReplyOverTheSizeLimitIsRefused) {
    LocalServer server;
    WebClientSettings settings;
    settings.maxBodyBytes = 1000;
    WebClient client(settings);
    auto request = client.Get(server.Url("/picture"));
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_TRUE(request->HasTransportError());
    EXPECT_LE(request->Body().size(), 1000u);
}

TEST(WebClient, AbortStopsWithoutCallingBack) {
    SilentListener silent;
    WebClient client;
    bool called = false;
    auto request = client.Get(silent.Url(), [&](const WebRequest&) { called = true; });
    client.Poll();
    client.Abort(request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(client.ActiveCount(), 0u);
    client.Poll();
    EXPECT_FALSE(called);
}

TEST(WebClient, CallbackMayStartTheNextRequest) {
    LocalServer server;
    WebClient client;
    std::shared_ptr<WebRequest> second;
    auto first =
            client.Get(server.Url("/hello"), [&](const WebRequest&) { second = client.Get(server.Url("/missing")); });
    ASSERT_TRUE(RunUntilDone(client, first));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RunUntilDone(client, second));
    EXPECT_EQ(second->Status(), 404);
}

TEST(WebClient, ClosingDropsRunningTransfers) {
    SilentListener silent;
    std::shared_ptr<WebRequest> request;
    bool called = false;
    {
        WebClient client;
        request = client.Get(silent.Url(), [&](const WebRequest&) { called = true; });
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "closed");
    EXPECT_FALSE(called);
}

TEST(WebClient, AReplyThatNeverEndsIsCutAtTheTotalDeadline) {
    LocalServer server;
    WebClientSettings settings;
    EXPECT_EQ(settings.totalTimeout, std::chrono::seconds(120));
    settings.totalTimeout = std::chrono::seconds(1);
    settings.stallTimeout = std::chrono::seconds(600);  // bytes keep coming: the floor never applies
    WebClient client(settings);
    auto request = client.Get(server.Url("/trickle"));
    ASSERT_TRUE(RunUntilDone(client, request)) << "only the total deadline can end this request in time";
    EXPECT_TRUE(request->HasTransportError());
    EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
    EXPECT_FALSE(request->IsSuccess());
}

TEST(WebClient, AddressesAreLoggedWithoutTheirQuery) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
            {"https://game.test/api/v1/player?special_code=abc&token=t0k", "game.test/api/v1/player"},
            {"http://user:secret@game.test:8080/p;x#fragment", "game.test:8080/p;x"},
            {"https://game.test?code=abc", "game.test"},
            {"https://game.test/a/b/", "game.test/a/b/"},
            {"HTTPS://Game.test/x?y", "Game.test/x"},
            {"game.test/path?q=1", "game.test/path"},
            {"file:///etc/hostname", "/etc/hostname"},
            {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebClient::LoggableAddress(c.url), c.logged) << c.url;
    }

    // A failed request logs where it went, never the player's code.
    int port;
    {
        SilentListener closedSoon;
        port = closedSoon.Port();
    }
    TestSupport::LogCapture log;
    WebClient client;
    const std::string where = "127.0.0.1:" + std::to_string(port) + "/player";
    auto refused = client.Get("http://" + where + "?special_code=S3CRET&token=T0KEN");
    ASSERT_TRUE(RunUntilDone(client, refused));
    ASSERT_GE(log.Total(), 1u);
    EXPECT_GE(log.Count(Platform::Log::Level::Info, where), 1u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("S3CRET"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("T0KEN"), std::string::npos) << line.text;
    }
}
