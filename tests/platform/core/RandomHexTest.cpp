#include "platform/core/RandomHex.hpp"

#include <gtest/gtest.h>

#include <regex>

using Platform::Core::RandomHex;

TEST(RandomHex, GivesTwoLowerCaseDigitsPerByte) {
    for (std::size_t bytes : {0u, 1u, 16u, 300u}) {
        const auto hex = RandomHex(bytes);
        ASSERT_TRUE(hex.has_value());
        EXPECT_EQ(hex->size(), 2 * bytes);
        EXPECT_TRUE(std::regex_match(*hex, std::regex("[0-9a-f]*"))) << *hex;
    }
}

TEST(RandomHex, CallsDiffer) {
    // 128 bits each: equal values would mean the source is not random at all.
    EXPECT_NE(RandomHex(16), RandomHex(16));
}
