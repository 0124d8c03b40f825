/*
 * Checks the logging macros and the level filter behind them. A capture object collects the
 * written lines, and the tests compare their level, text and origin. The level is shared by the
 * whole program, so tests that change it hold a guard that resets it when they end.
 */
#include "platform/core/Log.hpp"

#include "support/LogCapture.hpp"

#include <string>

using Platform::Log::Level;
using TestSupport::LogCapture;

namespace {

// Puts the level back to the program's default when a test changed it.
struct LevelGuard {
    // Running in the destructor resets the level even when a failed ASSERT leaves the test early.
    ~LevelGuard() { Platform::Log::SetLevel("info"); }
};

}  // namespace

TEST(Log, FirstTimeIsTrueOncePerKey) {
    // Keys are remembered between calls, so these must not be used anywhere else in the same
    // program.
    EXPECT_TRUE(Platform::Log::FirstTime("log-test-a"));
    EXPECT_FALSE(Platform::Log::FirstTime("log-test-a"));
    EXPECT_TRUE(Platform::Log::FirstTime("log-test-b"));
}

TEST(Log, EachMacroWritesAtItsLevelWithTheFormattedText) {
    LogCapture log;
    std::string name = "pack";
    LOG_TRACE("t {}", 1);
    // The number is right-aligned in four columns, so three spaces of padding follow the one in
    // the text.
    LOG_DEBUG("d {:>4}", 2);
    LOG_INFO("i {} of {}", name, 3u);
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
    // digit, giving 0.12.
    LOG_WARN("w {:.2f} {}", 0.125, true);
    LOG_ERROR("e '{}' {}", std::string_view("view"), 'c');
    LOG_CRITICAL("c {}", -7LL);
    ASSERT_EQ(log.Total(), 6u);
    struct Case {
        Level level;
        std::string text;
    };
    const Case cases[] = {{Level::Trace, "t 1"},        {Level::Debug, "d    2"},     {Level::Info, "i pack of 3"},
                          {Level::Warn, "w 0.12 true"}, {Level::Error, "e 'view' c"}, {Level::Critical, "c -7"}};
    // Comparing by index also checks that the lines arrive in the order they were logged.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(log.Count(cases[i].level), 1u) << i;
        EXPECT_EQ(log.Lines()[i].text, cases[i].text) << i;
    }
}

TEST(Log, LinesCarryTheFileAndLineTheyWereLoggedFrom) {
    LogCapture log;
    // The logging call has to stay directly below this line.
    const int line = __LINE__ + 1;
    LOG_WARN("from here");
    ASSERT_EQ(log.Total(), 1u);
    EXPECT_EQ(Platform::Log::FileName(log.Lines()[0].file), "LogTest.cpp");
    EXPECT_EQ(log.Lines()[0].line, line);
}

TEST(Log, FilteredLinesAreNeitherWrittenNorEvaluated) {
    LogCapture log;
    LevelGuard guard;
    Platform::Log::SetLevel("warn");
    int evaluated = 0;
    // Each evaluation of a macro argument raises the counter, so it shows whether the level is
    // tested before the arguments are computed. Code must not rely on side effects inside a log
    // call.
    auto count = [&] { return ++evaluated; };
    LOG_DEBUG("{}", count());
    LOG_INFO("{}", count());
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(log.Total(), 0u);
    EXPECT_FALSE(Platform::Log::Enabled(Level::Info));
    EXPECT_TRUE(Platform::Log::Enabled(Level::Warn));

    LOG_WARN("{}", count());
    LOG_ERROR("{}", count());
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(log.Total(), 2u);
}

TEST(Log, SetLevelTakesKnownNamesAndIgnoresOthers) {
    LogCapture log;
    LevelGuard guard;
    struct Case {
        const char* name;
        Level lowestWritten;
    };
    // Applied in order: an unknown name keeps what the one before set.
    const Case cases[] = {{"error", Level::Error},      {"nonsense", Level::Error}, {"trace", Level::Trace},
                          {"warning", Level::Warn},     {"debug", Level::Debug},    {"", Level::Debug},
                          {"critical", Level::Critical}};
    // For example, "nonsense" leaves the level at Error and the empty name leaves it at Debug.
    for (const Case& c : cases) {
        Platform::Log::SetLevel(c.name);
        // Off is a threshold and not a level to write at, so the loop stops before it. The
        // comparison below relies on the enum running from least to most severe.
        for (int l = 0; l < static_cast<int>(Level::Off); ++l) {
            auto level = static_cast<Level>(l);
            EXPECT_EQ(Platform::Log::Enabled(level), level >= c.lowestWritten) << c.name << " " << l;
        }
    }
    Platform::Log::SetLevel("off");
    EXPECT_FALSE(Platform::Log::Enabled(Level::Critical));
    LOG_CRITICAL("not written");
    EXPECT_EQ(log.Total(), 0u);
}

TEST(Log, FileNameKeepsTheLastPathPart) {
    EXPECT_EQ(Platform::Log::FileName("/a/b/Json.cpp"), "Json.cpp");
    EXPECT_EQ(Platform::Log::FileName("../../game/app/Program.cpp"), "Program.cpp");
    // Backslashes count as separators too, on whichever platform the test runs.
    EXPECT_EQ(Platform::Log::FileName("C:\\src\\Log.cpp"), "Log.cpp");
    EXPECT_EQ(Platform::Log::FileName("Plain.cpp"), "Plain.cpp");
}
