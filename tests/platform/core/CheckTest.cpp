// The loud behaviour of failed checks, forced whatever the build type, so it is tested in every
// build. CheckSoftTest.cpp tests the release behaviour.
#ifndef LANTROVE_CHECKS_FATAL
#define LANTROVE_CHECKS_FATAL
#endif
#include "platform/core/Check.hpp"

#include "support/LogCapture.hpp"

#include <vector>

namespace {

int Half(int value) {
    // With fatal checks an odd value aborts the process, so the -1 is not returned here; it is
    // still needed for the macro to compile.
    CHECK_OR_RETURN(value % 2 == 0, -1);
    return value / 2;
}

void Store(std::vector<int>& into, int value) {
    CHECK_OR_RETURN_VOID(value >= 0);
    into.push_back(value);
}

int SumUntilNegative(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) {
        CHECK_OR_BREAK(v >= 0);
        sum += v;
    }
    return sum;
}

int SumOfPositives(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) {
        CHECK_OR_CONTINUE(v > 0);
        sum += v;
    }
    return sum;
}

// The bound is exclusive: Index(2, 5) passes, while Index(5, 5) fails at the first value out of
// range.
int Index(int at, int size) {
    CHECK_OR_RETURN_MSG(at < size, 0, "index {} of {}", at, size);
    return at;
}

void Named(const char* name) { CHECK_OR_RETURN_VOID_MSG(name != nullptr, "no {}", "name"); }

}  // namespace

// The values are the same as they would be without the checks, and the empty log shows that a
// passing check is silent.
TEST(Check, PassingChecksChangeNothingAndLogNothing) {
    TestSupport::LogCapture log;
    std::vector<int> stored;
    EXPECT_EQ(Half(8), 4);
    Store(stored, 3);
    EXPECT_EQ(stored, std::vector<int>{3});
    EXPECT_EQ(SumUntilNegative({1, 2, 3}), 6);
    EXPECT_EQ(SumOfPositives({1, 2, 3}), 6);
    EXPECT_EQ(Index(2, 5), 2);
    Named("x");
    EXPECT_EQ(log.Total(), 0u);
}

// EXPECT_DEATH runs its statement in a child process, so each abort leaves this process, and the
// vector it holds, untouched. The second argument is a regular expression searched for in the
// child's error output; that is why the line number is a pattern and the literal parentheses are
// escaped.
TEST(CheckDeathTest, FailedChecksAbortNamingFileLineAndCondition) {
    std::vector<int> stored;
    EXPECT_DEATH(Half(3), "check failed at CheckTest.cpp:[0-9]+: value % 2 == 0");
    EXPECT_DEATH(Store(stored, -1), "check failed at CheckTest.cpp:[0-9]+: value >= 0");
    EXPECT_DEATH(SumUntilNegative({1, -2}), "check failed at CheckTest.cpp:[0-9]+: v >= 0");
    EXPECT_DEATH(SumOfPositives({0}), "check failed at CheckTest.cpp:[0-9]+: v > 0");
    EXPECT_DEATH(Index(5, 5), "check failed at CheckTest.cpp:[0-9]+: at < size \\(index 5 of 5\\)");
    EXPECT_DEATH(Named(nullptr), "check failed at CheckTest.cpp:[0-9]+: name != nullptr \\(no name\\)");
}
