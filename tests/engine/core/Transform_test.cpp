// Transforms: world values through rotated and scaled parents, re-parenting, Euler angles and
// the child order.
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

void expectNear(eng::Vec3 actual, eng::Vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A parent at (10, 0), turned 90° about z and scaled by 2, with a child at local (1, 0).
struct TurnedParent {
    eng::Engine e{eng::EngineConfig::quiet()};
    eng::GameObject& parent = e.createObject("Parent");
    eng::GameObject& child = e.createObject("Child", &parent.transform());
    TurnedParent() {
        parent.transform().setLocalPosition({10, 0, 0});
        parent.transform().setLocalEulerAngles({0, 0, 90});
        parent.transform().setLocalScale({2, 2, 1});
        child.transform().setLocalPosition({1, 0, 0});
    }
};

TEST(Transform, ChildWorldValuesFollowARotatedScaledParent) {
    TurnedParent s;
    eng::Transform& c = s.child.transform();
    expectNear(c.position(), {10, 2, 0});
    expectNear(c.eulerAngles(), {0, 0, 90});
    expectNear(c.lossyScale(), {2, 2, 1});

    c.setPosition({10, 4, 0});
    expectNear(c.localPosition(), {2, 0, 0});
    expectNear(c.position(), {10, 4, 0});

    // Moving the parent afterwards moves the cached world value of the child too.
    s.parent.transform().setLocalPosition({0, 0, 0});
    expectNear(c.position(), {0, 4, 0});
    s.parent.transform().setLocalEulerAngles({0, 0, 180});
    expectNear(c.position(), {-4, 0, 0});
}

TEST(Transform, WorldAndLocalPointsRoundTripThroughTheParentChain) {
    TurnedParent s;
    eng::Transform& c = s.child.transform();
    c.setLocalEulerAngles({0, 0, 30});
    c.setLocalScale({0.5f, 3, 1});
    const eng::Vec3 local{0.25f, -1.5f, 0};
    const eng::Vec3 world = c.transformPoint(local);
    // By hand: child frame, then the parent's.
    const eng::Vec3 inParent =
        eng::Quat::euler({0, 0, 30}) * eng::Vec3{0.125f, -4.5f, 0} + eng::Vec3{1, 0, 0};
    const eng::Vec3 byHand = eng::Quat::euler({0, 0, 90}) * (inParent * 2.0f) + eng::Vec3{10, 0, 0};
    expectNear(world, byHand);
    expectNear(c.inverseTransformPoint(world), local);
    expectNear(s.parent.transform().inverseTransformPoint(c.position()), {1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPositionRotationAndScale) {
    TurnedParent s;
    eng::Transform& c = s.child.transform();
    auto& other = s.e.createObject("Other");
    other.transform().setLocalPosition({-3, 5, 0});
    other.transform().setLocalEulerAngles({0, 0, 45});
    other.transform().setLocalScale({0.5f, 0.5f, 1});

    for (eng::Transform* to :
         {&other.transform(), static_cast<eng::Transform*>(nullptr), &s.parent.transform()}) {
        c.setParent(to);
        EXPECT_EQ(c.parent(), to);
        expectNear(c.position(), {10, 2, 0});
        expectNear(c.eulerAngles(), {0, 0, 90});
        expectNear(c.lossyScale(), {2, 2, 1});
    }
    expectNear(c.localPosition(), {1, 0, 0});

    c.setParent(&other.transform(), /*keepWorld=*/false);
    expectNear(c.localPosition(), {1, 0, 0});
    expectNear(c.position(), other.transform().transformPoint({1, 0, 0}));
}

TEST(Transform, ReparentingUnderOwnDescendantIsRefused) {
    TurnedParent s;
    s.parent.transform().setParent(&s.child.transform());
    EXPECT_EQ(s.parent.transform().parent(), nullptr);
    EXPECT_EQ(s.child.transform().parent(), &s.parent.transform());
}

TEST(Transform, EulerDegreesApplyZThenXThenY) {
    eng::Engine e(eng::EngineConfig::quiet());
    eng::Transform& t = e.createObject("T").transform();
    t.setLocalEulerAngles({90, 90, 90});
    // z: +x -> +y; then x: +y -> +z; then y: +z -> +x. Any other order ends elsewhere.
    expectNear(t.transformPoint({1, 0, 0}), {1, 0, 0});
    expectNear(t.transformPoint({0, 1, 0}), {0, 0, 1});
}

TEST(Transform, EulerDegreesReadBackInZeroTo360) {
    struct Case {
        eng::Vec3 in, out;
    } cases[] = {
        {{0, 0, -90}, {0, 0, 270}},          {{30, 45, 60}, {30, 45, 60}},
        {{-10, 370, 725}, {350, 10, 5}},     {{0, 0, 360}, {0, 0, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}}, {{80, 300, 200}, {80, 300, 200}},
    };
    eng::Engine e(eng::EngineConfig::quiet());
    eng::Transform& t = e.createObject("T").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        t.setLocalEulerAngles(c.in);
        eng::Vec3 got = t.localEulerAngles();
        for (float a : {got.x, got.y, got.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        expectNear(got, c.out, 2e-3f);
    }
}

TEST(Transform, NewAndReparentedChildrenAreAppendedLast) {
    eng::Engine e(eng::EngineConfig::quiet());
    auto& p = e.createObject("P");
    auto& a = e.createObject("a", &p.transform());
    auto& b = e.createObject("b", &p.transform());
    auto& loose = e.createObject("loose");
    loose.transform().setParent(&p.transform());
    auto& c = e.createObject("c", &p.transform());
    a.transform().setParent(&p.transform());  // same parent: moves to the end as well

    std::vector<std::string> names;
    for (int i = 0; i < p.transform().childCount(); ++i)
        names.push_back(p.transform().child(i)->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "loose", "c", "a"}));
    EXPECT_EQ(c.transform().siblingIndex(), 2);
    EXPECT_EQ(e.find("P/loose"), &loose);
    (void)b;
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    eng::Engine e(eng::EngineConfig::quiet());
    auto& off = e.createObject("Off");
    off.setActive(false);
    auto& o = e.createObject("O");
    o.transform().setParent(&off.transform());
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FALSE(o.activeInHierarchy());
}

}  // namespace
