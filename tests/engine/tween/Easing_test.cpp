// Easing curves against Penner's equations at chosen points.
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

namespace {

TEST(Easing, MatchesPennersEquationsAtChosenPoints) {
    // Values worked out by hand from Penner's formulas (bounce: 7.5625 t², in pieces of 1/2.75).
    struct Row {
        eng::Ease ease;
        const char* name;
        float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
    } rows[] = {
        {eng::Ease::Linear, "linear", {0, 0.25f, 0.5f, 0.75f, 1}},
        {eng::Ease::OutQuad, "out-quad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {eng::Ease::InBounce, "in-bounce", {0, 0.02734375f, 0.234375f, 0.52734375f, 1}},
        {eng::Ease::OutBounce, "out-bounce", {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
    };
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Row& r : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(eng::evaluateEase(r.ease, ts[i]), r.at[i], 1e-6f)
                << r.name << " at " << ts[i];
}

TEST(Easing, OutOfRangeTimeIsClampedToTheEnds) {
    for (eng::Ease e :
         {eng::Ease::Linear, eng::Ease::OutQuad, eng::Ease::InBounce, eng::Ease::OutBounce}) {
        EXPECT_EQ(eng::evaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(eng::evaluateEase(e, 1.5f), 1.0f);
    }
}

TEST(Easing, BounceStaysWithinZeroAndOneAndTouchesDownAtItsJoins) {
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        for (eng::Ease e : {eng::Ease::InBounce, eng::Ease::OutBounce}) {
            const float v = eng::evaluateEase(e, t);
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1 + 1e-6f);
        }
    }
    // Out-bounce lands on 1 at the end of each arc.
    for (float join : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f})
        EXPECT_NEAR(eng::evaluateEase(eng::Ease::OutBounce, join), 1.0f, 1e-5f);
}

}  // namespace
