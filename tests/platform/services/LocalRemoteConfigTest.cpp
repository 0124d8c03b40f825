/*
 * Follows LocalRemoteConfig from a fetch to the values it hands out. A fetch takes values from a
 * local file and, when an address is given, from the answer of an injected UrlFetcher; they become
 * active, and the callback runs, at a later Poll. Active values are also kept in a second file,
 * which the next service built on the same directory loads. A failed fetch leaves the active
 * values alone, and since the callback receives true even then, the tests read the outcome from
 * LastFetch.
 */
#include "platform/services/LocalRemoteConfig.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Platform::Services;

namespace {

// The call count exposes a callback that runs twice. The completed flag is only the callback's
// argument and does not mean success: a failed fetch sets it too.
struct FetchResult {
    int calls = 0;
    bool completed = false;
};

// A single Poll is enough only when there is no address or the fetcher answers within its own
// call; a delayed answer would leave the fetch pending. The callback refers to result, which
// therefore has to outlive the fetch.
void FetchNow(LocalRemoteConfig& config, FetchResult& result) {
    config.FetchAndActivate([&result](bool completed) {
        ++result.calls;
        result.completed = completed;
    });
    config.Poll();
}

}  // namespace

TEST(LocalRemoteConfig, FetchFromFileActivatesOnPoll) {
    TempDir dir;
    // Each value has another JSON type, to show how it turns into text: the array becomes compact
    // "[5,5]", the string "[30]" loses its quotes, true becomes "true", and null counts as no
    // value at all.
    dir.Write(LocalRemoteConfig::ConfigFileName,
              R"({"group":"b","ads_time_between_refresh_banner":45,"economic_size_gift":[5,5],)"
              R"("ads_time_between_interstitial":"[30]","flag":true,"nothing":null})");
    // The options are the directory, the address and the fetcher; with an empty address only the
    // file is used.
    LocalRemoteConfig config({dir.Path(), "", nullptr});

    FetchResult result;
    config.FetchAndActivate([&result](bool completed) {
        ++result.calls;
        result.completed = completed;
    });
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Pending);
    EXPECT_EQ(result.calls, 0) << "completion must wait for the next poll";
    // The file is already there, but none of its values may show before the poll.
    EXPECT_EQ(config.GetValue("group").Source(), ValueSource::None);

    config.Poll();
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Success);

    EXPECT_EQ(config.GetValue("group").Source(), ValueSource::Remote);
    EXPECT_EQ(config.GetValue("group").StringValue(), "b");
    EXPECT_EQ(config.GetValue("ads_time_between_refresh_banner").LongValue(), 45);
    EXPECT_EQ(config.GetValue("economic_size_gift").StringValue(), "[5,5]");
    EXPECT_EQ(config.GetValue("ads_time_between_interstitial").StringValue(), "[30]");
    EXPECT_EQ(config.GetValue("flag").StringValue(), "true");
    EXPECT_EQ(config.GetValue("nothing").Source(), ValueSource::None);
    EXPECT_EQ(config.GetValue("absent").Source(), ValueSource::None);

    config.Poll();
    EXPECT_EQ(result.calls, 1) << "a fetch completes once";
}

TEST(LocalRemoteConfig, EditedFileIsSeenAfterTheNextFetch) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"a","economic_max_value_extra":50})");
    LocalRemoteConfig config({dir.Path(), "", nullptr});
    FetchResult first;
    FetchNow(config, first);
    ASSERT_EQ(config.GetValue("group").StringValue(), "a");

    // The second text leaves out economic_max_value_extra, so that key must disappear after the
    // fetch instead of surviving from the first set.
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"c"})");
    EXPECT_EQ(config.GetValue("group").StringValue(), "a") << "nothing changes before a fetch";
    FetchResult second;
    FetchNow(config, second);
    EXPECT_EQ(config.GetValue("group").StringValue(), "c");
    EXPECT_EQ(config.GetValue("economic_max_value_extra").Source(), ValueSource::None)
            << "a fetch replaces the whole set of active values";
}

TEST(LocalRemoteConfig, ActivatedValuesOutliveARestart) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"kept","economic_count_levels_for_gift":3})");
    {
        LocalRemoteConfig config({dir.Path(), "", nullptr});
        FetchResult result;
        FetchNow(config, result);
    }
    // With the configuration file gone, the values seen below can only come from the stored active
    // set.
    std::filesystem::remove(dir.Path() / LocalRemoteConfig::ConfigFileName);

    LocalRemoteConfig restarted({dir.Path(), "", nullptr});
    // Restored values still count as Remote, although this service has not fetched anything yet.
    EXPECT_EQ(restarted.GetValue("group").Source(), ValueSource::Remote);
    EXPECT_EQ(restarted.GetValue("group").StringValue(), "kept");
    EXPECT_EQ(restarted.GetValue("economic_count_levels_for_gift").LongValue(), 3);

    FetchResult result;
    FetchNow(restarted, result);
    EXPECT_EQ(restarted.LastFetch(), LastFetchStatus::Failure) << "no file and no address: nothing to fetch";
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(restarted.GetValue("group").StringValue(), "kept");
}

TEST(LocalRemoteConfig, BrokenFileFailsTheFetchAndKeepsTheActiveValues) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"a"})");
    LocalRemoteConfig config({dir.Path(), "", nullptr});
    FetchResult first;
    FetchNow(config, first);

    // One text is cut short, two are valid JSON but not objects, and one is empty. Each must fail
    // the fetch without touching the value from the first one.
    for (const char* broken : {R"({"group": "b",)", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(broken);
        dir.Write(LocalRemoteConfig::ConfigFileName, broken);
        FetchResult result;
        FetchNow(config, result);
        EXPECT_EQ(config.LastFetch(), LastFetchStatus::Failure);
        EXPECT_EQ(config.GetValue("group").StringValue(), "a");
    }

    // The service is built before its directory exists, so construction has to cope with that.
    // With no earlier values to fall back on, the failed fetch leaves the key without a source.
    LocalRemoteConfig fresh({dir.Path() / "other", "", nullptr});
    std::filesystem::create_directories(dir.Path() / "other");
    dir.Write("other/remote_config.json", "{not json");
    FetchResult result;
    FetchNow(fresh, result);
    EXPECT_EQ(fresh.LastFetch(), LastFetchStatus::Failure);
    EXPECT_EQ(fresh.GetValue("group").Source(), ValueSource::None);
}

TEST(LocalRemoteConfig, DamagedActiveFileIsSetAside) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ActiveFileName, "{\"group\":");
    // Building the service is enough to rename the damaged file; no fetch is needed. It then
    // starts with no active values.
    LocalRemoteConfig config({dir.Path(), "", nullptr});
    EXPECT_EQ(config.GetValue("group").Source(), ValueSource::None);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "remote_config_active.json.damaged"));
}

TEST(LocalRemoteConfig, AddressValuesAreOverriddenByTheFile) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"file"})");
    std::string askedFor;
    std::function<void(bool, std::string)> answer;
    // Stores the completion instead of calling it, so the test decides when the address answers.
    // The variables it refers to are declared before the service and so outlive it.
    UrlFetcher fetcher = [&](const std::string& url, std::function<void(bool, std::string)> done) {
        askedFor = url;
        answer = std::move(done);
    };
    LocalRemoteConfig config({dir.Path(), "http://127.0.0.1:1/config", fetcher});

    FetchResult result;
    config.FetchAndActivate([&result](bool completed) {
        ++result.calls;
        result.completed = completed;
    });
    // The file could be read at once, but the fetch stays pending as long as the address has not
    // answered.
    config.Poll();
    EXPECT_EQ(askedFor, "http://127.0.0.1:1/config");
    EXPECT_EQ(result.calls, 0) << "waits for the address to answer";
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Pending);

    // The two sources are merged key by key: group is in both and the file's value wins, while
    // economic_max_value_extra comes only from the answer and stays 70.
    answer(true, R"({"group":"remote","economic_max_value_extra":70})");
    config.Poll();
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(config.LastFetch(), LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("group").StringValue(), "file");
    EXPECT_EQ(config.GetValue("economic_max_value_extra").LongValue(), 70);
}

TEST(LocalRemoteConfig, FailedAddressFailsTheFetch) {
    TempDir dir;
    // The first answer reports failure; the second reports success but its body is not JSON. Both
    // rounds share one directory, so the check for no source also shows that the first failure
    // stored nothing the second could load.
    for (const auto& answer : {std::pair{false, std::string()}, std::pair{true, std::string("<html>")}}) {
        const bool ok = answer.first;
        const std::string body = answer.second;
        // The fetcher holds copies of the answer and calls done before returning, which is why the
        // single Poll in FetchNow completes the fetch.
        LocalRemoteConfig config(
                {dir.Path(), "http://127.0.0.1:1/config",
                 [ok, body](const std::string&, std::function<void(bool, std::string)> done) { done(ok, body); }});
        FetchResult result;
        FetchNow(config, result);
        EXPECT_EQ(config.LastFetch(), LastFetchStatus::Failure);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(config.GetValue("group").Source(), ValueSource::None);
    }
}

TEST(LocalRemoteConfig, LateAnswerAfterTheServiceIsGoneIsIgnored) {
    TempDir dir;
    // Declared outside the inner scope so that the completion outlives the service that passed it
    // on.
    std::function<void(bool, std::string)> answer;
    {
        LocalRemoteConfig config(
                {dir.Path(), "http://127.0.0.1:1/config",
                 [&](const std::string&, std::function<void(bool, std::string)> done) { answer = std::move(done); }});
        // Nothing polls here, so FetchAndActivate itself must ask the fetcher; the check after the
        // scope confirms that it did.
        config.FetchAndActivate([](bool) { FAIL() << "the service is gone"; });
    }
    ASSERT_TRUE(answer);
    // The service is destroyed by now, so this call must neither reach it nor run the callback,
    // whose FAIL would end up in the result.
    answer(true, R"({"group":"late"})");
}

TEST(LocalRemoteConfig, DependencyCheckCompletesOnTheNextPoll) {
    TempDir dir;
    LocalRemoteConfig config({dir.Path(), "", nullptr});
    // An optional tells "not called yet" apart from every status the callback could deliver.
    std::optional<DependencyStatus> status;
    config.CheckDependencies([&status](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status.has_value());
    config.Poll();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, DependencyStatus::Available);
}

TEST(LocalRemoteConfig, ServiceDefaultsHaveTheirOwnSource) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"a":"remote"})");
    LocalRemoteConfig config({dir.Path(), "", nullptr});
    // Defaults hold until a remote value covers the same key. After the fetch "a" becomes Remote,
    // while "b", which the file does not mention, keeps its default "12" and still converts to a
    // number.
    config.SetDefaults({{"a", "default"}, {"b", "12"}});
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Default);
    FetchResult result;
    FetchNow(config, result);
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Remote);
    EXPECT_EQ(config.GetValue("a").StringValue(), "remote");
    EXPECT_EQ(config.GetValue("b").Source(), ValueSource::Default);
    EXPECT_EQ(config.GetValue("b").LongValue(), 12);
}

TEST(ConfigValue, LongValue) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;  // nullopt: throws
    };
    // Surrounding spaces are accepted and fractions are cut towards zero, so -2.9 gives -2. The
    // largest 64-bit value must come out exact, which a double could not hold, and 4294967297
    // would turn into 1 if narrowed to 32 bits. Trailing letters, an empty text, a list, and 1e30,
    // which is out of range, must throw.
    const Case cases[] = {
            {"30", 30},
            {" 7 ", 7},
            {"-5", -5},
            {"2.9", 2},
            {"-2.9", -2},
            {"9223372036854775807", INT64_MAX},
            {"4294967297", 4294967297},
            {"abc", std::nullopt},
            {"", std::nullopt},
            {"12abc", std::nullopt},
            {"1e30", std::nullopt},
            {"[40, 60]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue value(c.text, ValueSource::Remote);
        if (c.expected) {
            EXPECT_EQ(value.LongValue(), *c.expected);
        } else {
            EXPECT_THROW(value.LongValue(), std::invalid_argument);
        }
    }
}

TEST(LocalRemoteConfig, HugeFilesAreNotRead) {
    struct Case {
        const char* name;
        std::size_t padding;
        bool read;
    };
    const Case cases[] = {{"a few kilobytes", 4000, true}, {"over the limit", 5u * 1024u * 1024u, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Valid JSON at either size, so only its length can cause a refusal in the three
        // situations below.
        const std::string text = R"({"group":"big","pad":")" + std::string(c.padding, 'x') + R"("})";
        {
            // The values activated in an earlier run.
            TempDir dir;
            dir.Write(LocalRemoteConfig::ActiveFileName, text);
            // Capturing starts before construction because that is when the active file is read.
            TestSupport::LogCapture log;
            LocalRemoteConfig config({dir.Path(), "", nullptr});
            // A refused active file counts as no values, and a key without a value reads as an
            // empty string.
            EXPECT_EQ(config.GetValue("group").StringValue(), c.read ? "big" : "");
            EXPECT_EQ(log.Count(Platform::Log::Level::Warn, LocalRemoteConfig::ActiveFileName), c.read ? 0u : 1u);
        }
        {
            // The file a fetch reads: refused, the fetch fails and the active values stay.
            TempDir dir;
            dir.Write(LocalRemoteConfig::ActiveFileName, R"({"group":"kept"})");
            dir.Write(LocalRemoteConfig::ConfigFileName, text);
            LocalRemoteConfig config({dir.Path(), "", nullptr});
            // Capturing starts after construction, so only the fetch's own warnings are counted.
            TestSupport::LogCapture log;
            FetchResult result;
            FetchNow(config, result);
            EXPECT_EQ(config.LastFetch(), c.read ? LastFetchStatus::Success : LastFetchStatus::Failure);
            EXPECT_EQ(config.GetValue("group").StringValue(), c.read ? "big" : "kept");
            EXPECT_EQ(log.Count(Platform::Log::Level::Warn, LocalRemoteConfig::ConfigFileName), c.read ? 0u : 1u);
        }
        {
            // The answer of the address: what is activated is written to the active file, which
            // the next start must be able to read.
            TempDir dir;
            dir.Write(LocalRemoteConfig::ActiveFileName, R"({"group":"kept"})");
            LocalRemoteConfig config(
                    {dir.Path(), "http://127.0.0.1:1/config",
                     [&text](const std::string&, std::function<void(bool, std::string)> done) { done(true, text); }});
            TestSupport::LogCapture log;
            FetchResult result;
            FetchNow(config, result);
            EXPECT_EQ(config.LastFetch(), c.read ? LastFetchStatus::Success : LastFetchStatus::Failure);
            EXPECT_EQ(config.GetValue("group").StringValue(), c.read ? "big" : "kept");
            // The warning is looked for by host, port and path, since there is no file name to
            // report for an answer.
            EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "127.0.0.1:1/config"), c.read ? 0u : 1u);
        }
    }
}
