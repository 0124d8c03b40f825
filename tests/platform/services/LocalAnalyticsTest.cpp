/*
 * Checks analytics services that append JSON lines to files in a folder, by reporting through them
 * and reading the files back. AnalyticsParams holds the ordered parameters that the event and
 * profile service writes as a JSON object. The typed service writes a list instead, where each
 * value sits under a member named after its type. The folder is first needed when something is
 * reported, so a bad folder shows up there and not in the constructor.
 */
#include "platform/services/LocalAnalytics.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

using namespace Platform::Services;

namespace {

// Each line must be a complete JSON document, since parse throws on anything less and the test
// then fails. The ordered type keeps members as they stand in the file, which the dump comparisons
// need. A file that cannot be opened gives an empty list.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

}  // namespace

TEST(AnalyticsParams, KeepsFirstOrderAndReplacesValues) {
    // The repeated "b" keeps its first place and takes the later value, 2. Setting "a" below
    // likewise keeps its place, though its type changes from text to double.
    AnalyticsParams params{{"b", 1}, {"a", "text"}, {"b", 2}};
    params.Set("c", true).Set("a", 1.5);
    ASSERT_EQ(params.Size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : params)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(std::get<std::int32_t>(*params.Find("b")), 2);
    EXPECT_EQ(std::get<double>(*params.Find("a")), 1.5);
    EXPECT_EQ(params.Find("z"), nullptr);

    AnalyticsParams literal;
    // In overload resolution a character pointer converts to bool more readily than to
    // std::string, so a literal could end up stored as true. Set and the initialiser list are
    // separate ways in, and both are checked.
    literal.Set("word", "cat");
    EXPECT_TRUE(std::holds_alternative<std::string>(*literal.Find("word"))) << "a text literal is a string";
    AnalyticsParams listed{{"word", "cat"}};
    EXPECT_TRUE(std::holds_alternative<std::string>(*listed.Find("word")));
}

TEST(LocalEventProfileAnalytics, AppendsOneLinePerEventAndProfileUpdate) {
    TempDir dir;
    LocalEventProfileAnalytics service(dir.Path());
    // One value of each kind. 1 << 40 is 1099511627776, too large for 32 bits, so it shows that
    // the wide integer is not cut. 0.5 and 0.25 are exact in binary and print without rounding
    // digits.
    AnalyticsParams params{{"game_mode", "pack"}, {"session", 3},  {"global", std::int64_t{1} << 40},
                           {"sound", true},       {"ratio", 0.5f}, {"precise", 0.25}};
    service.ReportEvent("game_hint", &params);
    // Null parameters leave the "params" member out altogether, unlike the typed service, which
    // writes [] for an empty list.
    service.ReportEvent("open_game_screen", nullptr);
    service.ReportProfileAttribute("sound", false);
    service.ReportProfileAttribute("lang", std::string("de"));
    service.ReportProfileAttribute("theme", 2.0);

    // The service is still alive here, so a report must have reached the file by the time it
    // returns, not when the service is destroyed.
    auto events = ReadLines(service.EventsFile());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].contains("time"));
    EXPECT_EQ(events[0]["event"], "game_hint");
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"game_mode":"pack","session":3,"global":1099511627776,"sound":true,"ratio":0.5,"precise":0.25})");
    EXPECT_EQ(events[1]["event"], "open_game_screen");
    EXPECT_FALSE(events[1].contains("params"));

    auto profile = ReadLines(service.ProfileFile());
    ASSERT_EQ(profile.size(), 3u);
    EXPECT_EQ(profile[0]["attribute"], "sound");
    EXPECT_EQ(profile[0]["value"], false);
    EXPECT_EQ(profile[1]["value"], "de");
    EXPECT_EQ(profile[2]["attribute"], "theme");
    EXPECT_EQ(profile[2]["value"], 2.0);
}

TEST(LocalTypedAnalytics, WritesTypedValues) {
    TempDir dir;
    LocalTypedAnalytics service(dir.Path());
    service.LogEvent("game_select_word",
                     {{"ratio", 0.5}, {"session", std::int64_t{3}}, {"result", std::string("extra")}});
    service.LogEvent("open_game_screen", {});
    auto lines = ReadLines(service.EventsFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "game_select_word");
    // Comparing the dumped text checks order and type together: the integer 3 goes under "int" and
    // 0.5 under "double".
    EXPECT_EQ(lines[0]["params"].dump(),
              R"([{"name":"ratio","double":0.5},{"name":"session","int":3},{"name":"result","string":"extra"}])");
    EXPECT_EQ(lines[1]["params"].dump(), "[]");
}

TEST(LocalAnalytics, UnwritableFolderThrows) {
    TempDir dir;
    // A plain file already holds the folder's name, so the folder cannot be made. Constructing the
    // services on it still succeeds, and each kind of report throws.
    dir.Write("blocked", "a file where the folder should be");
    LocalEventProfileAnalytics events(dir.Path() / "blocked");
    LocalTypedAnalytics typed(dir.Path() / "blocked");
    EXPECT_THROW(events.ReportEvent("x", nullptr), std::runtime_error);
    EXPECT_THROW(events.ReportProfileAttribute("sound", true), std::runtime_error);
    EXPECT_THROW(typed.LogEvent("x", {}), std::runtime_error);
}

TEST(LocalInitOnlyAnalytics, RemembersInitialisation) {
    LocalInitOnlyAnalytics service;
    EXPECT_FALSE(service.Initialized());
    service.Initialize();
    EXPECT_TRUE(service.Initialized());
}

TEST(LocalAnalytics, InvalidUtf8IsReplacedAndTheLineKept) {
    // Each text in a name, a key and a value: a stray continuation byte, a cut-off sequence, an
    // over-long form and a byte that never starts one. Each bad sequence reads as U+FFFD.
    struct Case {
        std::string text;
        std::string expected;
    };
    // The three UTF-8 bytes of U+FFFD.
    const std::string bad = "\xEF\xBF\xBD";
    // The over-long form C0 AF gives two replacements, one for each byte, while the cut-off C3
    // gives one. In the last row FF is replaced and the valid pair C3 BC after it survives. When
    // adding rows, keep hex digits from directly following an escape, as C++ would read them as
    // part of it.
    const Case cases[] = {
            {"de\x80", "de" + bad},
            {"\xC3", bad},
            {"a\xC0\xAFz", "a" + bad + bad + "z"},
            {"\xFF\xC3\xBC", bad + "\xC3\xBC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // A new folder for each case keeps the line counts at one. Both services share it, so
        // those counts also show that they write to different files.
        TempDir dir;
        LocalEventProfileAnalytics events(dir.Path());
        LocalTypedAnalytics typed(dir.Path());
        AnalyticsParams params{{c.text, c.text}};
        ASSERT_NO_THROW(events.ReportEvent(c.text, &params));
        ASSERT_NO_THROW(events.ReportProfileAttribute("lang", c.text));
        ASSERT_NO_THROW(typed.LogEvent(c.text, {{c.text, c.text}}));

        const auto eventLines = ReadLines(events.EventsFile());
        ASSERT_EQ(eventLines.size(), 1u);
        EXPECT_EQ(eventLines[0]["event"], c.expected);
        // The key is repaired in the same way as the value, so the entry is found under the
        // repaired text.
        EXPECT_EQ(eventLines[0]["params"][c.expected], c.expected);
        const auto profileLines = ReadLines(events.ProfileFile());
        ASSERT_EQ(profileLines.size(), 1u);
        EXPECT_EQ(profileLines[0]["value"], c.expected);
        const auto typedLines = ReadLines(typed.EventsFile());
        ASSERT_EQ(typedLines.size(), 1u);
        EXPECT_EQ(typedLines[0]["params"][0]["name"], c.expected);
        EXPECT_EQ(typedLines[0]["params"][0]["string"], c.expected);
    }
}
