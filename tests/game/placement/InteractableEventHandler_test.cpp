#include "game/placement/InteractableEventHandler.h"

#include "DragFixture.h"
#include "engine/render/ParticleEffect.h"

namespace {

using game::InteractableEventHandler;

class InteractableEventHandlerTest : public gametest::DragFixture {
  protected:
    game::SoundManager& sounds = soundManager();
    game::Interactable& shaker = item("Shaker", {0, 0, 0}, 3);
    eng::ParticleEffect& grains = makeGrains();
    InteractableEventHandler& handler = makeHandler();

    eng::ParticleEffect& makeGrains() {
        engine.beginBatch();
        auto& ps =
            engine.createObject("Grains", &shaker.transform()).addComponent<eng::ParticleEffect>();
        ps.playOnAwake = false;
        ps.looping = true;
        engine.endBatch();
        return ps;
    }
    InteractableEventHandler& makeHandler() {
        engine.beginBatch();
        auto& h = shaker.gameObject().addComponent<InteractableEventHandler>();
        h.rotationAngle = 40;
        h.grainPS = grains;
        h.soundToPlay = clip("shake");
        engine.endBatch();
        mover.isScalingEffectUse = false;
        frame();  // first active: the start angle is taken
        return h;
    }
    float angle() const {
        float z = shaker.transform().eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    bool loopPlaying() const {
        return sounds.loopSource->isPlaying() && sounds.loopSource->clip &&
               sounds.loopSource->clip->name == "shake";
    }
};

TEST_F(InteractableEventHandlerTest, HeldItemTiltsSprinklesAndLoopsUntilReleased) {
    downAt({0, 0, 0});
    EXPECT_TRUE(grains.isEmitting());
    EXPECT_TRUE(loopPlaying());
    frames(15);
    EXPECT_GT(angle(), 5);
    EXPECT_LT(angle(), 40);
    frames(20);  // past 0.5 s
    EXPECT_NEAR(angle(), 40, 1e-3);
    EXPECT_TRUE(loopPlaying());

    up();
    frames(3);  // the release routine hands the object over after 0.05 s
    EXPECT_FALSE(grains.isEmitting());
    EXPECT_FALSE(sounds.loopSource->isPlaying());
    frames(13);  // 0.2 s after the release
    EXPECT_NEAR(angle(), 0, 1e-3);
}

TEST_F(InteractableEventHandlerTest, QuickReleaseReturnsInAFifthOfASecondAndStaysUpright) {
    downAt({0, 0, 0});
    frames(6);  // 0.1 s into the 0.5 s tilt
    const float reached = angle();
    EXPECT_GT(reached, 1);
    EXPECT_LT(reached, 40);
    up();
    frames(3);
    frames(12);
    EXPECT_NEAR(angle(), 0, 1e-3);
    frames(40);  // long after the tilt would have ended: it no longer turns the object
    EXPECT_NEAR(angle(), 0, 1e-3);
}

TEST_F(InteractableEventHandlerTest, DisabledHandlerNoLongerHearsPickUps) {
    handler.setEnabled(false);
    downAt({0, 0, 0});
    frames(35);
    EXPECT_NEAR(angle(), 0, 1e-3);
    EXPECT_FALSE(grains.isEmitting());
    EXPECT_FALSE(sounds.loopSource->isPlaying());
}

}  // namespace
