// Handles that cannot dangle: a missing target ends the running handler with one line naming
// holder, field and frame, and the rest of the frame goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;

class Follower : public eng::Behaviour {
  public:
    explicit Follower(Lines& out) : out_(out) {}
    eng::Ref<eng::Transform> target{"target"};

  protected:
    void onUpdate() override {
        out_.push_back(gameObject().name() + " before");
        target->setLocalPosition({1, 2, 0});
        out_.push_back(gameObject().name() + " after");
    }

  private:
    Lines& out_;
};

class Counter : public eng::Behaviour {
  public:
    explicit Counter(Lines& out) : out_(out) {}

  protected:
    void onUpdate() override { out_.push_back(gameObject().name() + " step"); }

  private:
    Lines& out_;
};

TEST(Ref, UnsetReferenceEndsOnlyItsHandlerWithOneLine) {
    Lines out;
    eng::Engine e(eng::EngineConfig::quiet());
    auto& room = e.createObject("Room");
    e.createObject("Lamp", &room.transform()).addComponent<Follower>(out);
    e.createObject("Clock").addComponent<Counter>(out);
    e.step(kFrame);
    e.step(kFrame);
    EXPECT_EQ(out, (Lines{"Lamp before", "Clock step", "Lamp before", "Clock step"}));
    EXPECT_EQ(e.log().lines(), (Lines{"Missing reference: Room/Lamp Follower.target (frame 1)",
                                      "Missing reference: Room/Lamp Follower.target (frame 2)"}));
}

TEST(Ref, TargetDestroyedResolvesToNullAndReportsOnlyAfterItIsFreed) {
    Lines out;
    eng::Engine e(eng::EngineConfig::quiet());
    auto& ball = e.createObject("Ball");
    auto& f = e.createObject("Hand").addComponent<Follower>(out);
    e.createObject("Clock").addComponent<Counter>(out);
    f.target = ball.transform();
    e.step(kFrame);
    EXPECT_EQ(ball.transform().localPosition(), (eng::Vec3{1, 2, 0}));

    e.destroy(ball);
    e.step(kFrame);  // still there until the end of this frame: the follower may touch it
    EXPECT_TRUE(e.log().lines().empty());
    EXPECT_FALSE(f.target);
    EXPECT_EQ(f.target.get(), nullptr);

    out.clear();
    e.step(kFrame);
    EXPECT_EQ(out, (Lines{"Hand before", "Clock step"}));
    EXPECT_EQ(e.log().lines(), (Lines{"Missing reference: Hand Follower.target (frame 3)"}));
}

TEST(Ref, StaleIdNeverResolvesToTheObjectThatReusesItsSlot) {
    Lines out;
    eng::Engine e(eng::EngineConfig::quiet());
    auto& first = e.createObject("First");
    auto& comp = first.addComponent<Counter>(out);
    eng::Ref<eng::GameObject> object(first);
    eng::Ref<Counter> component(comp);
    const eng::ObjectId oldId = first.id();
    e.destroy(first);
    e.step(kFrame);

    auto& second = e.createObject("Second");
    second.addComponent<Counter>(out);
    ASSERT_EQ(second.id().index, oldId.index) << "the freed slot is reused";
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
}

TEST(Ref, AssignmentKeepsTheFieldNameOfTheHolder) {
    eng::Engine e(eng::EngineConfig::quiet());
    auto& a = e.createObject("A");
    eng::Ref<eng::GameObject> field{"door"};
    eng::Ref<eng::GameObject> other{"other"};
    other = a;
    field = other;
    EXPECT_EQ(field.get(), &a);
    EXPECT_STREQ(field.field(), "door");
    field.reset();
    try {
        (void)field->name();
        FAIL() << "an unset reference must throw";
    } catch (const eng::MissingReference& m) {
        EXPECT_STREQ(m.field(), "door");
    }
}

}  // namespace
