/*
 * Runs WebUrlFetcher over real HTTP, between a LocalRemoteConfig and a small server on its own
 * thread. A fetch moves on only while both the WebClient and the configuration are polled, which
 * one helper does for all the tests. The server is declared first, then the client, then the
 * configuration, so they are destroyed in the opposite order and the server outlasts its users.
 */
#include "platform/services/WebUrlFetcher.hpp"

#include "platform/net/WebClient.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Platform::Services;

namespace {

// A configuration server on 127.0.0.1 at a port the system picks; `body` is what /config
// answers (read on the server's thread, set before requests start).
class ConfigServer {
public:
    // The port is bound before the thread starts, so Url can name it as soon as the constructor
    // returns.
    ConfigServer() {
        _server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    // Stopping makes the listening call return, which lets the join finish. Destroying a thread
    // that is still joinable would end the program.
    ~ConfigServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    std::string body;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Polls both like the frame loop until the fetch completes (or a generous limit passes).
bool FetchThroughTheWeb(LocalRemoteConfig& config, Platform::Net::WebClient& client) {
    bool done = false;
    config.FetchAndActivate([&done](bool) { done = true; });
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < giveUp) {
        // The client goes first, so a reply it hands over can be taken up by the configuration in
        // the same round.
        client.Poll();
        config.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // False means the time limit passed; callers assert on it before looking at any values.
    return done;
}

}  // namespace

TEST(WebUrlFetcher, RemoteValuesArriveFromTheAddress) {
    TempDir dir;
    ConfigServer server;
    server.body = R"({"group":"served","economic_size_gift":[5,5]})";
    // The same key is served as an array, which would read "[5,5]". The file's string keeps its
    // inner space, so the text alone shows which source won.
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"economic_size_gift":"[1, 2]"})");
    Platform::Net::WebClient client;
    LocalRemoteConfig config({dir.Path(), server.Url("/config"), WebUrlFetcher(client)});

    ASSERT_TRUE(FetchThroughTheWeb(config, client));
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("group").StringValue(), "served");
    EXPECT_EQ(config.GetValue("economic_size_gift").StringValue(), "[1, 2]") << "the local file wins";
}

TEST(WebUrlFetcher, ErrorReplyFailsTheFetch) {
    TempDir dir;
    ConfigServer server;
    Platform::Net::WebClient client;
    LocalRemoteConfig config({dir.Path(), server.Url("/missing"), WebUrlFetcher(client)});
    ASSERT_TRUE(FetchThroughTheWeb(config, client));
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Failure);
    EXPECT_EQ(config.GetValue("group").Source(), ValueSource::None);
}

TEST(WebUrlFetcher, FailuresAreLoggedWithoutTheQuery) {
    struct Case {
        const char* path;
        const char* body;
    };
    // The first case fails with a 404 status, the second with a normal reply whose body cannot be
    // parsed, so both kinds of failure message are covered.
    const Case cases[] = {{"/missing", ""}, {"/config", "not JSON"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TempDir dir;
        ConfigServer server;
        server.body = c.body;
        Platform::Net::WebClient client;
        // The query plays no part in the server's choice of handler, so each path still gets its
        // own answer.
        LocalRemoteConfig config({dir.Path(), server.Url(c.path) + "?special_code=S3CRET", WebUrlFetcher(client)});
        TestSupport::LogCapture log;
        ASSERT_TRUE(FetchThroughTheWeb(config, client));
        EXPECT_EQ(config.LastFetch(), LastFetchStatus::Failure);
        // Dropping the scheme leaves host, port and path, the part a log line has to contain.
        const std::string where = server.Url(c.path).substr(std::string("http://").size());
        std::size_t naming = 0;
        for (const auto& line : log.Lines()) {
            // Every captured line is checked, not only those about the failure, so the query's
            // value may not turn up anywhere in the log.
            EXPECT_EQ(line.text.find("S3CRET"), std::string::npos) << line.text;
            naming += line.text.find(where) != std::string::npos ? 1 : 0;
        }
        EXPECT_GE(naming, 1u) << "the failure names the host and path";
    }
}
