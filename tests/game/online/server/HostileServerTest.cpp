// Servers that never answer, answer one byte a second, or answer garbage: the frame loop never
// waits for them, the transport failures are sent again after the retry pause, and garbage
// ends in the fail callback.
#include "game/online/network/server/request/ServerRequests.hpp"
#include "game/online/server/ServerClientRig.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace Lantrove::Environment::Network::Server {
namespace {

using namespace Request;
using GameTest::ServerClientRig;
using GameTest::SettingsFor;

// Runs a local HTTP server on its own thread and picks the kind of bad answer by the first part of
// the path. Each test points a client rig at one kind, queues two requests and steps frames on the
// test's thread. A transfer cut off at the deadline calls no callback and keeps its request
// current until the retry pause has passed, while a complete but unreadable answer fails its
// request and lets the next one go.
class HostileServer {
public:
    HostileServer() {
        // Holds the request until the test ends.
        _http.Get("/never/.*", [this](const httplib::Request&, httplib::Response& res) {
            // Polls the flag in short sleeps, so the destructor's join is held up for only about
            // 20 ms.
            while (!_stopping) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            res.set_content("{}", "application/json");
        });
        // One byte a second.
        _http.Get("/slow/.*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 60 && !_stopping; ++i) {
                    // A failed write means the client has gone, and returning false ends the
                    // transfer early.
                    if (!sink.write("{", 1)) {
                        return false;
                    }
                    // 50 sleeps of 20 ms make the second between bytes, cut short once the server
                    // is stopping.
                    for (int t = 0; t < 50 && !_stopping; ++t) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    }
                }
                sink.done();
                return true;
            });
        });
        _http.Get("/garbage/.*", [](const httplib::Request&, httplib::Response& res) {
            // The fixed seed gives the same bytes on each run.
            std::mt19937 random(7);
            std::string bytes(4096, '\0');
            for (auto& b : bytes) {
                b = static_cast<char>(random());
            }
            res.set_content(bytes, "application/json");
        });
        // Binding before the thread starts means the port is known by the time Base() is called.
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
    }
    ~HostileServer() {
        // Set before the join, because handlers still in their loops would otherwise keep the
        // listening thread from finishing.
        _stopping = true;
        _http.stop();
        _thread.join();
    }
    // Without a closing slash, since SettingsFor appends "/api/v1" or "/v1/ads/w"; "never" then
    // gives paths under /never/, which the handler's pattern matches.
    std::string Base(const std::string& kind) const { return "http://127.0.0.1:" + std::to_string(_port) + "/" + kind; }

private:
    httplib::Server _http;
    std::atomic<bool> _stopping{false};
    int _port = 0;
    std::thread _thread;
};

TEST(HostileServerTest, NoAnswerAndATrickleEndAtTheDeadlineWithoutHoldingAFrameAndAreSentAgain) {
    HostileServer hostile;
    for (const char* kind : {"never", "slow"}) {
        Platform::Net::WebClientSettings web;
        web.totalTimeout = std::chrono::seconds(2);
        ServerClientRig rig(SettingsFor(hostile.Base(kind)), web);
        // Counts all three outcomes, so zero means that no callback ran.
        int answers = 0;
        auto request = std::make_shared<CrossPromoRequest>("en");
        request->OnRequestSuccess([&](const auto&) { ++answers; })
                .OnResponseError([&](int) { ++answers; })
                .OnRequestFail([&] { ++answers; });
        rig.manager->AddRequest(request);
        rig.manager->AddRequest(std::make_shared<ScoreCountRequest>("en", 1));
        // The gaps between the frames while the transfer runs: a frame and the rig's short pause,
        // where a frame that waited for the server would take a second (the trickle's pace) or
        // the whole deadline.
        double longest = 0;
        int frames = 0;
        auto last = std::chrono::steady_clock::now();
        ASSERT_TRUE(rig.RunUntil(
                [&] {
                    const auto now = std::chrono::steady_clock::now();
                    longest = std::max(longest, std::chrono::duration<double>(now - last).count());
                    last = now;
                    ++frames;
                    return rig.web.ActiveCount() == 0;
                },
                20))
                << kind;
        // Also proves that a transfer was under way: with none active, the loop would end at its
        // first check with one frame.
        EXPECT_GT(frames, 30) << kind;
        EXPECT_LT(longest, 0.5) << kind << ": a frame waited for the server";
        for (int i = 0; i < 30; ++i) {
            rig.Frame();
        }
        EXPECT_EQ(answers, 0) << kind;
        // The failed request keeps its place, and the second one still waits behind it.
        EXPECT_EQ(rig.manager->CurrentRequest(), request.get()) << kind;
        EXPECT_EQ(rig.manager->QueuedCount(), 1u) << kind;
        // The retry pause: the same request goes out again.
        rig.Frame(30.0);
        rig.Frame();
        EXPECT_EQ(rig.web.ActiveCount(), 1u) << kind;
        EXPECT_EQ(rig.manager->CurrentRequest(), request.get()) << kind;
    }
}

TEST(HostileServerTest, GarbageEndsInTheFailCallbackAndTheQueueGoesOn) {
    HostileServer hostile;
    ServerClientRig rig(SettingsFor(hostile.Base("garbage")));
    std::vector<std::string> seen;
    auto request = std::make_shared<CrossPromoRequest>("en");
    request->OnRequestSuccess([&](const auto&) { seen.push_back("ok"); })
            .OnResponseError([&](int) { seen.push_back("error"); })
            .OnRequestFail([&] { seen.push_back("fail"); });
    rig.manager->AddRequest(request);
    auto count = std::make_shared<ScoreCountRequest>("en", 1);
    count->OnRequestFail([&] { seen.push_back("count fail"); });
    rig.manager->AddRequest(count);
    ASSERT_TRUE(rig.RunUntilIdle());
    // The exact list checks order and number: each request failed once, the second after the
    // first.
    EXPECT_EQ(seen, (std::vector<std::string>{"fail", "count fail"}));
}

}  // namespace
}  // namespace Lantrove::Environment::Network::Server
