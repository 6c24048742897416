// The frame's clock: time scales and frame lengths that would hang or poison a frame.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(EngineFrame, AbsurdTimeScalesAndFrameLengthsRunABoundedFrame) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double scale, frame;
        double delta;  // the frame's scaled time
    } cases[] = {
        {"huge scale", 1e30, 1.0 / 60, 10},
        {"infinite scale", inf, 1.0 / 60, 10},
        {"infinite scale, empty frame", inf, 0, 0},
        {"NaN scale", nan, 1.0 / 60, 0},
        {"negative scale", -3, 1.0 / 60, 0},
        {"long frame", 1, 60, 10},
        {"NaN frame", 1, nan, 0},
        {"negative frame", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e{eng::EngineConfig::quiet()};
        e.setTimeScale(c.scale);
        e.step(c.frame);  // returns at all: the fixed-step loop ran a bounded number of steps
        EXPECT_DOUBLE_EQ(e.time().deltaTime, c.delta);
        EXPECT_TRUE(std::isfinite(e.time().time));
        EXPECT_LE(e.physics().stepCount(), 17u) << "at most a third of a second of physics";
    }
}

}  // namespace
