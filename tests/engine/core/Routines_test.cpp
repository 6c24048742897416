// Timed routines: when waits end, how routines nest, and when they stop for good.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;

// Marks when a coroutine frame is destroyed, to show a stopped routine is freed, not leaked.
struct FrameGuard {
    bool& freed;
    ~FrameGuard() { freed = true; }
};

class Runner : public eng::Behaviour {
  public:
    // The records live outside, so they can be read after the runner is gone.
    Runner(Lines& out, std::vector<uint64_t>& resumedAt, bool& freed)
        : resumedAt(resumedAt), freed(freed), out_(out) {}
    using eng::Behaviour::startRoutine;
    using eng::Behaviour::stopRoutine;

    std::vector<uint64_t>& resumedAt;  // frame of each resume
    bool& freed;
    eng::Ref<eng::Transform> target{"target"};

    eng::Routine waits(double seconds, int count) {
        FrameGuard guard{freed};
        for (int i = 0; i < count; ++i) {
            co_await eng::wait(seconds);
            resumedAt.push_back(frame());
        }
    }
    eng::Routine waitsThen(double seconds, int count, double last) {
        co_await waits(seconds, count);
        co_await eng::wait(last);
        resumedAt.push_back(frame());
    }
    eng::Routine frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await eng::nextFrame();
            resumedAt.push_back(frame());
        }
    }
    eng::Routine named(std::string name, double seconds) {
        co_await eng::wait(seconds);
        note(name);
    }
    eng::Routine parent(double childWait, double afterWait) {
        note("parent begins");
        co_await child(childWait);
        note("parent resumes");
        co_await child(0);  // ends at once: no frame passes
        note("parent past instant child");
        co_await eng::wait(afterWait);
        note("parent ends");
    }
    eng::Routine child(double seconds) {
        if (seconds > 0) co_await eng::wait(seconds);
        note("child ends");
    }
    eng::Routine deactivatesSelfInChild() {
        FrameGuard guard{freed};
        co_await selfDeactivatingChild();
        note("parent went on after its object was deactivated");
    }
    eng::Routine selfDeactivatingChild() {
        gameObject().setActive(false);
        co_await eng::wait(0.1);
        note("child went on after its object was deactivated");
    }
    eng::Routine touchesTarget() {
        co_await eng::nextFrame();
        note("before");
        target->setLocalPosition({1, 0, 0});
        note("after");
    }

  protected:
    void onUpdate() override { note("step"); }

  private:
    uint64_t frame() const { return time().frameCount; }
    void note(const std::string& s) { out_.push_back(s + " @" + std::to_string(frame())); }
    Lines& out_;
};

struct Scene {
    Lines out;
    std::vector<uint64_t> resumedAt;
    bool freed = false;
    eng::Engine e{eng::EngineConfig::quiet()};
    eng::GameObject& object = e.createObject("Lamp");
    Runner& runner = object.addComponent<Runner>(out, resumedAt, freed);
    void run(int frames) {
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
    // The log without the frame-step lines.
    Lines notes() const {
        Lines l;
        for (const auto& s : out)
            if (s.rfind("step", 0) != 0) l.push_back(s);
        return l;
    }
};

TEST(Routines, ChainedWaitsEndOnTheCrossingFrameWithoutDrift) {
    for (double seconds : {0.05, 0.04, 0.1, 0.3}) {
        SCOPED_TRACE(seconds);
        Scene s;
        const int count = 200;
        s.runner.startRoutine(s.runner.waits(seconds, count));  // frame 0: counting from here
        s.run(static_cast<int>(std::ceil(count * seconds * 60)) + 2);
        ASSERT_EQ(s.runner.resumedAt.size(), static_cast<size_t>(count));
        for (int k = 1; k <= count; ++k) {
            // The k-th wait ends on the first frame whose time reaches k × seconds.
            const auto expected = static_cast<uint64_t>(std::ceil(k * seconds * 60 - 1e-6));
            ASSERT_EQ(s.runner.resumedAt[k - 1], expected) << "wait " << k;
        }
    }
}

TEST(Routines, WaitsShorterThanAFrameDoNotEatALaterWait) {
    Scene s;
    // One short wait a frame at most: each ends late, and that lateness is no credit.
    s.runner.startRoutine(s.runner.waitsThen(0.001, 60, 0.5));
    s.run(60);
    ASSERT_EQ(s.resumedAt.size(), 60u);
    EXPECT_EQ(s.resumedAt.back(), 60u);
    s.run(40);
    ASSERT_EQ(s.resumedAt.size(), 61u);
    // The carried overshoot is at most the frame that ended the last short wait, so the half
    // second counts from the start of frame 60 (that is, from frame 59's time).
    EXPECT_EQ(s.resumedAt.back(), 89u);
}

TEST(Routines, NextFrameResumesOnEachFollowingFrame) {
    Scene s;
    s.run(2);
    s.runner.startRoutine(s.runner.frames(3));
    s.run(5);
    EXPECT_EQ(s.runner.resumedAt, (std::vector<uint64_t>{3, 4, 5}));
}

TEST(Routines, ResumeAfterFrameStepsInStartOrder) {
    Scene s;
    s.runner.startRoutine(s.runner.named("A", 0.05));
    s.runner.startRoutine(s.runner.named("B", 0.04));
    s.run(3);
    EXPECT_EQ(s.out, (Lines{"step @1", "step @2", "step @3", "A @3", "B @3"}));
}

TEST(Routines, AwaitingAnotherRoutineResumesWhenItEndsAndCarriesItsOvershoot) {
    Scene s;
    s.runner.startRoutine(s.runner.parent(0.04, 0.04));
    s.run(10);
    // The child's 0.04 s ends on frame 3 (0.05 s); the parent's 0.04 s then ends when 0.08 s
    // have passed, on frame 5, not three frames later.
    EXPECT_EQ(s.notes(),
              (Lines{"parent begins @0", "child ends @3", "parent resumes @3", "child ends @3",
                     "parent past instant child @3", "parent ends @5"}));
}

class TweenThenRoutine : public eng::Behaviour {
  public:
    explicit TweenThenRoutine(Lines& out) : out_(out) {}

  protected:
    void onStart() override {
        tweens().moveTo(transform(), {1, 0, 0}, 0.1).onComplete([this] {
            startRoutine(afterTween());
        });
    }
    eng::Routine afterTween() {
        out_.push_back("begins @" + std::to_string(time().frameCount));
        co_await eng::wait(0.05);
        out_.push_back("ends @" + std::to_string(time().frameCount) +
                       " at x=" + std::to_string(static_cast<int>(transform().position().x)));
    }

  private:
    Lines& out_;
};

TEST(Routines, RoutineStartedFromTweenCompletionRuns) {
    Lines out;
    eng::Engine e(eng::EngineConfig::quiet());
    e.createObject("Ball").addComponent<TweenThenRoutine>(out);
    for (int i = 0; i < 12; ++i) e.step(kFrame);
    // Made on frame 1, the tween counts from frame 2 and ends on frame 7.
    EXPECT_EQ(out, (Lines{"begins @7", "ends @10 at x=1"}));
}

TEST(Routines, StopForGoodWhenTheObjectIsDeactivatedOrDestroyed) {
    enum class How { DeactivateSelf, DeactivateParent, DestroySelf, DestroyParent };
    for (How how :
         {How::DeactivateSelf, How::DeactivateParent, How::DestroySelf, How::DestroyParent}) {
        SCOPED_TRACE(static_cast<int>(how));
        Scene s;
        auto& holder = s.e.createObject("Holder");
        s.object.transform().setParent(&holder.transform());
        eng::RoutineId id = s.runner.startRoutine(s.runner.waits(0.05, 100));
        s.run(4);
        ASSERT_EQ(s.resumedAt.size(), 1u);
        switch (how) {
            case How::DeactivateSelf:
                s.object.setActive(false);
                break;
            case How::DeactivateParent:
                holder.setActive(false);
                break;
            case How::DestroySelf:
                s.e.destroy(s.object);
                break;
            case How::DestroyParent:
                s.e.destroy(holder);
                break;
        }
        EXPECT_FALSE(s.e.routines().isRunning(id));
        EXPECT_TRUE(s.freed) << "a stopped routine's frame is freed at once";
        if (how == How::DeactivateSelf) s.object.setActive(true);
        if (how == How::DeactivateParent) holder.setActive(true);
        s.run(30);
        EXPECT_EQ(s.resumedAt.size(), 1u) << "never resumed after stopping";
        EXPECT_EQ(s.e.routines().activeCount(), 0u);
    }
}

TEST(Routines, StoppingARoutineStopsTheRoutineItAwaits) {
    Scene s;
    eng::RoutineId id = s.runner.startRoutine(s.runner.parent(0.1, 0));
    s.run(2);
    s.runner.stopRoutine(id);
    s.run(20);
    EXPECT_EQ(s.notes(), (Lines{"parent begins @0"}));
    EXPECT_EQ(s.e.routines().activeCount(), 0u);
}

TEST(Routines, ObjectDeactivatedInsideAChildStopsTheParentAtItsAwait) {
    Scene s;
    s.run(1);
    s.runner.startRoutine(s.runner.deactivatesSelfInChild());
    EXPECT_TRUE(s.runner.freed);
    s.object.setActive(true);
    s.run(20);
    EXPECT_EQ(s.notes(), Lines{});
    EXPECT_EQ(s.e.routines().activeCount(), 0u);
}

TEST(Routines, TimeScaleZeroFreezesWaitsUntilItIsLifted) {
    Scene s;
    s.runner.startRoutine(s.runner.waits(0.05, 1));
    s.run(1);
    s.e.setTimeScale(0);
    s.run(100);
    EXPECT_TRUE(s.runner.resumedAt.empty());
    s.e.setTimeScale(1);
    s.run(2);
    EXPECT_EQ(s.runner.resumedAt, (std::vector<uint64_t>{103}));
}

TEST(Routines, MissingReferenceEndsOnlyThatRoutine) {
    Scene s;
    s.runner.startRoutine(s.runner.touchesTarget());
    s.runner.startRoutine(s.runner.named("other", 0.02));
    s.run(3);
    EXPECT_EQ(s.notes(), (Lines{"before @1", "other @2"}));
    EXPECT_EQ(s.e.log().lines(), (Lines{"Missing reference: Lamp Runner.target (frame 1)"}));
    EXPECT_EQ(s.e.routines().activeCount(), 0u);
}

TEST(Routines, StartOnAnInactiveObjectIsRefusedWithALine) {
    Scene s;
    s.object.setActive(false);
    EXPECT_FALSE(s.runner.startRoutine(s.runner.waits(0.05, 1)));
    EXPECT_EQ(s.e.log().lines(), (Lines{"Routine not started: Lamp Runner is inactive"}));
}

}  // namespace
