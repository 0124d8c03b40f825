// The game server client against the real development server (lantrove-server, started per
// test on a loopback port): the queue's rules, profile creation, the retry of transport
// failures, the envelope's outcomes and the social sign-in.
#include "game/online/network/server/ServerResponse.hpp"
#include "game/online/network/server/request/ServerRequests.hpp"
#include "game/online/server/ServerClientRig.hpp"
#include "support/DevServerProcess.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Lantrove::Environment::Network::Server {
namespace {

using namespace Request;
using GameTest::ServerClientRig;
using GameTest::SettingsFor;
using ::Platform::Json::Node;

// What happened to a request, in order.
struct Outcomes {
    std::vector<std::string> seen;
    // Hooks the four callbacks of a request so that whichever one runs appends a line such as
    // "set:cancel" or "link:error:4" to seen. The same pointer is returned, which lets a call be
    // nested inside AddRequest. The callbacks keep a pointer to this object, so it must stay in
    // place and alive until the request has reported.
    template <class R>
    std::shared_ptr<R> Track(std::shared_ptr<R> r, const std::string& name) {
        r->OnRequestSuccess([this, name](const Node& n) {
             seen.push_back(name + ":ok:" + n.ToString());
         }).OnResponseError([this, name](int code) {
               seen.push_back(name + ":error:" + std::to_string(code));
           }).OnRequestFail([this, name] {
                 seen.push_back(name + ":fail");
             }).OnRequestCancel([this, name] { seen.push_back(name + ":cancel"); });
        return r;
    }
};

// True for exactly 32 lowercase hex digits. An empty code, a shorter one or one with capital
// letters is refused.
bool IsHexCode(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

struct ServerRequestManagerTest : ::testing::Test {
    // Declared before the server because the database file lies in this folder: members are built
    // in order and destroyed in reverse, so the folder exists before the server starts and
    // outlasts it.
    TempDir folder;
    DevServerProcess server{folder.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT};
};

TEST(ServerResponseTest, TheEnvelopeDecidesAmongFailErrorAndSuccess) {
    struct Case {
        const char* body;
        ServerResponse::Kind kind;
        int code;
        const char* response;
    };
    using K = ServerResponse::Kind;
    // Text that does not parse, empty or cut short, is a Fail. Text that parses but holds no
    // response is an Error with code 0, even when it is an array rather than an object.
    for (const Case& c : {
                 Case{"", K::Fail, 0, ""},
                 Case{"not json at all", K::Fail, 0, ""},
                 Case{"{\"response\": ", K::Fail, 0, ""},
                 Case{"{}", K::Error, 0, ""},
                 Case{"[1, 2]", K::Error, 0, ""},
                 Case{"{\"error\": {\"code\": 7}, \"response\": \"abc\"}", K::Error, 7, ""},
                 Case{"{\"error\": {\"code\": 99999999999}}", K::Error, 2147483647, ""},
                 Case{"{\"error\": {}, \"response\": 5}", K::Success, 0, "5"},
                 Case{"{\"response\": {\"a\": [1]}}", K::Success, 0, "{\"a\":[1]}"},
                 Case{"{\"response\": null}", K::Success, 0, "null"},
         }) {
        const ServerResponse r = ParseServerResponse(c.body);
        EXPECT_EQ(r.kind, c.kind) << c.body;
        EXPECT_EQ(r.code, c.code) << c.body;
        // The response text is compared for successes alone; in the other rows the empty string
        // just fills the field.
        if (c.kind == K::Success) {
            EXPECT_EQ(r.response.ToString(), c.response) << c.body;
        }
    }
}

TEST_F(ServerRequestManagerTest, TheCrossPromotionAddressIsTheServiceBaseThenAndroidLantroveIconAndTheLanguage) {
    ServerClientRig rig(SettingsFor(server.Base()));
    CrossPromoRequest request("en");
    // This request has no parameters, so ParamsString is empty and the expected address ends in a
    // bare question mark.
    EXPECT_EQ(rig.manager->Address(request) + "?" + request.ParamsString(),
              server.Base() + "/v1/ads/w/android/lantrove/icon/en?");
    ScoreListRequest list("fb", {"a b", "c&d"});
    // A list is sent by repeating the key for each id. The values are form encoded, a space as +
    // and & as %26, so an id holding & cannot split into two parameters.
    EXPECT_EQ(list.ParamsString(), "ids=a+b&ids=c%26d");
}

TEST_F(ServerRequestManagerTest, QueuedRequestsOfOneClassCollapseToTheLastWhileOneIsInFlight) {
    ServerClientRig rig(SettingsFor(server.Base()));
    Outcomes o;
    // Nothing is in flight yet, so this one is sent at once. It is out of reach of the collapsing
    // below and is not part of QueuedCount.
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("en"), "first"));
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("ru"), "second"));
    // Takes the place of "second", which is still waiting. The replaced request reports nothing at
    // all, not even a cancel, which is why four outcomes are expected from five requests.
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("xx"), "third"));
    // Score counts may repeat.
    rig.manager->AddRequest(o.Track(std::make_shared<ScoreCountRequest>("en", 0), "count1"));
    rig.manager->AddRequest(o.Track(std::make_shared<ScoreCountRequest>("en", 5), "count2"));
    // Waiting here are "third", "count1" and "count2"; "first" is in flight and "second" was
    // replaced.
    EXPECT_EQ(rig.manager->QueuedCount(), 3u);
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(o.seen.size(), 4u);
    // rfind with position 0 returning 0 means "starts with". The rest of the body is left open
    // here.
    EXPECT_EQ(o.seen[0].rfind("first:ok:{\"image\":\"" + server.Base() + "/v1/ads/pictures/promo.png\"", 0), 0u)
            << o.seen[0];
    EXPECT_EQ(o.seen[1].rfind("third:ok:{\"image\"", 0), 0u) << o.seen[1];
    EXPECT_EQ(o.seen[2], "count1:ok:0");
    EXPECT_EQ(o.seen[3], "count2:ok:0");
}

TEST_F(ServerRequestManagerTest, SessionRequestsWithoutAProfileArePrecededByExactlyOneProfileCreation) {
    ServerClientRig rig(SettingsFor(server.Base()));
    ASSERT_EQ(rig.Code(), "");
    Outcomes o;
    // No profile exists yet, so adding this request makes the manager put a CreateProfileRequest
    // ahead of it. The score request below finds that creation under way and does not add another.
    rig.manager->AddRequest(o.Track(std::make_shared<SetDataRequest>(R"({"hints":{"simple":9}})"), "set"));
    rig.manager->AddRequest(o.Track(std::make_shared<SetScoreRequest>("en", 40), "score"));
    // The profile creation went out at once; the two session requests wait behind it.
    ASSERT_NE(dynamic_cast<const CreateProfileRequest*>(rig.manager->CurrentRequest()), nullptr);
    EXPECT_EQ(rig.manager->QueuedCount(), 2u);
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_TRUE(IsHexCode(rig.Code())) << rig.Code();
    // The new code must reach the preferences too, not just the player object in memory.
    EXPECT_EQ(rig.env.prefs->GetString("special_code"), rig.Code());
    EXPECT_EQ(o.seen, (std::vector<std::string>{"set:ok:true", "score:ok:true"}));

    // What was stored is the profile's, read back through the same client.
    rig.manager->AddRequest(o.Track(std::make_shared<GetDataRequest>(), "get"));
    rig.manager->AddRequest(o.Track(std::make_shared<ScoreCountRequest>("en", 40), "count"));
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(o.seen.size(), 4u);
    // The data comes back as a JSON string holding the text that was sent, not as a nested object,
    // hence the escaped quotes.
    EXPECT_EQ(o.seen[2], R"(get:ok:"{\"hints\":{\"simple\":9}}")");
    // The one stored score is 40 and the question is about 40, so an equal score is counted.
    EXPECT_EQ(o.seen[3], "count:ok:1");
}

TEST_F(ServerRequestManagerTest, AFailedProfileCreationCancelsTheWaitingSessionRequestsOnly) {
    auto settings = SettingsFor(server.Base());
    // Just the game service address is broken. The cross promotion request still reaches the
    // running server, which lets the test tell cancelled requests from unaffected ones.
    settings.serverUrl = server.Base() + "/api/v0";  // no such service: every game request is refused
    ServerClientRig rig(settings);
    Outcomes o;
    rig.manager->AddRequest(o.Track(std::make_shared<SetDataRequest>("{}"), "set"));
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("en"), "promo"));
    rig.manager->AddRequest(o.Track(std::make_shared<SetScoreRequest>("en", 3), "score"));
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(o.seen.size(), 3u);
    // Both session requests are cancelled as soon as the creation fails. The promo request was
    // added between them but needs no profile, so it stays queued and reports last.
    EXPECT_EQ(o.seen[0], "set:cancel");
    EXPECT_EQ(o.seen[1], "score:cancel");
    EXPECT_EQ(o.seen[2].rfind("promo:ok:", 0), 0u) << o.seen[2];
    EXPECT_EQ(rig.Code(), "");

    // The next session request tries again.
    rig.manager->AddRequest(o.Track(std::make_shared<GetDataRequest>(), "get"));
    // The earlier failure is not remembered: a new session request starts a new creation, which
    // fails in the same way here.
    EXPECT_NE(dynamic_cast<const CreateProfileRequest*>(rig.manager->CurrentRequest()), nullptr);
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(o.seen.back(), "get:cancel");
}

TEST_F(ServerRequestManagerTest, CancellingLeavesTheRequestInFlightAndDropsQueuedProfileCreations) {
    ServerClientRig rig(SettingsFor(server.Base()));
    Outcomes o;
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("en"), "promo"));
    rig.manager->AddRequest(o.Track(std::make_shared<SetDataRequest>("{}"), "set"));
    rig.manager->AddRequest(o.Track(std::make_shared<ScoreListRequest>("fb", std::vector<std::string>{"x"}), "list"));
    rig.manager->AddRequest(o.Track(std::make_shared<GetDataRequest>(), "get"));
    EXPECT_EQ(rig.manager->QueuedCount(), 4u);  // create, set, list, get
    rig.manager->CancelAllSessionRequestsAndCreateProfile();
    // The cancels are reported inside the call itself, before another frame runs.
    EXPECT_EQ(o.seen, (std::vector<std::string>{"set:cancel", "get:cancel"}));
    // The score list remains, as it needs no profile. The queued creation has gone together with
    // the requests that needed it.
    EXPECT_EQ(rig.manager->QueuedCount(), 1u);
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(o.seen.size(), 4u);
    EXPECT_EQ(o.seen[2].rfind("promo:ok:", 0), 0u);
    EXPECT_EQ(o.seen[3], "list:ok:[]");
    // Still empty after the queue has drained, so the dropped creation was not sent later.
    EXPECT_EQ(rig.Code(), "");
}

TEST(ServerRetryTest, ATransportFailureHoldsTheQueueAndIsSentAgainAfterThirtySeconds) {
    TempDir folder;
    ReservedPort port;
    ServerClientRig rig(SettingsFor("http://127.0.0.1:" + std::to_string(port.Port())));
    Outcomes o;
    rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("en"), "promo"));
    rig.manager->AddRequest(o.Track(std::make_shared<ScoreCountRequest>("en", 1), "count"));
    // Nobody listens: the connection is refused and nothing is reported.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.web.ActiveCount() == 0; }));
    // One more frame after the connection has ended, so that the manager has had a chance to
    // report the failure if it were going to.
    rig.Frame();
    EXPECT_TRUE(o.seen.empty());

    // The port must be given up before the server starts, because the server is told to listen on
    // the same number.
    port.Release();
    DevServerProcess server(folder.Path() / "server.db", port.Port(), LANTROVE_SERVER_CONTENT);
    // Together with the loop this adds 29.0 + 20 x 0.01 = 29.2 seconds, still short of thirty. The
    // one-second frame further down takes the wait to 30.2 and lets the request go out.
    rig.Frame(29.0);
    for (int i = 0; i < 20; ++i) {
        rig.Frame(0.01);
    }
    EXPECT_TRUE(o.seen.empty()) << "sent again before 30 s";
    EXPECT_EQ(rig.web.ActiveCount(), 0u);
    // Just the count request is in the queue. The failed promo is held apart from it, keeps its
    // turn and is the first to report later.
    EXPECT_EQ(rig.manager->QueuedCount(), 1u);
    rig.Frame(1.0);
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(o.seen.size(), 2u);
    EXPECT_EQ(o.seen[0].rfind("promo:ok:", 0), 0u) << o.seen[0];
    EXPECT_EQ(o.seen[1], "count:ok:0");
}

// A server that answers every request with one fixed body: the outcomes the envelope gives
// through the whole client.
TEST(ServerEnvelopeTest, EachKindOfBodyReachesItsCallback) {
    httplib::Server fake;
    std::string body;
    int status = 200;
    std::mutex mutex;
    // The handler runs on the server's side while the test changes body and status between cases,
    // so both are read and written under the mutex.
    fake.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.status = status;
        res.set_content(body, "application/json");
    });
    // The port is bound before the thread starts, so its number is known when the client's
    // settings are made.
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { fake.listen_after_bind(); });
    struct Case {
        const char* body;
        int status;
        const char* outcome;
    };
    {
        ServerClientRig rig(SettingsFor("http://127.0.0.1:" + std::to_string(port)));
        // The outcome follows the body and not the HTTP status: a 500 with an error code gives
        // that code, and a 404 with a response is still a success.
        for (const Case& c : {Case{"", 200, "r:fail"}, Case{"{}", 200, "r:error:0"},
                              Case{"{\"error\":{\"code\":7},\"response\":1}", 500, "r:error:7"},
                              Case{"{\"response\":\"x\"}", 404, "r:ok:\"x\""}}) {
            {
                std::lock_guard lock(mutex);
                body = c.body;
                status = c.status;
            }
            // A fresh list for each case. Comparing the whole list also shows that exactly one
            // callback ran.
            Outcomes o;
            rig.manager->AddRequest(o.Track(std::make_shared<CrossPromoRequest>("en"), "r"));
            ASSERT_TRUE(rig.RunUntilIdle());
            EXPECT_EQ(o.seen, std::vector<std::string>{c.outcome}) << c.body;
        }
    }
    // Makes listen_after_bind return; without it the join below would wait forever.
    fake.stop();
    thread.join();
}

TEST_F(ServerRequestManagerTest, AuthOrLinkLinksANewAccountFindsItsProfileElsewhereAndReportsARefusal) {
    ServerClientRig first(SettingsFor(server.Base()));
    // Shared by the three clients below, so the expected list grows by one entry with each
    // sign-in.
    std::vector<std::string> seen;
    auto success = [&](bool existing) { seen.push_back(existing ? "existing" : "linked"); };
    auto fail = [&] { seen.push_back("fail"); };

    // Unknown account: the player's profile is made and the account linked to it.
    first.helper->AuthOrLink("fb", "token-of-ann", success, fail);
    ASSERT_TRUE(first.RunUntilIdle());
    EXPECT_EQ(seen, std::vector<std::string>{"linked"});
    ASSERT_TRUE(IsHexCode(first.Code()));

    // Another device of the same account: its own pending session requests are dropped and it
    // takes over the linked profile.
    ServerClientRig second(SettingsFor(server.Base()));
    // Gives the second client a code of its own, so that taking over the linked profile shows as a
    // change of code.
    second.storage->Player().SetSpecialCodeAndSave("0123456789abcdef0123456789abcdef");
    Outcomes o;
    second.helper->AuthOrLink("fb", "token-of-ann", success, fail);
    // Waits behind the sign-in. Once the account turns out to have another profile this request is
    // cancelled, so data meant for the old profile is not written to the new one.
    second.manager->AddRequest(o.Track(std::make_shared<SetDataRequest>("{}"), "set"));
    ASSERT_TRUE(second.RunUntilIdle());
    EXPECT_EQ(seen, (std::vector<std::string>{"linked", "existing"}));
    EXPECT_EQ(second.Code(), first.Code());
    EXPECT_EQ(second.env.prefs->GetString("special_code"), first.Code());
    EXPECT_EQ(o.seen, std::vector<std::string>{"set:cancel"});

    // A profile the server does not know cannot take a new account: linking is refused.
    ServerClientRig third(SettingsFor(server.Base()));
    third.storage->Player().SetSpecialCodeAndSave("fedcba9876543210fedcba9876543210");
    // This account is unknown to the server, so the sign-in goes on to linking, and the refusal
    // there ends in the fail callback.
    third.helper->AuthOrLink("fb", "token-of-bob", success, fail);
    ASSERT_TRUE(third.RunUntilIdle());
    EXPECT_EQ(seen, (std::vector<std::string>{"linked", "existing", "fail"}));

    // An account linked already cannot be linked again (error 4).
    Outcomes again;
    // Sent directly, because AuthOrLink would recognise the account and report "existing" without
    // trying to link it.
    auto link = std::make_shared<LinkRequest>("fb", "token-of-ann");
    first.manager->AddRequest(again.Track(link, "link"));
    ASSERT_TRUE(first.RunUntilIdle());
    EXPECT_EQ(again.seen, std::vector<std::string>{"link:error:4"});
}

TEST_F(ServerRequestManagerTest, TheCrossPromotionUpdateStoresTheIconOfThePlayersLanguage) {
    ServerClientRig rig(SettingsFor(server.Base()));
    // The language has to be set before the update is asked for; it shows up again in the stored
    // link as lang=ru.
    rig.storage->Player().ChangeLangAndSave("ru");
    rig.helper->UpdateCrossPromo();
    ASSERT_TRUE(rig.RunUntilIdle());
    const auto& promo = rig.storage->Player().CrossPromo();
    ASSERT_TRUE(promo.HasValue());
    EXPECT_EQ(promo.Value()["link"].AsString(), "https://example.org/another-game?lang=ru");
    EXPECT_EQ(promo.Value()["image"].AsString(), server.Base() + "/v1/ads/pictures/promo.png");
    EXPECT_NE(rig.env.prefs->GetString("cross_promo_cache").find("lang=ru"), std::string::npos);
    EXPECT_EQ(rig.env.signals.Count(Lantrove::Data::Player::PlayerSignal::CrossPromoUpdate), 1);

    // A failed update keeps what was cached.
    server.Stop();
    rig.helper->UpdateCrossPromo();
    // Waits for the connection to end instead of for an idle client: a transport failure keeps the
    // request for a later retry, so the manager does not become idle here.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.web.ActiveCount() == 0; }));
    rig.Frame();
    EXPECT_EQ(rig.storage->Player().CrossPromo().Value()["link"].AsString(),
              "https://example.org/another-game?lang=ru");
}

}  // namespace
}  // namespace Lantrove::Environment::Network::Server
