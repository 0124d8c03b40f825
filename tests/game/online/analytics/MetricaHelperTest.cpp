/*
 * Drives the static calls of MetricaHelper and checks what arrives at the services behind it. A
 * Binding names up to three services and is in force for its own lifetime, so each test makes one
 * before it expects a call to arrive. The local services write one JSON object per line into files
 * of a temporary folder, and the tests read those files back to compare names, values, kinds and
 * order. Throwing and null services stand in for the failures that the helper must keep from its
 * caller.
 */
#include "game/online/analytics/MetricaHelper.hpp"

#include "platform/services/LocalAnalytics.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

using Lantrove::Helpers::MetricaHelper;
using Lantrove::Helpers::MetricaParams;
using Lantrove::Helpers::MetricaServices;
using Platform::Services::TypedParameter;

namespace {

// A file that cannot be opened gives an empty list, because the first getline fails at once, so a
// check for no lines holds for a missing file as well as an empty one. A line that is not valid
// JSON throws and fails the test. The ordered JSON type keeps keys as they were written, which
// lets the tests compare dumped text.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

// The three local services over one data folder, bound for the test's lifetime.
struct LocalAnalytics {
    explicit LocalAnalytics(const std::filesystem::path& dir) : events(dir), typed(dir) {}
    Platform::Services::LocalEventProfileAnalytics events;
    Platform::Services::LocalTypedAnalytics typed;
    Platform::Services::LocalInitOnlyAnalytics third;
    // Declared last because it takes the addresses of the three services above: members are built
    // in order and destroyed in reverse, so the binding ends before the services it points to.
    MetricaHelper::Binding binding{{&events, &typed, &third}};
};

class ThrowingEvents final : public Platform::Services::IEventProfileAnalytics {
public:
    void ReportEvent(const std::string&, const MetricaParams*) override { throw std::runtime_error("down"); }
    void ReportProfileAttribute(const std::string&, double) override { throw std::runtime_error("down"); }
    // Throws an int on purpose: a handler that catches just std::exception would let this one
    // through, while the other overloads would still pass.
    void ReportProfileAttribute(const std::string&, const std::string&) override { throw 42; }
    void ReportProfileAttribute(const std::string&, bool) override { throw std::runtime_error("down"); }
};

class ThrowingTyped final : public Platform::Services::ITypedAnalytics {
public:
    void LogEvent(const std::string&, const std::vector<TypedParameter>&) override { throw std::logic_error("down"); }
};

class ThrowingThird final : public Platform::Services::IInitOnlyAnalytics {
public:
    void Initialize() override { throw std::runtime_error("down"); }
};

}  // namespace

TEST(MetricaHelper, ConvertsParametersForTheTypedService) {
    struct Case {
        const char* name;
        MetricaParams::Value value;
        decltype(TypedParameter::Value) expected;
    };
    // The expected column shows the target kinds. Floats widen to double, so 0.1f is compared with
    // its own widened value, about 0.1000000015, and not with 0.1. Integers become 64-bit, and 1
    // << 40 (1099511627776) would show a cut to 32 bits. Booleans become the texts "True" and
    // "False", and an empty text stays a parameter.
    const Case cases[] = {
            {"double", 0.25, 0.25},
            {"float", 0.5f, 0.5},
            {"float_inexact", 0.1f, static_cast<double>(0.1f)},
            {"int", std::int32_t{-7}, std::int64_t{-7}},
            {"long", std::int64_t{1} << 40, std::int64_t{1} << 40},
            {"true", true, std::string("True")},
            {"false", false, std::string("False")},
            {"text", std::string("pack"), std::string("pack")},
            {"empty_text", std::string(), std::string()},
    };
    MetricaParams params;
    std::vector<TypedParameter> expected;
    // Each value is converted alone, so that a failure names its case, and is also added to a
    // shared map whose conversion is compared as a whole after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MetricaParams single{{c.name, c.value}};
        auto converted = MetricaHelper::ConvertParameters(&single);
        ASSERT_EQ(converted.size(), 1u);
        EXPECT_EQ(converted[0], (TypedParameter{c.name, c.expected}));
        params.Set(c.name, c.value);
        expected.push_back({c.name, c.expected});
    }
    EXPECT_EQ(MetricaHelper::ConvertParameters(&params), expected) << "map order is kept";
    // A null pointer and an empty map give the same empty result, so an event without parameters
    // needs no special case at the typed service.
    EXPECT_TRUE(MetricaHelper::ConvertParameters(nullptr).empty());
    MetricaParams none;
    EXPECT_TRUE(MetricaHelper::ConvertParameters(&none).empty());
}

TEST(MetricaHelper, EventReachesBothServices) {
    TempDir dir;
    LocalAnalytics analytics(dir.Path());
    MetricaParams base{{"game_mode", "pack"}, {"session", 2}, {"ratio", 0.5f}, {"sound", true}};
    MetricaHelper::Event("game_hint", base);
    MetricaHelper::Event("open_game_screen");

    auto events = ReadLines(analytics.events.EventsFile());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "game_hint");
    // Comparing the dumped text fixes the order of the keys and the kind of each value at once.
    // The boolean stays a JSON boolean here, while the typed service below receives it as the
    // string "True".
    EXPECT_EQ(events[0]["params"].dump(), R"({"game_mode":"pack","session":2,"ratio":0.5,"sound":true})");
    EXPECT_EQ(events[1]["event"], "open_game_screen");
    // The two services record missing parameters differently: this one leaves the key out, the
    // typed one writes an empty array.
    EXPECT_FALSE(events[1].contains("params"));

    auto typed = ReadLines(analytics.typed.EventsFile());
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0]["event"], "game_hint");
    EXPECT_EQ(typed[0]["params"].dump(), R"([{"name":"game_mode","string":"pack"},{"name":"session","int":2},)"
                                         R"({"name":"ratio","double":0.5},{"name":"sound","string":"True"}])");
    EXPECT_EQ(typed[1]["params"].dump(), "[]");
}

TEST(MetricaHelper, EventsKeepTheirOrder) {
    TempDir dir;
    LocalAnalytics analytics(dir.Path());
    MetricaParams base{{"game_mode", "pack"}};
    for (const char* name : {"game_complete_level", "game_complete_pack", "game_complete_pack_3"}) {
        MetricaHelper::Event(name, base);
    }
    // Each service has its own file, so the order is checked separately in both.
    for (const auto& file : {analytics.events.EventsFile(), analytics.typed.EventsFile()}) {
        auto lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["event"], "game_complete_level");
        EXPECT_EQ(lines[1]["event"], "game_complete_pack");
        EXPECT_EQ(lines[2]["event"], "game_complete_pack_3");
    }
}

TEST(MetricaHelper, InfoGoesToTheEventAndProfileServiceOnly) {
    TempDir dir;
    LocalAnalytics analytics(dir.Path());
    MetricaHelper::Info("info_event", {{"k", 1}});
    MetricaHelper::Info("bare_info");
    auto events = ReadLines(analytics.events.EventsFile());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "info_event");
    EXPECT_EQ(events[0]["params"]["k"], 1);
    EXPECT_EQ(events[1]["event"], "bare_info");
    // Holds whether or not the typed service has made its file, since ReadLines gives an empty
    // list in both cases.
    EXPECT_TRUE(ReadLines(analytics.typed.EventsFile()).empty());
}

TEST(MetricaHelper, ProfileAttributesKeepTheirKinds) {
    TempDir dir;
    LocalAnalytics analytics(dir.Path());
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldSound, false);
    // A string literal would rather convert to bool than to std::string in overload resolution, so
    // this call also shows that a plain literal is recorded as text and not as true.
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldLanguage, "de");
    // Integers are stored as floating-point numbers: 1 is expected back as 1.0, and the 40 below
    // as 40.0.
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldTheme, 1);
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldPassedCalendarLevels, 12.0);
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldPassedPacksLevels, std::int32_t{40});
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldNoAds, true);

    auto profile = ReadLines(analytics.events.ProfileFile());
    ASSERT_EQ(profile.size(), 6u);
    const std::pair<const char*, nlohmann::ordered_json> expected[] = {
            {"sound", false},
            {"lang", "de"},
            {"theme", 1.0},
            {"passed_calendar_levels", 12.0},
            {"passed_packs_levels", 40.0},
            {"noads", true},
    };
    for (std::size_t i = 0; i < profile.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(profile[i]["attribute"], expected[i].first);
        EXPECT_EQ(profile[i]["value"], expected[i].second);
        // The type needs its own check because the JSON library treats 1 and 1.0 as equal, so the
        // comparison of values alone would accept an integer.
        EXPECT_EQ(profile[i]["value"].type(), expected[i].second.type());
    }
    EXPECT_TRUE(ReadLines(analytics.typed.EventsFile()).empty()) << "profile updates are not events";
}

TEST(MetricaHelper, InitStartsTheThirdService) {
    TempDir dir;
    LocalAnalytics analytics(dir.Path());
    EXPECT_FALSE(analytics.third.Initialized());
    // Building and binding the service leave it uninitialized, as the check above shows; this call
    // is what starts it.
    MetricaHelper::Init();
    EXPECT_TRUE(analytics.third.Initialized());
}

TEST(MetricaHelper, ThrowingServicesAreSwallowed) {
    TempDir dir;
    Platform::Services::LocalTypedAnalytics typed(dir.Path());
    ThrowingEvents events;
    ThrowingThird third;
    {
        // The typed service is a working one, so its file can show what still gets through while
        // the other two throw. The block ends this binding before the next one is made.
        MetricaHelper::Binding binding({&events, &typed, &third});
        EXPECT_NO_THROW(MetricaHelper::Init());
        EXPECT_NO_THROW(MetricaHelper::Event("still_typed", {{"k", true}}));
        EXPECT_NO_THROW(MetricaHelper::Info("lost"));
        EXPECT_NO_THROW(MetricaHelper::SetProfile(MetricaHelper::ProfileFieldSound, true));
        // The text overload is the one that throws an int, so this call covers exceptions that do
        // not derive from std::exception.
        EXPECT_NO_THROW(MetricaHelper::SetProfile(MetricaHelper::ProfileFieldLanguage, "en"));
        EXPECT_NO_THROW(MetricaHelper::SetProfile(MetricaHelper::ProfileFieldTheme, 2.0));
    }
    auto lines = ReadLines(typed.EventsFile());
    // Just the Event call leaves a line: Info and the profile updates go to the throwing service
    // and are lost without a trace.
    ASSERT_EQ(lines.size(), 1u) << "a failing first service does not stop the second";
    EXPECT_EQ(lines[0]["event"], "still_typed");

    ThrowingTyped brokenTyped;
    // The path leads through remote_config.json, which the next line makes a plain file. No folder
    // can exist below a file, so this service has nowhere to write when the calls arrive.
    Platform::Services::LocalEventProfileAnalytics unwritable(dir.Path() / "remote_config.json" / "x");
    dir.Write("remote_config.json", "a file where a folder should be");
    MetricaHelper::Binding binding({&unwritable, &brokenTyped, nullptr});
    EXPECT_NO_THROW(MetricaHelper::Event("nowhere", {{"k", 1}}));
    EXPECT_NO_THROW(MetricaHelper::SetProfile(MetricaHelper::ProfileFieldNoAds, false));
    // The third service is null in this binding, so Init must cope with a missing service as well
    // as with a throwing one.
    EXPECT_NO_THROW(MetricaHelper::Init());
}

TEST(MetricaHelper, BindingsNestAndUnboundCallsDoNothing) {
    TempDir dir;
    // No binding of this test exists yet, so these calls have no service to reach and must simply
    // return.
    EXPECT_NO_THROW(MetricaHelper::Event("unbound"));
    EXPECT_NO_THROW(MetricaHelper::SetProfile(MetricaHelper::ProfileFieldSound, true));
    // Separate folders keep the two files apart, so each line shows which binding was in force
    // when its event was sent.
    Platform::Services::LocalEventProfileAnalytics outer(dir.Path() / "outer");
    Platform::Services::LocalEventProfileAnalytics inner(dir.Path() / "inner");
    MetricaHelper::Binding outerBinding({&outer, nullptr, nullptr});
    {
        MetricaHelper::Binding innerBinding({&inner, nullptr, nullptr});
        MetricaHelper::Event("to_inner");
    }
    // The end of the inner binding puts the outer one back in force; if it cleared the binding
    // instead, this event would be lost and the outer file would stay empty.
    MetricaHelper::Event("to_outer");
    auto innerLines = ReadLines(inner.EventsFile());
    auto outerLines = ReadLines(outer.EventsFile());
    ASSERT_EQ(innerLines.size(), 1u);
    ASSERT_EQ(outerLines.size(), 1u);
    EXPECT_EQ(innerLines[0]["event"], "to_inner");
    EXPECT_EQ(outerLines[0]["event"], "to_outer");
}
