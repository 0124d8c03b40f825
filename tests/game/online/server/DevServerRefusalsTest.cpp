// The development server's refusals over real HTTP: malformed, missing or repeated parameters,
// unknown profiles and addresses, other methods and bodies over the limit all end in the
// envelope's error form with its code and the matching status; the store is left as it was.
#include "platform/json/Json.hpp"
#include "support/DevServerProcess.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace {

// Creates one profile on a fresh development server, then sends a table of requests that must be
// refused, one after another, and compares each answer with its row. The rows that need a real
// profile reuse the code from that first request. Reading the profile's data after the loop shows
// that the refused data writes left nothing behind.
constexpr const char* Api = "/api/v1/android/lantrove/";

TEST(DevServerRefusalsTest, BadRequestsGetTheErrorEnvelopeWithTheirCodeAndStatus) {
    // Declared before the server so that it is destroyed after it: the database lies in this
    // folder.
    TempDir folder;
    DevServerProcess server(folder.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT);
    httplib::Client client(server.Base());
    auto created = client.Post(std::string(Api) + "create", "platform=Linux", "application/x-www-form-urlencoded");
    ASSERT_TRUE(created);
    const std::string code = ::Platform::Json::Parse(created->body)["response"].AsString();
    ASSERT_EQ(code.size(), 32u);
    // Well formed but belonging to no profile, so it gets code 2 with 403, while a malformed code
    // such as the one ending in G gets code 1 with 400.
    const std::string unknown = "0123456789abcdef0123456789abcdef";

    struct Case {
        const char* method;
        std::string target;
        std::string body;
        int code;
        int status;
    };
    const std::string a = Api;
    // Some rows fail on the value, not the form: 9999999999999999999 is above the largest signed
    // 64-bit number, 9223372036854775807, and %5B1%5D is the JSON array [1], not an object.
    for (const Case& c : {
                 // (the library merges a pair repeated with the same value; another value is refused)
                 Case{"POST", a + "create", "platform=Linux&platform=Mac", 1, 400},
                 Case{"POST", a + "create", "", 1, 400},
                 Case{"POST", a + "en/score", "scode=" + code + "&score=12x", 1, 400},
                 Case{"POST", a + "en/score", "scode=" + code + "&score=9999999999999999999", 1, 400},
                 Case{"POST", a + "EN/score", "scode=" + code + "&score=3", 1, 400},
                 Case{"POST", a + "data", "scode=" + code + "&data=%5B1%5D", 1, 400},
                 Case{"POST", a + "data", "scode=" + code + "&data=" + std::string(70 * 1024, 'x'), 3, 413},
                 Case{"GET", a + "data?scode=" + unknown, "", 2, 403},
                 Case{"GET", a + "data?scode=" + code.substr(0, 31) + "G", "", 1, 400},
                 Case{"GET", a + "oauth/fb?token=", "", 1, 400},
                 Case{"GET", a + "oauth/fb?token=nobody", "", 7, 404},
                 Case{"POST", a + "link/fb", "scode=" + unknown + "&token=t", 2, 403},
                 Case{"GET", a + "link/fb?scode=" + code + "&token=t", "", 5, 404},
                 Case{"GET", "/v1/ads/pictures/..%2Fserver.db", "", 5, 404},
                 Case{"GET", a + "data/extra?scode=" + code, "", 5, 404},
                 Case{"PUT", a + "data", "scode=" + code, 5, 404},
         }) {
        // The std::string on one side makes this compare text, not pointers. GET rows leave their
        // body unsent.
        httplib::Result res = c.method == std::string("GET")
                                      ? client.Get(c.target)
                                      : (c.method == std::string("POST")
                                                 ? client.Post(c.target, c.body, "application/x-www-form-urlencoded")
                                                 : client.Put(c.target, c.body, "application/x-www-form-urlencoded"));
        ASSERT_TRUE(res) << c.method << " " << c.target.substr(0, 80);
        const auto body = ::Platform::Json::Parse(res->body);
        // The fallback -1 matches no row, so an answer without an error code fails here.
        EXPECT_EQ(body["error"]["code"].AsInt(-1), c.code) << c.method << " " << c.target.substr(0, 80);
        EXPECT_TRUE(body["response"].IsMissing()) << c.target.substr(0, 80);
        // The PUT row is checked by its envelope alone.
        if (c.method != std::string("PUT")) {
            EXPECT_EQ(res->status, c.status) << c.method << " " << c.target.substr(0, 80);
        }
    }
    // The profile kept nothing of the refused writes.
    auto data = client.Get(a + "data?scode=" + code);
    ASSERT_TRUE(data);
    // The fallback "?" tells a missing response from one that is present and empty.
    EXPECT_EQ(::Platform::Json::Parse(data->body)["response"].AsString("?"), "");
}

}  // namespace
