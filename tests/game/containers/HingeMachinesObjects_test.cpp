#include "game/containers/HingeMachinesObjects.h"

#include "ContainerFixture.h"

namespace {

using game::HingeMachinesObjects;

class HingeTest : public gametest::ContainerFixture {
  protected:
    eng::GameObject& target = DragFixture::point("Target", {1, 1, 2});

    // The crane's hook at (2, 1), 0.5 to the side of its target, optionally facing a focus.
    HingeMachinesObjects& hook(bool withFocus) {
        engine.beginBatch();
        auto& h = solid("Hook", {1.5f, 1, 0}).addComponent<HingeMachinesObjects>();
        h.IK_CCD = target.transform();
        if (withFocus) h.focusPoint = DragFixture::point("Focus", {1.5f, 5, 0}).transform();
        engine.endBatch();
        frame();
        return h;
    }
    float zAngle(HingeMachinesObjects& h) { return h.transform().eulerAngles().z; }
};

TEST_F(HingeTest, DraggingMovesTheTargetWithThePressOffsetAtItsOwnDepth) {
    HingeMachinesObjects& h = hook(false);
    downAt({1.5f, 1, 0});
    EXPECT_TRUE(game::CameraController::stop);
    moveTo({3.5f, -1, 0});
    const eng::Vec3 p = target.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-3);
    EXPECT_NEAR(p.y, -1, 1e-3);
    EXPECT_FLOAT_EQ(p.z, 2) << "not pulled to the camera's depth";
    EXPECT_NEAR(zAngle(h), 0, 1e-3) << "no focus, no turn";
    up();
    EXPECT_FALSE(game::CameraController::stop);
}

TEST_F(HingeTest, TheHandleCoversTenTimesTheFrameTimeOfItsTurnAndNeverOvershoots) {
    HingeMachinesObjects& h = hook(true);  // facing the focus means 90 degrees
    downAt({1.5f, 1, 0});
    moveTo({1.6f, 1, 0});
    const float firstStep = zAngle(h);
    EXPECT_NEAR(firstStep, 90 * 10 * gametest::kStep, 0.5);

    engine.input().touchMove(0, screenOf({1.7f, 1, 0}));
    engine.step(0.25);  // a long frame: a factor of 2.5, held at all of it
    EXPECT_NEAR(zAngle(h), 90, 0.5);
    up();
}

}  // namespace
