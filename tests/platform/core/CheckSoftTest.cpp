// The release behaviour of failed checks (log, then leave with the given value), forced whatever
// the build type. CheckTest.cpp tests the loud behaviour.
#define LANTROVE_CHECKS_SOFT
#include "platform/core/Check.hpp"

#include "support/LogCapture.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

using Platform::Log::Level;

namespace {

int checkLine = 0;  // the line of the last check that can fail below

std::optional<int> Parse(const std::string& text) {
    // The macro must stay on the very next line, since __LINE__ + 1 is what the log is later
    // compared with.
    checkLine = __LINE__ + 1;
    CHECK_OR_RETURN(!text.empty(), std::nullopt);
    return static_cast<int>(text.size());
}

std::pair<int, int> Range(int low, int high) {
    // A reversed pair fails the check and comes back swapped, so Range(5, 2) gives {2, 5}. The
    // fallback value holds a comma outside parentheses, which the preprocessor splits on, so the
    // macro has to accept a value spread over several arguments.
    CHECK_OR_RETURN(low <= high, std::pair<int, int>{high, low});
    return {low, high};
}

std::vector<int> Evens(const std::vector<int>& values) {
    std::vector<int> out;
    for (int v : values) {
        // A failure drops this element only and the loop goes on: {2, 3, 4, 5, 6} logs two errors,
        // for 3 and 5.
        CHECK_OR_CONTINUE(v % 2 == 0);
        out.push_back(v);
    }
    return out;
}

std::vector<int> UntilZero(const std::vector<int>& values) {
    std::vector<int> out;
    for (int v : values) {
        // The zero ends the loop, so {1, 2, 0, 3} keeps {1, 2} and the 3 is not looked at.
        CHECK_OR_BREAK(v != 0);
        out.push_back(v);
    }
    return out;
}

void Append(std::string& into, const std::string& part) {
    // Parts of up to three characters pass; "toolong" has seven and leaves the target as it was.
    CHECK_OR_RETURN_VOID(part.size() < 4);
    into += part;
}

int At(const std::vector<int>& values, std::size_t index) {
    // An index equal to the size already fails, so index 2 of two values gives -1 before the
    // vector is read.
    CHECK_OR_RETURN_MSG(index < values.size(), -1, "index {} of {} values", index, values.size());
    return values[index];
}

void Rename(std::string& name, const std::string& to) {
    // The message formats the name while it still holds the old value.
    CHECK_OR_RETURN_VOID_MSG(!to.empty(), "keeping '{}'", name);
    name = to;
}

}  // namespace

TEST(CheckRelease, FailedChecksLogAnErrorWithFileAndLine) {
    TestSupport::LogCapture log;
    // Parse has to run before checkLine is read below, because the call is what sets it.
    EXPECT_EQ(Parse(""), std::nullopt);
    ASSERT_EQ(log.Total(), 1u);
    const auto& line = log.Lines()[0];
    EXPECT_EQ(log.Count(Level::Error), 1u);
    EXPECT_EQ(line.text, "check failed at CheckSoftTest.cpp:" + std::to_string(checkLine) + ": !text.empty()");
    EXPECT_EQ(Platform::Log::FileName(line.file), "CheckSoftTest.cpp");
    EXPECT_EQ(line.line, checkLine);
}

TEST(CheckRelease, FailedChecksLeaveWithTheGivenValue) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Parse("abc"), 3);
    EXPECT_EQ(Range(5, 2), (std::pair<int, int>{2, 5}));
    EXPECT_EQ(Range(1, 4), (std::pair<int, int>{1, 4}));
    EXPECT_EQ(Evens({2, 3, 4, 5, 6}), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(UntilZero({1, 2, 0, 3}), (std::vector<int>{1, 2}));
    std::string text = "ab";
    Append(text, "toolong");
    Append(text, "cd");
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(At({7, 8}, 1), 8);
    EXPECT_EQ(At({7, 8}, 2), -1);
    std::string name = "old";
    Rename(name, "");
    EXPECT_EQ(name, "old");
    Rename(name, "new");
    EXPECT_EQ(name, "new");

    // One error per failed check: Range once, Evens twice, UntilZero once, Append once, At once,
    // Rename once.
    EXPECT_EQ(log.Count(Level::Error, "check failed at CheckSoftTest.cpp:"), 7u);
    EXPECT_EQ(log.Count(Level::Error, ": v % 2 == 0"), 2u);
    EXPECT_EQ(log.Count(Level::Error, ": index < values.size() (index 2 of 2 values)"), 1u);
    EXPECT_EQ(log.Count(Level::Error, ": !to.empty() (keeping 'old')"), 1u);
    // Seven lines in total, equal to the seven errors, means that the passing checks logged
    // nothing.
    EXPECT_EQ(log.Total(), 7u);
}
