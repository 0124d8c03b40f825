/*
 * Pins how a JSON value of ad unit ids becomes an ordered list with a mode, and how the current
 * position then moves over that list after loads and failures. Three parameterised tables hold the
 * cases: single id strings, whole JSON values, and step sequences for the rotation. Two plain
 * tests add the length cap and a default unit that cannot be parsed. Except for that last test,
 * containers are built through FromText and so share one default unit. Every case builds its own
 * data, so no position carries over from one case to the next.
 */
#include "framework/ads/data/AdIdsContainerData.hpp"

#include "platform/json/Json.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace Tindrel::Environment::Ads::Data;

namespace {

// Must stay in step with Default further down, which is this text after parsing: the part before
// the colon as the network, the rest as the id.
const std::string DefaultUnit = "mopub:0123456789abcdef0123456789abcdef";

// Takes the text of the member's value, not of a whole configuration, so "null" plays the part of
// a member that is absent.
AdIdsContainerData FromText(const std::string& member) {
    return AdIdsContainerData(Platform::Json::Parse(member, "test"), DefaultUnit);
}

// Where matches is false the network and id are not compared; those rows fill them with Unknown
// and an empty string.
struct ParseCase {
    std::string raw;
    bool matches;
    AdNetwork network;
    std::string id;
};

class AdIdDataParse : public testing::TestWithParam<ParseCase> {};

TEST_P(AdIdDataParse, SplitsAtTheFirstColonAndNamesTheNetworkIgnoringCase) {
    const ParseCase& c = GetParam();
    const auto parsed = AdIdData::Parse(c.raw);
    // ASSERT rather than EXPECT, because a row that should match but gives an empty optional would
    // otherwise be dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.matches) << c.raw;
    if (c.matches) {
        EXPECT_EQ(parsed->Network, c.network) << c.raw;
        EXPECT_EQ(parsed->Id, c.id) << c.raw;
    }
}

// Only the first colon splits: "MoPub:a:b:c" gives the name "MoPub" and the id "a:b:c". An empty
// id is accepted but an empty name is not, and a line break in the id rejects the string. The name
// is not trimmed, so "yandex " with its space is Unknown. An unrecognised name still parses and
// keeps its id.
INSTANTIATE_TEST_SUITE_P(Table, AdIdDataParse,
                         testing::Values(ParseCase{"yandex:R-M-1-2", true, AdNetwork::Yandex, "R-M-1-2"},
                                         ParseCase{"YANDEX:R-M-1-2", true, AdNetwork::Yandex, "R-M-1-2"},
                                         ParseCase{"YaNdEx:R-M-1-2", true, AdNetwork::Yandex, "R-M-1-2"},
                                         ParseCase{"mopub:abc", true, AdNetwork::Mopub, "abc"},
                                         ParseCase{"MoPub:a:b:c", true, AdNetwork::Mopub, "a:b:c"},
                                         ParseCase{"mopub:", true, AdNetwork::Mopub, ""},
                                         ParseCase{"admob:123", true, AdNetwork::Unknown, "123"},
                                         ParseCase{"unknown:123", true, AdNetwork::Unknown, "123"},
                                         ParseCase{"yandex :1", true, AdNetwork::Unknown, "1"},
                                         ParseCase{"nocolon", false, AdNetwork::Unknown, ""},
                                         ParseCase{":id", false, AdNetwork::Unknown, ""},
                                         ParseCase{"", false, AdNetwork::Unknown, ""},
                                         ParseCase{"mopub:a\nb", false, AdNetwork::Unknown, ""}));

// The units of a row must not be empty, since the test reads their front as the expected current
// id. The networks are listed without repeats, in order of first appearance.
struct DocumentCase {
    const char* name;
    std::string member;
    AdMode mode;
    std::vector<AdIdData> units;
    std::vector<AdNetwork> networks;
};

class ContainerFromDocument : public testing::TestWithParam<DocumentCase> {};

TEST_P(ContainerFromDocument, BuildsTheUnitListAndMode) {
    const DocumentCase& c = GetParam();
    // Declared ahead of the container so that it exists while the constructor runs; its content is
    // not checked here.
    TestSupport::LogCapture log;
    const AdIdsContainerData container = FromText(c.member);
    EXPECT_EQ(container.Mode(), c.mode) << c.name;
    EXPECT_EQ(container.UnitIds(), c.units) << c.name;
    EXPECT_EQ(container.Networks(), c.networks) << c.name;
    EXPECT_EQ(container.CurrentId(), c.units.front()) << c.name;
}

// Expected wherever a row yields no usable id of its own.
const AdIdData Default{AdNetwork::Mopub, "0123456789abcdef0123456789abcdef"};

// The default steps in only when no entry is left: of the five entries "nocolon", 5, an object,
// ":x" and "yandex:y", just the last parses, and it stands alone. The mode is read independently
// of the ids, so an empty array with "roller" keeps Roller. A missing or non-text mode gives
// First, while the text "First" gives Roller because case counts.
INSTANTIATE_TEST_SUITE_P(
        Table, ContainerFromDocument,
        testing::Values(
                DocumentCase{"missing member", "null", AdMode::First, {Default}, {AdNetwork::Mopub}},
                DocumentCase{"empty object", "{}", AdMode::First, {Default}, {AdNetwork::Mopub}},
                DocumentCase{"one yandex unit in mixed case",
                             R"({"ids":"YandEx:R-M-77","mode":"first"})",
                             AdMode::First,
                             {{AdNetwork::Yandex, "R-M-77"}},
                             {AdNetwork::Yandex}},
                DocumentCase{"empty text", R"({"ids":""})", AdMode::First, {Default}, {AdNetwork::Mopub}},
                DocumentCase{
                        "empty array", R"({"ids":[],"mode":"roller"})", AdMode::Roller, {Default}, {AdNetwork::Mopub}},
                DocumentCase{"array in order",
                             R"({"ids":["mopub:a","yandex:b","mopub:c"],"mode":"roller"})",
                             AdMode::Roller,
                             {{AdNetwork::Mopub, "a"}, {AdNetwork::Yandex, "b"}, {AdNetwork::Mopub, "c"}},
                             {AdNetwork::Mopub, AdNetwork::Yandex}},
                DocumentCase{"mode compared exactly",
                             R"({"ids":"mopub:a","mode":"First"})",
                             AdMode::Roller,
                             {{AdNetwork::Mopub, "a"}},
                             {AdNetwork::Mopub}},
                DocumentCase{"unknown network kept",
                             R"({"ids":["other:x","mopub:a"]})",
                             AdMode::First,
                             {{AdNetwork::Unknown, "x"}, {AdNetwork::Mopub, "a"}},
                             {AdNetwork::Unknown, AdNetwork::Mopub}},
                DocumentCase{"ids of another type", R"({"ids":42})", AdMode::First, {Default}, {AdNetwork::Mopub}},
                DocumentCase{"entries that do not parse are skipped",
                             R"({"ids":["nocolon",5,{"a":1},":x","yandex:y"]})",
                             AdMode::First,
                             {{AdNetwork::Yandex, "y"}},
                             {AdNetwork::Yandex}},
                DocumentCase{
                        "no entry parses", R"({"ids":["bad",null]})", AdMode::First, {Default}, {AdNetwork::Mopub}},
                DocumentCase{"mode of another type",
                             R"({"ids":"mopub:a","mode":1})",
                             AdMode::First,
                             {{AdNetwork::Mopub, "a"}},
                             {AdNetwork::Mopub}}),
        [](const testing::TestParamInfo<DocumentCase>& info) {
            // GoogleTest accepts only letters, digits and underscores here, and the names must be
            // unique: "missing member" becomes "missing_member". Two rows differing only in
            // punctuation would collide.
            std::string name = info.param.name;
            for (char& ch : name) {
                // The cast matters where char is signed, as std::isalnum is undefined for negative
                // values other than EOF.
                if (!std::isalnum(static_cast<unsigned char>(ch))) {
                    ch = '_';
                }
            }
            return name;
        });

// The 5000 entries have to stay above MaxUnits, or nothing would be cut.
TEST(AdIdsContainerData, AHugeArrayIsCutAndLogged) {
    std::string member = R"({"ids":[)";
    for (int i = 0; i < 5000; ++i) {
        // A comma precedes every entry but the first, which keeps the array valid JSON:
        // "mopub:u0","mopub:u1" and so on.
        member += (i > 0 ? "," : "") + std::string("\"mopub:u") + std::to_string(i) + "\"";
    }
    member += "]}";
    TestSupport::LogCapture log;
    const AdIdsContainerData container = FromText(member);
    EXPECT_EQ(container.UnitIds().size(), AdIdsContainerData::MaxUnits);
    // Ids carry their index, so the last one kept proves that the head of the array survives and
    // the tail is dropped.
    EXPECT_EQ(container.UnitIds().back().Id, "u" + std::to_string(AdIdsContainerData::MaxUnits - 1));
    // One warning for the whole array, not one for each dropped entry.
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "only the first"), 1u);
}

// With no colon in "garbage" the fallback itself fails to parse. The list still gets one unit, so
// CurrentId has something to return.
TEST(AdIdsContainerData, ADefaultThatDoesNotParseGivesAnUnknownUnitAndAnError) {
    TestSupport::LogCapture log;
    const AdIdsContainerData container(Platform::Json::Parse("{}", "test"), "garbage");
    ASSERT_EQ(container.UnitIds().size(), 1u);
    EXPECT_EQ(container.CurrentId().Network, AdNetwork::Unknown);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "default unit"), 1u);
}

// Each step: 's' a successful load, 'f' a failure; the index after it and, for a failure, the
// answer of SwitchIdAfterFail.
struct RotationCase {
    const char* name;
    AdMode mode;
    std::string steps;
    // One entry for each character of steps, successes included.
    std::vector<std::size_t> indexes;
    std::string answers;  // per 'f' step: 't' or 'f'
};

class Rotation : public testing::TestWithParam<RotationCase> {};

TEST_P(Rotation, MovesAlongTheList) {
    const RotationCase& c = GetParam();
    // Three units, so the valid indexes are 0 to 2 and a move on from 2 wraps to 0.
    AdIdsContainerData container = FromText(std::string(R"({"ids":["mopub:A","mopub:B","mopub:C"],"mode":")") +
                                            (c.mode == AdMode::First ? "first" : "roller") + "\"}");
    std::string answers;
    std::vector<std::size_t> indexes;
    // Any character other than 's' counts as a failure.
    for (char step : c.steps) {
        if (step == 's') {
            container.SwitchIdAfterSuccess();
        } else {
            answers += container.SwitchIdAfterFail() ? 't' : 'f';
        }
        indexes.push_back(container.CurrentIndex());
    }
    EXPECT_EQ(indexes, c.indexes) << c.name;
    EXPECT_EQ(answers, c.answers) << c.name;
}

// A failure moves one on in both modes; a success goes to the top in First and one on in Roller.
// The answer is false only when a pass wraps without a load. In "sfffff" the load moves to 1, the
// failures go to 2 and 0, and the wrap still answers true because of that load. The next three
// failures visit 1, 2 and 0 with no load among them, so the last answers false.
INSTANTIATE_TEST_SUITE_P(
        Table, Rotation,
        testing::Values(
                RotationCase{"first: A fails, B loads, back to A", AdMode::First, "fs", {1, 0}, "t"},
                RotationCase{"first: every success goes to the top", AdMode::First, "sss", {0, 0, 0}, ""},
                RotationCase{"roller: one on after each success, wrapping", AdMode::Roller, "ssss", {1, 2, 0, 1}, ""},
                RotationCase{"a whole pass failing waits", AdMode::First, "fff", {1, 2, 0}, "ttf"},
                RotationCase{"a pass with a success restarts at once", AdMode::Roller, "sff", {1, 2, 0}, "tt"},
                RotationCase{"the next pass starts clean", AdMode::Roller, "sfffff", {1, 2, 0, 1, 2, 0}, "ttttf"}));

}  // namespace
