/*
 * Checks that the raw and prepared stages of a value move separately, and that a setter returns
 * true only when the call changed a stage it was told to write.
 */
#include <gtest/gtest.h>

#include "game/data/PreparingValue.hpp"

using Lantrove::Data::PreparingValue;

TEST(PreparingValueTest, StagesMoveIndependentlyAndReportChanges) {
    PreparingValue<int> v(3);
    EXPECT_FALSE(v.SetRawValue(3));
    EXPECT_TRUE(v.SetRawValue(4));
    EXPECT_EQ(v.RawValue(), 4);
    EXPECT_EQ(v.PreparedValue(), 3);
    EXPECT_TRUE(v.SetPreparedValue(4));
    EXPECT_FALSE(v.Set(4, true, true));
    EXPECT_TRUE(v.Set(5, false, true));
    EXPECT_EQ(v.RawValue(), 4);
    EXPECT_EQ(v.PreparedValue(), 5);
    EXPECT_TRUE(v.Set(5, true, true));  // the raw stage changed
    EXPECT_FALSE(v.Set(9, false, false));
}
