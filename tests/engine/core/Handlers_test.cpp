// The engine passes by components whose type does not override a handler (frame steps,
// collision and trigger stays). These guard the ways a handler can be overridden, so that skipping
// never silences one that exists.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using eng::test::boxAt;

namespace {

// Counts frame steps and stays, however the subclass below reaches the handlers.
struct Counts {
    int updates = 0, collisions = 0, triggerStays = 0;
};

class Protected : public Component {
  public:
    explicit Protected(Counts& c) : counts(c) {}
    Counts& counts;

  protected:
    void onUpdate() override { ++counts.updates; }
    void onCollisionStay(Collider&) override { ++counts.collisions; }
    void onTriggerStay(Collider&) override { ++counts.triggerStays; }
};

class Public : public Component {
  public:
    explicit Public(Counts& c) : counts(c) {}
    Counts& counts;
    void onUpdate() override { ++counts.updates; }
    void onCollisionStay(Collider&) override { ++counts.collisions; }
    void onTriggerStay(Collider&) override { ++counts.triggerStays; }
};

class Private : public Component {
  public:
    explicit Private(Counts& c) : counts(c) {}
    Counts& counts;

  private:
    void onUpdate() override { ++counts.updates; }
    void onCollisionStay(Collider&) override { ++counts.collisions; }
    void onTriggerStay(Collider&) override { ++counts.triggerStays; }
};

// Overridden in a base between, not in the type that is added.
class Inherited : public Protected {
  public:
    using Protected::Protected;
};

// Overridden through a behaviour base.
class ViaBehaviour : public Behaviour {
  public:
    explicit ViaBehaviour(Counts& c) : counts(c) {}
    Counts& counts;

  protected:
    void onUpdate() override { ++counts.updates; }
    void onCollisionStay(Collider&) override { ++counts.collisions; }
    void onTriggerStay(Collider&) override { ++counts.triggerStays; }
};

template <typename T>
class Handlers : public ::testing::Test {};
using Kinds = ::testing::Types<Protected, Public, Private, Inherited, ViaBehaviour>;
TYPED_TEST_SUITE(Handlers, Kinds);

TYPED_TEST(Handlers, OverriddenHandlersAreNeverSkipped) {
    Engine e{eng::EngineConfig::quiet()};
    Counts counts;
    GameObject& a = boxAt(e, "A", {0, 0});
    boxAt(e, "B", {0.5f, 0});                                             // solid, touching A
    boxAt(e, "C", {0, 0.5f}).getComponent<Collider>()->isTrigger = true;  // over A
    a.addComponent<TypeParam>(counts);
    for (int i = 0; i < 6; ++i) e.step(1.0 / 60);  // 6 frames, 5 physics steps
    EXPECT_EQ(counts.updates, 6);
    EXPECT_EQ(counts.collisions, 5);
    EXPECT_EQ(counts.triggerStays, 4);  // the first step raises the enter
}

// A listener on one side is enough: the other object's components hear the pair too.
TEST(HandlersOnOneSide, ACollisionListenerOnEitherObjectRaisesTheEventForBoth) {
    Engine e{eng::EngineConfig::quiet()};
    Counts first, second;
    boxAt(e, "A", {0, 0});
    GameObject& b = boxAt(e, "B", {0.5f, 0});
    b.addComponent<Protected>(second);
    for (int i = 0; i < 6; ++i) e.step(1.0 / 60);
    EXPECT_EQ(second.collisions, 5);
    // Added later to the quiet side, it hears the very next step.
    GameObject* a = e.find("A");
    a->addComponent<Public>(first);
    for (int i = 0; i < 3; ++i) e.step(1.0 / 60);
    EXPECT_GT(first.collisions, 0);
    EXPECT_EQ(second.collisions, 5 + first.collisions);
}

}  // namespace
