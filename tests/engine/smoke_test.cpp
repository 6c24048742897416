#include <gtest/gtest.h>
#include "engine/Engine.h"
TEST(Smoke, Builds) {
    eng::Engine e;
    e.step(1 / 60.0);
    EXPECT_EQ(e.time().frameCount, 1u);
}
