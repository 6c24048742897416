// Delayed calls: when they run, in which order, and when they are cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;

class Caller : public eng::Behaviour {
  public:
    explicit Caller(Lines& out) : out_(out) {}
    using eng::Behaviour::cancelAllInvokes;
    using eng::Behaviour::cancelInvoke;
    using eng::Behaviour::invoke;

    eng::DelayedCallId later(double seconds, std::string what) {
        return invoke(seconds, [this, what] { note(what); });
    }
    void note(const std::string& what) {
        out_.push_back(what + " @" + std::to_string(time().frameCount));
    }

  private:
    Lines& out_;
};

struct Scene {
    Lines out;
    eng::Engine e{eng::EngineConfig::quiet()};
    Caller& a = e.createObject("A").addComponent<Caller>(out);
    Caller& b = e.createObject("B").addComponent<Caller>(out);
    void run(int frames) {
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
};

TEST(DelayedCalls, RunOnTheCrossingFrameInTheOrderTheyWereMade) {
    Scene s;
    s.b.later(0.05, "b 0.05");
    s.a.later(0.1, "a 0.1");
    s.a.later(0.04, "a 0.04");
    s.b.later(0, "b 0");
    s.run(7);
    EXPECT_EQ(s.out, (Lines{"b 0 @1", "b 0.05 @3", "a 0.04 @3", "a 0.1 @6"}));
}

TEST(DelayedCalls, CancelledWithTheirBehaviourAndById) {
    Scene s;
    s.a.later(0.05, "a destroyed");
    auto id = s.b.later(0.05, "b cancelled");
    s.b.later(0.05, "b kept");
    s.run(1);
    s.e.destroy(s.a.gameObject());
    s.b.cancelInvoke(id);
    EXPECT_FALSE(s.e.delayedCalls().isPending(id));
    s.run(5);
    EXPECT_EQ(s.out, (Lines{"b kept @3"}));
    EXPECT_EQ(s.e.delayedCalls().pendingCount(), 0u);
}

TEST(DelayedCalls, DestroyingTheBehaviourAloneCancelsItsCalls) {
    Scene s;
    s.a.later(0.05, "a");
    s.e.destroy(s.a);
    s.run(5);
    EXPECT_TRUE(s.out.empty());
}

TEST(DelayedCalls, CallMadeByADueCallWaitsForALaterFrame) {
    Scene s;
    s.a.invoke(0.02, [&] {
        s.a.note("first");
        s.a.later(0, "second");
    });
    s.run(4);
    EXPECT_EQ(s.out, (Lines{"first @2", "second @3"}));
}

TEST(DelayedCalls, FrozenAtTimeScaleZero) {
    Scene s;
    s.a.later(0.05, "a");
    s.e.setTimeScale(0);
    s.run(50);
    EXPECT_TRUE(s.out.empty());
    s.e.setTimeScale(1);
    s.run(3);
    EXPECT_EQ(s.out, (Lines{"a @53"}));
}

TEST(DelayedCalls, MissingReferenceInACallIsReportedAndTheNextCallsRun) {
    Scene s;
    eng::Ref<eng::GameObject> gone{"gone"};
    s.a.invoke(0.01, [&] { s.a.note(gone->name()); });
    s.b.later(0.01, "b");
    s.run(1);
    EXPECT_EQ(s.out, (Lines{"b @1"}));
    EXPECT_EQ(s.e.log().lines(), (Lines{"Missing reference: A Caller.gone (frame 1)"}));
}

TEST(DelayedCalls, CallOwnedByNoComponentRunsLikeAnyOther) {
    Scene s;
    s.e.delayedCalls().add({}, 0.05, [&] { s.a.note("engine call"); });
    s.run(3);
    EXPECT_EQ(s.out, (Lines{"engine call @3"}));
}

}  // namespace
