/*
 * Checks the values a pack derives from a level count n: the position inside the pack, the number
 * of finished rounds and the progress as a fraction. A finite pack keeps n as it is and caps
 * progress at 1, while an infinite pack starts again from 0 after each full round.
 */
#include <gtest/gtest.h>

#include "game/data/PackInfo.hpp"

using Lantrove::Data::PackInfo;

struct PackCase {
    bool infinity;
    int n;
    int normalized;
    int loop;
    float progress;
    float progressIncludeOne;
};

class PackInfoTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackInfoTest, DerivedValues) {
    const auto& c = GetParam();
    PackInfo pack;
    pack.CountLevels = 40;
    pack.Infinity = c.infinity;
    EXPECT_EQ(pack.CalcNormalizedLevel(c.n), c.normalized);
    EXPECT_EQ(pack.CalcLoopNumber(c.n), c.loop);
    EXPECT_FLOAT_EQ(pack.CalcProgress(c.n, false), c.progress);
    EXPECT_FLOAT_EQ(pack.CalcProgress(c.n, true), c.progressIncludeOne);
}

// With 40 levels, an infinite pack at 45 is at level 5 of its second round: 45 % 40 = 5, 45 / 40 =
// 1, 5 / 40 = 0.125. At 40 or 80 the position is 0, and the last column decides whether this reads
// as empty or as just finished (1.0). Zero itself stays 0 in both.
INSTANTIATE_TEST_SUITE_P(Cases, PackInfoTest,
                         ::testing::Values(PackCase{false, 0, 0, 0, 0.0F, 0.0F},
                                           PackCase{false, 17, 17, 0, 0.425F, 0.425F},
                                           PackCase{false, 40, 40, 1, 1.0F, 1.0F},
                                           PackCase{false, 50, 50, 1, 1.0F, 1.0F}, PackCase{true, 0, 0, 0, 0.0F, 0.0F},
                                           PackCase{true, 10, 10, 0, 0.25F, 0.25F},
                                           PackCase{true, 40, 0, 1, 0.0F, 1.0F}, PackCase{true, 80, 0, 2, 0.0F, 1.0F},
                                           PackCase{true, 45, 5, 1, 0.125F, 0.125F}));

// A count of 0 behaves like a count of 1: 3 % 1 = 0 and 3 / 1 = 3 rounds, the last one just
// finished.
TEST(PackInfoTest, ZeroLevelCountDoesNotDivideByZero) {
    PackInfo pack;
    pack.CountLevels = 0;
    pack.Infinity = true;
    EXPECT_EQ(pack.CalcNormalizedLevel(3), 0);
    EXPECT_EQ(pack.CalcLoopNumber(3), 3);
    EXPECT_FLOAT_EQ(pack.CalcProgress(3, true), 1.0F);
}
