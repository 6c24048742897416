#include "game/containers/SwitcherObject.h"

#include "ContainerFixture.h"

namespace {

using game::SwitcherObject;

class SwitcherTest : public gametest::ContainerFixture {
  protected:
    const eng::AudioClip* hum = clip("hum");  // 0.5 s

    SwitcherObject& lamp(bool particles, bool looping, int effects = 0) {
        engine.beginBatch();
        eng::GameObject& o = solid("Lamp", {0, 0, 0});
        auto& s = o.addComponent<SwitcherObject>();
        s.isParticleSystemBased = particles;
        s.isParticleLoopBased = looping;
        s.tappingSound = hum;
        eng::GameObject& glow = engine.createObject("Glow", &o.transform());
        glow.setActive(false);
        s.arrayOfToTurnOn.emplace_back(&glow);
        for (int i = 0; i < effects; ++i) {
            auto& e =
                engine.createObject("Sparks", &o.transform()).addComponent<eng::ParticleEffect>();
            e.playOnAwake = false;
            e.duration = 1;
            s.arrayOfParticleSystems.emplace_back(&e);
        }
        engine.endBatch();
        frame();
        return s;
    }
    eng::AudioSource& source(SwitcherObject& s) { return *s.audioSourceObject; }
    bool sounding(SwitcherObject& s) { return source(s).isPlaying(); }
    bool glowing(SwitcherObject& s) { return s.arrayOfToTurnOn[0]->activeSelf(); }
};

TEST_F(SwitcherTest, ALoopingSwitcherTurnsOnWithItsSoundAndOffWithTheClipCleared) {
    SwitcherObject& s = lamp(false, true);
    EXPECT_TRUE(s.gameObject().getComponent<eng::BoxCollider>()->isTrigger);
    EXPECT_FALSE(source(s).playOnAwake);
    EXPECT_TRUE(source(s).loop);
    EXPECT_FLOAT_EQ(source(s).volume, 0.3f);

    downAt({0, 0, 0});
    EXPECT_TRUE(game::CameraController::stop);
    up();
    EXPECT_FALSE(game::CameraController::stop);
    EXPECT_TRUE(glowing(s));
    wait(2);
    EXPECT_TRUE(sounding(s)) << "loops until the next tap";
    tapAt({0, 0, 0});
    EXPECT_FALSE(glowing(s));
    EXPECT_FALSE(sounding(s));
    EXPECT_EQ(source(s).clip, nullptr);
}

TEST_F(SwitcherTest, AOneShotObjectSwitcherSoundsOnlyWithMusicOnButAlwaysFlips) {
    for (int music : {0, 1}) {
        SCOPED_TRACE(music);
        engine.preferences().setInt("Music", music);
        SwitcherObject& s = lamp(false, false);
        engine.audio().clear();
        tapAt({0, 0, 0});
        EXPECT_TRUE(glowing(s));
        EXPECT_EQ(sounded("hum"), music == 1 ? 1u : 0u);
        s.gameObject().setActive(false);
    }
}

TEST_F(SwitcherTest, TapsOutsideItDuringADragOrUnderAPopupAreIgnored) {
    SwitcherObject& s = lamp(false, true);
    tapAt({2, 0, 0});
    EXPECT_FALSE(glowing(s)) << "outside";
    game::GameManager::Instance().ForUI = true;
    tapAt({0, 0, 0});
    EXPECT_FALSE(glowing(s)) << "popup";
    game::GameManager::Instance().ForUI = false;
    item("Toy", {-3, 0, 0}, 3);
    frame();
    downAt({-3, 0, 0});
    ASSERT_TRUE(game::ItemMover::selectedItem);
    s.Tapped({0, 0, 0});
    up();
    EXPECT_FALSE(glowing(s));
    EXPECT_FALSE(sounding(s));
}

TEST_F(SwitcherTest, AOneShotParticleSwitcherReplaysAndTheFirstDeadlineEndsTheSound) {
    SwitcherObject& s = lamp(true, false, 1);
    eng::ParticleEffect& sparks = *s.arrayOfParticleSystems[0];
    tapAt({0, 0, 0});
    EXPECT_TRUE(sparks.isEmitting());
    EXPECT_TRUE(s.touchCount) << "a one-shot prop stays off";
    wait(0.5);
    tapAt({0, 0, 0});
    EXPECT_EQ(sounded("hum"), 2u);
    EXPECT_LT(sparks.time(), 0.1f) << "the effect started again";
    wait(0.45);
    EXPECT_FALSE(sounding(s)) << "cut one effect's length after the first tap";
}

// Without an effect to time it, the sound of a one-shot would loop for ever.
TEST_F(SwitcherTest, AOneShotParticleSwitcherWithoutEffectsStopsAfterTheClip) {
    SwitcherObject& s = lamp(true, false, 0);
    tapAt({0, 0, 0});
    EXPECT_TRUE(sounding(s));
    wait(0.55);
    EXPECT_FALSE(sounding(s));
}

TEST_F(SwitcherTest, ALoopingParticleSwitcherComesBackAsItsTapsLeftIt) {
    SwitcherObject& s = lamp(true, true, 2);
    eng::ParticleEffect& first = *s.arrayOfParticleSystems[0];
    tapAt({0, 0, 0});
    EXPECT_FALSE(s.touchCount) << "on";
    s.gameObject().setActive(false);  // silences its source and clears its effects
    s.gameObject().setActive(true);
    EXPECT_TRUE(sounding(s));
    EXPECT_TRUE(first.isEmitting());

    tapAt({0, 0, 0});
    EXPECT_FALSE(first.isPlaying());
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_FALSE(sounding(s));
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(SwitcherTest, AnAlreadyOnSwitcherTurnsOffAtItsFirstSwitch) {
    engine.beginBatch();
    auto& on = solid("OnLamp", {3, 0, 0}).addComponent<SwitcherObject>();
    on.isAlreadyOn = true;
    on.tappingSound = hum;
    engine.endBatch();
    frame();
    EXPECT_FALSE(on.touchCount);
    on.CustomCallFromOthers();
    EXPECT_TRUE(on.touchCount);
    EXPECT_FALSE(on.audioSourceObject->isPlaying());
}

}  // namespace
