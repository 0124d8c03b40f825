#include "platform/core/Log.hpp"

TEST(Log, FirstTimeIsTrueOncePerKey) {
    EXPECT_TRUE(Platform::Log::FirstTime("log-test-a"));
    EXPECT_FALSE(Platform::Log::FirstTime("log-test-a"));
    EXPECT_TRUE(Platform::Log::FirstTime("log-test-b"));
}
