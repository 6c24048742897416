// Animator: keyframed clips posing an object and its children, states by name, freezing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60;

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        closed = sprite("eyes/closed");
        open = sprite("eyes/open");

        // "Hop": the object rises 2 units over a second while its "Face/Eyes" child blinks
        // open at 0.5 s and its colour fades from white to red.
        AnimationClip& hop = clip("Hop", 1, true);
        hop.tracks.push_back(
            {"",
             AnimationProperty::LocalPosition,
             {AnimationKey::at(0, Vec3{0, 0, 0}), AnimationKey::at(1, Vec3{0, 2, 0})}});
        hop.tracks.push_back({"Face/Eyes",
                              AnimationProperty::Sprite,
                              {AnimationKey::at(0, closed), AnimationKey::at(0.5f, open)}});
        hop.tracks.push_back(
            {"Face/Eyes",
             AnimationProperty::Color,
             {AnimationKey::at(0, Color{1, 1, 1, 1}), AnimationKey::at(1, Color{1, 0, 0, 1})}});
        // "Spin": one full turn about z over 2 s, then holds.
        AnimationClip& spin = clip("Spin", 2, false);
        spin.tracks.push_back(
            {"",
             AnimationProperty::LocalEulerAngles,
             {AnimationKey::at(0, Vec3{0, 0, 0}), AnimationKey::at(2, Vec3{0, 0, 360})}});
        spin.tracks.push_back(
            {"",
             AnimationProperty::LocalScale,
             {AnimationKey::at(1, Vec3{1, 1, 1}), AnimationKey::at(2, Vec3{3, 3, 1})}});

        auto c = std::make_unique<AnimatorController>();
        c->name = "Frog";
        c->states = {{"Idle", &spin}, {"Hop", &hop}, {"Turn", &spin, 2}};
        c->defaultState = "Hop";
        controller = &e.assets().add(std::move(c));

        frog = &e.createObject("Frog");
        GameObject& face = e.createObject("Face", &frog->transform());
        eyes = &e.createObject("Eyes", &face.transform()).addComponent<SpriteRenderer>();
        e.beginBatch();
        animator = &frog->addComponent<Animator>();
        animator->controller = controller;
        e.endBatch();
    }

    const Sprite* sprite(const char* name) {
        auto s = std::make_unique<Sprite>();
        s->name = name;
        return &e.assets().add(std::move(s));
    }
    AnimationClip& clip(const char* name, float length, bool loop) {
        auto c = std::make_unique<AnimationClip>();
        c->name = name;
        c->length = length;
        c->loop = loop;
        return e.assets().add(std::move(c));
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) e.step(kDt);
    }
    float y() const { return frog->transform().localPosition().y; }

    Engine e{eng::EngineConfig::quiet()};
    const Sprite* closed = nullptr;
    const Sprite* open = nullptr;
    const AnimatorController* controller = nullptr;
    GameObject* frog = nullptr;
    SpriteRenderer* eyes = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndMovesBetweenKeys) {
    EXPECT_EQ(animator->currentStateName(), "Hop");
    steps(30);
    EXPECT_NEAR(y(), 1, 1e-4f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(eyes->color.g, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SpriteSwapsStepAtTheirKey) {
    steps(28);  // 0.467 s
    EXPECT_EQ(eyes->sprite, closed);
    steps(4);  // 0.533 s
    EXPECT_EQ(eyes->sprite, open);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndCountsLoops) {
    steps(75);  // 1.25 s
    EXPECT_NEAR(y(), 0.5f, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-3f);
    EXPECT_EQ(eyes->sprite, closed);  // back before the swap
}

TEST_F(AnimatorTest, ClipThatDoesNotLoopHoldsItsLastPose) {
    animator->play("Idle");
    steps(60);
    EXPECT_NEAR(frog->transform().localEulerAngles().z, 180, 1e-2f);  // interpolated per angle
    EXPECT_NEAR(frog->transform().localScale().x, 1, 1e-4f);          // before the first scale key
    steps(120);
    EXPECT_NEAR(frog->transform().localScale().x, 3, 1e-4f);
    EXPECT_NEAR(frog->transform().localEulerAngles().z, 0, 1e-2f);  // 360 reads as 0
    EXPECT_GT(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeAndStateSpeed) {
    animator->play("Hop", 0.5f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    steps(15);
    EXPECT_NEAR(y(), 1.5f, 1e-3f);

    animator->play("Turn");  // the Spin clip at twice the speed
    steps(30);
    EXPECT_NEAR(frog->transform().localEulerAngles().z, 180, 1e-2f);
    EXPECT_EQ(animator->currentClip()->name, "Spin");
}

// Restarts the animator's "Hop" from its frame step on the frame it is told.
class Replayer : public Component {
  public:
    uint64_t atFrame = 0;
    Ref<Animator> animator;

  protected:
    void onUpdate() override {
        if (engine().time().frameCount == atFrame) animator->play("Hop");
    }
};

TEST_F(AnimatorTest, PlayDuringAFrameStartsCountingOnTheNext) {
    auto& replayer = e.createObject("replayer").addComponent<Replayer>();
    replayer.atFrame = 10;
    replayer.animator = animator;
    steps(10);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_FLOAT_EQ(y(), 0);  // posed at the start on the frame it was played
    animator->speed = 0.5f;
    steps(12);
    EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingFreezesItWhereItIs) {
    steps(15);
    const float frozen = y();
    animator->setEnabled(false);
    frog->transform().setLocalPosition({0, 7, 0});  // nothing poses it while disabled
    steps(30);
    EXPECT_FLOAT_EQ(y(), 7);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);
    animator->setEnabled(true);
    steps(15);
    EXPECT_NEAR(y(), frozen + 0.5f, 1e-4f);
    EXPECT_EQ(animator->currentStateName(), "Hop");  // re-enabling does not restart it

    e.setTimeScale(0);
    steps(30);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateLogsOneLineAndChangesNothing) {
    steps(15);
    animator->play("Jump");
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_EQ(e.log().lines()[0], "Animator: Frog has no state \"Jump\"");
    EXPECT_EQ(animator->currentStateName(), "Hop");
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);
    steps(15);
    EXPECT_NEAR(y(), 1, 1e-4f);
}

TEST_F(AnimatorTest, ListsEachClipOfItsControllerOnce) {
    const auto clips = animator->clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name, "Spin");
    EXPECT_EQ(clips[1]->name, "Hop");
}

TEST_F(AnimatorTest, MissingChildIsLoggedOnceAndTheRestStillPlays) {
    e.destroy(eyes->gameObject());
    steps(30);
    EXPECT_NEAR(y(), 1, 1e-4f);
    // One line for the sprite track and one for the colour track, not one a frame.
    EXPECT_EQ(e.log().count("animates Frog/Face/Eyes, which does not exist"), 2u);
    EXPECT_EQ(e.log().lines().size(), 2u);
}

TEST_F(AnimatorTest, CodeBuiltAnimatorWithoutABatchEntersItsDefaultWhenItFirstRuns) {
    GameObject& toad = e.createObject("Toad");
    auto& a = toad.addComponent<Animator>();
    a.controller = controller;
    EXPECT_TRUE(a.currentStateName().empty());
    e.step(kDt);
    EXPECT_EQ(a.currentStateName(), "Hop");
    a.controller = nullptr;
    a.play("Hop");
    EXPECT_TRUE(e.log().contains("Animator: Toad has no controller to play \"Hop\""));
}

}  // namespace
}  // namespace eng
