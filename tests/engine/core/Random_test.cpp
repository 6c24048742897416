// The seeded generator: range ends, spread, and the same sequence from the same seed.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(Random, IntegerRangeExcludesItsUpperEnd) {
    struct Case {
        int lo, hi;
    } cases[] = {{0, 2}, {-3, 3}, {5, 6}, {-10, -7}, {0, 100}};
    eng::Random r(7);
    for (const Case& c : cases) {
        std::vector<int> seen(c.hi - c.lo, 0);
        for (int i = 0; i < 20000; ++i) {
            const int v = r.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi) << "range(" << c.lo << ", " << c.hi << ") returned its upper end";
            ++seen[v - c.lo];
        }
        for (size_t k = 0; k < seen.size(); ++k)
            EXPECT_GT(seen[k], 0) << c.lo + static_cast<int>(k) << " never drawn";
    }
}

TEST(Random, IntegerRangeIsEvenlySpread) {
    eng::Random r(3);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[r.range(0, 6)];
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 60);
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsLowerEnd) {
    eng::Random r(1);
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(9, 2), 9);
}

TEST(Random, WidestIntegerRangeDoesNotOverflow) {
    eng::Random r(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothEndsAndReachesNearThem) {
    eng::Random r(5);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -2.0f + 1e-3f);
    EXPECT_GT(hi, 3.0f - 1e-3f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f) << "a one-point range is inclusive";
    const float v = r.value();
    EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    eng::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.range(0, 1000));
        sb.push_back(b.range(0, 1000));
        sc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    a.setSeed(42);
    std::vector<int> again;
    for (int i = 0; i < 100; ++i) again.push_back(a.range(0, 1000));
    EXPECT_EQ(again, sa) << "reseeding restarts the sequence";
}

TEST(Random, SequenceOfSeedOneStaysFixedForRecordedReplays) {
    // Replays and golden tests rely on these exact draws; a change of generator breaks them.
    eng::Random r(1);
    std::vector<uint32_t> got;
    for (int i = 0; i < 4; ++i) got.push_back(r.nextU32());
    EXPECT_EQ(got, (std::vector<uint32_t>{2559615116u, 2443280914u, 3555056611u, 1532080945u}));
}

}  // namespace
