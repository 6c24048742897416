#include "game/containers/StateChangerObject.h"

#include "ContainerFixture.h"
#include "engine/anim/AnimatorController.h"

namespace {

using game::StateChangerObject;

class StateChangerTest : public gametest::ContainerFixture {
  protected:
    StateChangerObject& prop(int sprites, const eng::AudioClip* sound, bool looping) {
        engine.beginBatch();
        auto& s = solid("MusicBox", {0, 0, 0}, 2).addComponent<StateChangerObject>();
        s.isSpriteBased = true;
        for (int i = 0; i < sprites; ++i)
            s.arrayOfSpritesToChangeWith.push_back(&sprite(looks[i], 1, 1));
        s.tappingSound = sound;
        s.isLopping = looping;
        engine.endBatch();
        frame();
        return s;
    }
    std::string look(StateChangerObject& s) {
        const eng::Sprite* sp = s.gameObject().getComponent<eng::SpriteRenderer>()->sprite;
        return sp ? sp->name : "";
    }
    eng::AudioSource& own(StateChangerObject& s) {
        return *s.gameObject().getComponent<eng::AudioSource>();
    }
    static constexpr const char* looks[] = {"look0", "look1", "look2"};
};

TEST_F(StateChangerTest, PressesShowThePicturesInOrderAndWrap) {
    StateChangerObject& s = prop(3, clip("ding"), false);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        downAt({0, 0, 0});
        EXPECT_TRUE(game::CameraController::stop);
        up();
        frame();
        seen.push_back(look(s));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"look0", "look1", "look2", "look0"}));
    EXPECT_EQ(sounded("ding"), 4u) << "one-shots on the sound service";
    EXPECT_FALSE(game::CameraController::stop);
}

TEST_F(StateChangerTest, AClipChangerPlaysTheNextClipByName) {
    std::vector<const eng::AnimationClip*> clips;
    auto controller = std::make_unique<eng::AnimatorController>();
    for (const char* name : {"Spin", "Bounce"}) {
        auto c = std::make_unique<eng::AnimationClip>();
        c->name = name;
        clips.push_back(&engine.assets().add(std::move(c)));
        controller->states.push_back({name, clips.back()});
    }
    const eng::AnimatorController& ctrl = engine.assets().add(std::move(controller));
    engine.beginBatch();
    eng::GameObject& o = solid("Top", {0, 0, 0});
    o.addComponent<eng::Animator>().controller = &ctrl;
    auto& s = o.addComponent<StateChangerObject>();
    s.isSpriteBased = false;
    s.arrayOfAnimatioinClips = clips;
    engine.endBatch();
    frame();
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        tapAt({0, 0, 0});
        states.push_back(o.getComponent<eng::Animator>()->currentStateName());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Spin", "Bounce", "Spin"}));
}

TEST_F(StateChangerTest, ALoopingChangerSwitchesItsSoundAndComesBackAsLeft) {
    StateChangerObject& s = prop(3, clip("tune"), true);
    EXPECT_FLOAT_EQ(own(s).volume, 0.3f);
    tapAt({0, 0, 0});
    tapAt({0, 0, 0});
    EXPECT_FALSE(own(s).isPlaying()) << "the second press switched it off";
    tapAt({0, 0, 0});
    EXPECT_TRUE(own(s).isPlaying());
    EXPECT_EQ(look(s), "look2");

    s.gameObject().setActive(false);
    s.gameObject().getComponent<eng::SpriteRenderer>()->sprite = nullptr;
    s.gameObject().setActive(true);
    EXPECT_TRUE(own(s).isPlaying());
    EXPECT_EQ(look(s), "look2") << "the last look shown";
    EXPECT_EQ(s.touchCount, 3);
}

TEST_F(StateChangerTest, EmptyListsAndAMissingSoundLeaveTheLookAndTogglesTheLoopSilently) {
    StateChangerObject& s = prop(0, nullptr, false);
    tapAt({0, 0, 0});
    EXPECT_TRUE(s.loopPlaying());
    EXPECT_FALSE(own(s).isPlaying());
    tapAt({0, 0, 0});
    EXPECT_FALSE(s.loopPlaying());
    EXPECT_EQ(s.touchCount, 0);
    EXPECT_EQ(look(s), "unit");
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_EQ(look(s), "unit");
}

}  // namespace
