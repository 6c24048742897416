// Math: quaternion interpolation.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

TEST(Quat, SlerpClampsItsFractionToTheEnds) {
    const Quat a = Quat::euler({0, 0, 0});
    const Quat b = Quat::euler({0, 0, 90});
    struct Case {
        float t;
        float degrees;
    };
    const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 45}, {1, 90}, {1.5f, 90}, {100, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Quat q = Quat::slerp(a, b, c.t);
        EXPECT_NEAR((q * Vec3{1, 0, 0}).x, std::cos(c.degrees * kDegToRad), 1e-5);
        EXPECT_NEAR((q * Vec3{1, 0, 0}).y, std::sin(c.degrees * kDegToRad), 1e-5);
    }
}

}  // namespace
}  // namespace eng
