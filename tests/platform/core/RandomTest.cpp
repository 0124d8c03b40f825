/*
 * Checks the random source: repeatable when seeded, different when not, and within its bounds for
 * integers and floats. Fixed seeds make the statistical checks give the same result on each run,
 * so their tolerances cannot fail by chance.
 */
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Platform::Core::Random;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Both sources are partway through their sequences here; seeding must restart them at the same
    // point.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(Random, IntegerRangeExcludesMaxAndIsEven) {
    Random r(1);
    std::array<int, 5> counts{};
    const int draws = 50000;
    for (int i = 0; i < draws; ++i) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        ++counts[static_cast<std::size_t>(v - 3)];
    }
    for (int c : counts) {
        EXPECT_NEAR(c, draws / 5, draws / 50);  // within 10% of even, for this fixed seed
    }
    // An empty or reversed integer range gives its first bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    int lo = 0, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so computing it as max - min in int
        // would overflow. The minimum is written as a subtraction because 2147483648 is not an int
        // literal.
        int v = r.Range(-2147483647 - 1, 2147483647);
        lo += v < 0;
        hi += v >= 0;
    }
    // About 500 of the 1000 draws are expected on each side of zero.
    EXPECT_GT(lo, 400);
    EXPECT_GT(hi, 400);
}

TEST(Random, FloatsStayInTheirClosedRange) {
    Random r(9);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // Unlike the integer version, reversed float bounds are accepted and cover the same range.
        float w = r.Range(2.0f, -2.0f);
        ASSERT_GE(w, -2.0f);
        ASSERT_LE(w, 2.0f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, UnseededSourcesDiffer) {
    Random a, b;
    bool differ = false;
    // Two independent sources may agree on one draw by chance, so up to four are compared.
    for (int i = 0; i < 4 && !differ; ++i) {
        differ = a.Range(0, 1 << 30) != b.Range(0, 1 << 30);
    }
    EXPECT_TRUE(differ);
}
