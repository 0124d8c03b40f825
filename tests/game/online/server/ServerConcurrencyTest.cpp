// Fifty clients writing to the development server at once for a short while: every answered
// write is there afterwards, each profile holding its own last write.
#include "support/DevServerProcess.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ServerConcurrencyTest, FiftyClientsWritingAtOnceLoseNoWrite) {
    TempDir folder;
    DevServerProcess server(folder.Path() / "server.db");
    const std::string api = "/api/v1/android/lantrove/";
    constexpr int Clients = 50;
    const auto duration = std::chrono::milliseconds(1500);

    // One slot per client, written by that client's thread alone and read after the joins, so no
    // lock is needed. The vector has its full size from the start, which keeps the slots in place
    // while threads hold references to them.
    struct Result {
        std::string code;
        int lastWritten = -1;
        int writes = 0;
        int failures = 0;
    };
    std::vector<Result> results(Clients);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (int c = 0; c < Clients; ++c) {
        // The client number is captured by value because the loop goes on changing c while the
        // threads run.
        threads.emplace_back([&, c] {
            httplib::Client client(server.Base());
            client.set_connection_timeout(5);
            client.set_read_timeout(10);
            Result& r = results[static_cast<std::size_t>(c)];
            auto created = client.Post((api + "create").c_str(), httplib::Params{{"platform", "Linux"}});
            if (!created || created->status != 200) {
                ++r.failures;
                ADD_FAILURE() << "client " << c << " create: "
                              << (created ? std::to_string(created->status) : httplib::to_string(created.error()));
                return;
            }
            r.code = nlohmann::json::parse(created->body)["response"].get<std::string>();
            ++ready;
            while (ready < Clients) {
                std::this_thread::yield();
            }
            // The time is taken after the profile creation, so the 1.5 seconds go to writes alone.
            const auto end = std::chrono::steady_clock::now() + duration;
            for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
                // Client 3 sends {"client":3,"n":17} as its eighteenth write, so stored data tells
                // both whose it is and which write it came from.
                const std::string data = R"({"client":)" + std::to_string(c) + R"(,"n":)" + std::to_string(i) + "}";
                auto set = client.Post((api + "data").c_str(), httplib::Params{{"scode", r.code}, {"data", data}});
                // A write counts only when the server confirms it with status 200 and this exact
                // body; lastWritten is therefore the last confirmed number, not the last one
                // tried.
                if (set && set->status == 200 && set->body == R"({"response":true})") {
                    r.lastWritten = i;
                    ++r.writes;
                } else {
                    ++r.failures;
                    ADD_FAILURE() << "client " << c << ": "
                                  << (set ? std::to_string(set->status) + " " + set->body
                                          : httplib::to_string(set.error()));
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    httplib::Client reader(server.Base());
    int total = 0;
    for (int c = 0; c < Clients; ++c) {
        const Result& r = results[static_cast<std::size_t>(c)];
        // Stops here on an empty code, since the code goes into the address of the read below.
        ASSERT_FALSE(r.code.empty()) << "client " << c;
        EXPECT_EQ(r.failures, 0) << "client " << c;
        EXPECT_GT(r.writes, 0) << "client " << c;
        total += r.writes;
        auto got = reader.Get((api + "data?scode=" + r.code).c_str());
        ASSERT_TRUE(got) << "client " << c;
        // Parsed twice because the profile's data is kept as text: the envelope's response is a
        // JSON string whose content is again JSON.
        const auto stored = nlohmann::json::parse(nlohmann::json::parse(got->body)["response"].get<std::string>());
        EXPECT_EQ(stored["client"], c);
        // A lower number would mean that a confirmed write was lost or overtaken by an older one;
        // the client check above catches data stored under another profile.
        EXPECT_EQ(stored["n"], r.lastWritten) << "client " << c;
    }
    // The total goes into the test report for information; no minimum is asked of it.
    RecordProperty("writes", total);
}

}  // namespace
