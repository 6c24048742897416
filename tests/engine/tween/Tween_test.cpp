// Tweens: timing, easing, loops, callbacks, rotation, targets that go away, pause and kill.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;

struct Scene {
    Lines out;
    eng::Engine e{eng::EngineConfig::quiet()};
    eng::TweenSystem& tw = e.tweens();
    void run(int frames) {
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
    eng::Transform& make(const char* name, eng::Vec3 at = {}) {
        eng::Transform& t = e.createObject(name).transform();
        t.setLocalPosition(at);
        return t;
    }
    std::function<void()> note(std::string what) {
        return [this, what] { out.push_back(what + " @" + std::to_string(e.time().frameCount)); };
    }
};

// Tweens made between frames count time from the next frame: frame k has run k/60 s.

TEST(Tween, FollowsItsEasingAndEndsExactlyOnTheEndValue) {
    struct Case {
        eng::Ease ease;
        float atHalf;
    } cases[] = {{eng::Ease::Linear, 0.5f},
                 {eng::Ease::OutQuad, 0.75f},
                 {eng::Ease::InBounce, 0.234375f},
                 {eng::Ease::OutBounce, 0.765625f}};
    for (const Case& c : cases) {
        Scene s;
        eng::Transform& t = s.make("T", {2, 0, 0});
        s.tw.moveTo(t, {6, 0, 0}, 1.0).setEase(c.ease);
        s.run(30);
        EXPECT_NEAR(t.position().x, 2 + 4 * c.atHalf, 1e-4f);
        s.run(30);
        EXPECT_EQ(t.position().x, 6.0f);
        EXPECT_EQ(s.tw.activeCount(), 0u);
    }
}

TEST(Tween, DefaultEaseIsOutQuad) {
    Scene s;
    eng::Transform& t = s.make("T");
    s.tw.localMoveAxis(t, 1, 4.0f, 1.0);
    s.run(30);
    EXPECT_NEAR(t.localPosition().y, 3.0f, 1e-4f);
}

TEST(Tween, DelayHoldsTheStartWhichIsTakenWhenTheDelayEnds) {
    Scene s;
    eng::Transform& t = s.make("T");
    s.tw.localMoveTo(t, {10, 0, 0}, 0.5)
        .setDelay(0.25)
        .setEase(eng::Ease::Linear)
        .onStart(s.note("start"))
        .onComplete(s.note("complete"));
    s.run(10);
    t.setLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    s.run(5);
    EXPECT_NEAR(t.localPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(s.out, (Lines{"start @15"}));
    s.run(15);  // half of the 0.5 s
    EXPECT_NEAR(t.localPosition().x, 7.0f, 1e-4f);
    s.run(15);
    EXPECT_EQ(s.out, (Lines{"start @15", "complete @45"}));
}

TEST(Tween, YoyoLoopsGoThereAndBackAndAnEvenCountEndsAtTheStart) {
    Scene s;
    eng::Transform& t = s.make("T");
    s.tw.localMoveTo(t, {1, 0, 0}, 0.5)
        .setEase(eng::Ease::Linear)
        .setLoops(4, eng::LoopType::Yoyo)
        .onComplete(s.note("complete"));
    const float expected[] = {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f};
    for (float x : expected) {
        s.run(15);
        EXPECT_NEAR(t.localPosition().x, x, 1e-4f) << "at frame " << s.e.time().frameCount;
    }
    s.run(15);
    EXPECT_EQ(t.localPosition().x, 0.0f);
    EXPECT_EQ(s.out, (Lines{"complete @120"}));
}

TEST(Tween, EndlessLoopsNeverComplete) {
    for (auto type : {eng::LoopType::Restart, eng::LoopType::Yoyo}) {
        Scene s;
        eng::Transform& t = s.make("T");
        s.tw.localMoveTo(t, {1, 0, 0}, 0.5)
            .setEase(eng::Ease::Linear)
            .setLoops(-1, type)
            .onComplete(s.note("complete"));
        s.run(60 * 20 + 15);  // 20 s, then a quarter loop more
        EXPECT_TRUE(s.out.empty());
        EXPECT_EQ(s.tw.activeCount(), 1u);
        EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f) << "loops keep their phase";
    }
}

TEST(Tween, CompletionsInTheSameFrameRunInStartOrder) {
    Scene s;
    eng::Transform& a = s.make("A");
    eng::Transform& b = s.make("B");
    eng::Transform& c = s.make("C");
    s.tw.scaleTo(c, {2, 2, 2}, 0.1).onStart(s.note("C start")).onComplete(s.note("C done"));
    s.tw.moveTo(a, {1, 0, 0}, 0.09).onStart(s.note("A start")).onComplete(s.note("A done"));
    s.tw.localRotateTo(b, {0, 0, 90}, 0.1).onComplete(s.note("B done"));
    s.run(7);
    EXPECT_EQ(s.out, (Lines{"C start @1", "A start @1", "C done @6", "A done @6", "B done @6"}));
}

TEST(Tween, RotationTurnsTheShortWayAcrossZero) {
    Scene s;
    eng::Transform& t = s.make("T");
    t.setLocalEulerAngles({0, 0, 350});
    s.tw.rotateTo(t, {0, 0, 10}, 1.0).setEase(eng::Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        s.run(1);
        const float z = t.eulerAngles().z;
        EXPECT_TRUE(z >= 349.99f || z <= 10.01f) << "passed " << z << " on frame " << i + 1;
    }
    EXPECT_NEAR(t.eulerAngles().z, 10.0f, 1e-3f);
}

TEST(Tween, RotationHalfWayAcrossZeroIsAtZero) {
    Scene s;
    eng::Transform& t = s.make("T");
    t.setLocalEulerAngles({0, 0, 350});
    s.tw.localRotateTo(t, {0, 0, 10}, 1.0).setEase(eng::Ease::Linear);
    s.run(30);
    const float z = t.localEulerAngles().z;
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0.0f, 1e-3f);
}

TEST(Tween, TargetDestroyedMidwayIsDroppedSilently) {
    Scene s;
    eng::Transform& t = s.make("T");
    eng::Transform& other = s.make("Other");
    s.tw.moveTo(t, {1, 0, 0}, 0.5).onComplete(s.note("t done"));
    s.tw.shakeScale(t, 0.5, {1, 1, 0}).onComplete(s.note("shake done"));
    s.tw.moveTo(other, {1, 0, 0}, 0.5).onComplete(s.note("other done"));
    s.run(10);
    s.e.destroy(t.gameObject());
    s.run(40);
    EXPECT_EQ(s.out, (Lines{"other done @30"}));
    EXPECT_EQ(s.tw.activeCount(), 0u);
    EXPECT_TRUE(s.e.log().lines().empty());
}

TEST(Tween, PausingOneTargetHoldsItsTweensWhileOthersGoOn) {
    Scene s;
    eng::Transform& a = s.make("A");
    eng::Transform& b = s.make("B");
    s.tw.localMoveTo(a, {1, 0, 0}, 0.5).setEase(eng::Ease::Linear).onComplete(s.note("a done"));
    s.tw.localMoveTo(b, {1, 0, 0}, 0.5).setEase(eng::Ease::Linear).onComplete(s.note("b done"));
    s.run(15);
    s.tw.pause(eng::TweenSystem::serialOf(a));
    s.run(30);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(s.out, (Lines{"b done @30"})) << "a paused tween does not complete";
    s.tw.play(eng::TweenSystem::serialOf(a));
    s.run(15);
    EXPECT_EQ(s.out, (Lines{"b done @30", "a done @60"}));
}

TEST(Tween, KillAllStopsEverythingWithoutCompleting) {
    Scene s;
    eng::Transform& a = s.make("A");
    s.tw.localMoveTo(a, {1, 0, 0}, 0.5).setEase(eng::Ease::Linear).onComplete(s.note("done"));
    s.tw.scaleTo(a, {3, 3, 3}, 0.5).setDelay(1).onStart(s.note("start"));
    s.run(15);
    s.tw.killAll();
    EXPECT_EQ(s.tw.activeCount(), 0u);
    s.run(120);
    EXPECT_TRUE(s.out.empty());
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f) << "left where it was";
    EXPECT_EQ(a.localScale(), (eng::Vec3{1, 1, 1}));
}

TEST(Tween, KillWithCompleteJumpsToTheEndAndRunsTheCompletion) {
    Scene s;
    eng::Transform& a = s.make("A");
    auto h = s.tw.localMoveTo(a, {1, 0, 0}, 0.5).onComplete(s.note("done"));
    s.run(5);
    h.kill(/*complete=*/true);
    EXPECT_EQ(a.localPosition().x, 1.0f);
    EXPECT_EQ(s.out, (Lines{"done @5"}));
    EXPECT_FALSE(h.isActive());
}

TEST(Tween, KillWithCompleteOfAPausedTweenWhoseTargetIsGoneIsHarmless) {
    Scene s;
    eng::Transform& a = s.make("A");
    const uint32_t serial = eng::TweenSystem::serialOf(a);
    auto h = s.tw.localMoveTo(a, {1, 0, 0}, 0.5).setDelay(1).onComplete(s.note("done"));
    s.tw.pause(serial);
    s.e.destroy(a.gameObject());
    s.run(2);
    h.kill(/*complete=*/true);
    s.tw.kill(serial, /*complete=*/true);
    s.run(1);
    EXPECT_TRUE(s.out.empty());
    EXPECT_EQ(s.tw.activeCount(), 0u);
}

TEST(Tween, FrozenAtTimeScaleZero) {
    Scene s;
    eng::Transform& a = s.make("A");
    s.tw.localMoveTo(a, {1, 0, 0}, 0.5).setEase(eng::Ease::Linear).onComplete(s.note("done"));
    s.run(15);
    s.e.setTimeScale(0);
    s.run(100);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(s.out.empty());
    s.e.setTimeScale(1);
    s.run(15);
    EXPECT_EQ(s.out, (Lines{"done @130"}));
}

TEST(Tween, ShakeOfTheScaleMovesAndEndsOnItsStartValue) {
    Scene s;
    eng::Transform& a = s.make("A");
    a.setLocalScale({2, 3, 1});
    s.tw.shakeScale(a, 0.5, {0.5f, 0.5f, 0}, 20, 90, true).onComplete(s.note("done"));
    float furthest = 0;
    for (int i = 0; i < 29; ++i) {
        s.run(1);
        eng::Vec3 d = a.localScale() - eng::Vec3{2, 3, 1};
        furthest = std::max(furthest, d.length());
        EXPECT_LE(d.length(), 0.5f * std::sqrt(2.0f) + 1e-4f);
    }
    EXPECT_GT(furthest, 0.2f) << "it shook";
    s.run(1);
    EXPECT_EQ(a.localScale(), (eng::Vec3{2, 3, 1}));
    EXPECT_EQ(s.out, (Lines{"done @30"}));
}

TEST(Tween, ShakeIsTheSameForTheSameSeed) {
    std::vector<eng::Vec3> runs[2];
    for (auto& values : runs) {
        Scene s;
        eng::Transform& a = s.make("A");
        s.tw.shakeScale(a, 0.5, {1, 1, 0});
        for (int i = 0; i < 20; ++i) {
            s.run(1);
            values.push_back(a.localScale());
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

class Owner : public eng::Behaviour {
  public:
    Owner(eng::Transform& target, Lines& out) : target_(target), out_(out) {}

  protected:
    void onStart() override {
        tweens().moveTo(*target_, {1, 0, 0}, 0.5).onComplete([this] { out_.push_back("done"); });
    }

  private:
    eng::Ref<eng::Transform> target_;
    Lines& out_;
};

TEST(Tween, CallbacksOfADestroyedOwnerDoNotRunButTheTweenGoesOn) {
    Scene s;
    eng::Transform& t = s.make("T");
    auto& owner = s.e.createObject("Owner").addComponent<Owner>(t, s.out);
    s.run(2);
    s.e.destroy(owner.gameObject());
    s.run(40);
    EXPECT_TRUE(s.out.empty());
    EXPECT_EQ(t.position().x, 1.0f);
}

}  // namespace

// A behaviour that tweens its own object when asked; the asking is done by another one.
class Glider : public eng::Behaviour {
  public:
    explicit Glider(Lines& out) : out_(out) {}
    void glide() {
        tweens().moveTo(transform(), {2, 0, 0}, 0.1).onComplete([this] {
            out_.push_back("arrived");
        });
    }

  private:
    Lines& out_;
};
class Asker : public eng::Behaviour {
  public:
    explicit Asker(Glider& g) : glider_(g) {}

  protected:
    void onStart() override { glider_->glide(); }

  private:
    eng::Ref<Glider> glider_;
};

// The hazard: a callback taken to belong to whichever behaviour was running when the tween
// was made is lost when that caller goes, though the tween is the glider's own.
TEST(Tween, CallbacksBelongToTheBehaviourWhoseTweensMadeThemNotToTheCaller) {
    Scene s;
    auto& glider = s.e.createObject("Glider").addComponent<Glider>(s.out);
    auto& asker = s.e.createObject("Asker").addComponent<Asker>(glider);
    s.run(2);
    s.e.destroy(asker.gameObject());
    s.run(10);
    EXPECT_EQ(s.out, (Lines{"arrived"}));
    EXPECT_EQ(glider.transform().position().x, 2.0f);

    // Engine-owned tweens run their callbacks whoever is running when they are made.
    s.tw.moveTo(glider.transform(), {3, 0, 0}, 0.05).onComplete(s.note("engine's"));
    s.run(5);
    EXPECT_EQ(s.out.back().rfind("engine's", 0), 0u);
}
