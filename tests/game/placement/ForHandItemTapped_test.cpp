#include "game/placement/ForHandItemTapped.h"

#include "DragFixture.h"

namespace {

using game::CameraController;
using game::ItemMover;

// A character's hand with a tap area; tapping it hands the spoon lying in a drawer elsewhere to
// the dragger.
class ForHandItemTappedTest : public gametest::DragFixture {
  protected:
    eng::GameObject& drawer = point("Drawer", {6, 2, 0});
    game::Interactable& spoon = item("Spoon", {6, 2, 0}, 4, &drawer.transform());
    eng::GameObject& hand = solid("Hand", {-3, 0, 0}, 1);
    game::ForHandItemTapped& tap = makeTap();

    game::ForHandItemTapped& makeTap() {
        engine.beginBatch();
        auto& t = hand.addComponent<game::ForHandItemTapped>();
        t.ObjectToSwitch = spoon;
        engine.endBatch();
        mover.isScalingEffectUse = false;
        frame();
        spoon.transform().setLocalScale({0.5f, 0.5f, 0.5f});
        spoon.transform().setLocalEulerAngles({0, 0, 70});
        return t;
    }
};

TEST_F(ForHandItemTappedTest, TapOnTheAreaHandsTheOtherObjectToTheFinger) {
    downAt({-3.2f, 0.1f, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), &spoon.gameObject());
    EXPECT_TRUE(ItemMover::stop);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(spoon.transform().parent(), nullptr);
    EXPECT_EQ(drawer.transform().childCount(), 0);
    EXPECT_NEAR(spoon.transform().position().x, -3.2f, 1e-4);
    EXPECT_NEAR(spoon.transform().position().y, 0.1f, 1e-4);
    EXPECT_EQ(spoon.transform().localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_NEAR(spoon.transform().eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(spoon.gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName,
              "Drag_Layer");

    moveTo({-1, 1, 0});  // the dragger carries it from here on
    EXPECT_NEAR(spoon.transform().position().x, -1, 1e-4);
    up();
    EXPECT_FALSE(ItemMover::stop);
    EXPECT_FALSE(CameraController::stop);
    frames(3);
    EXPECT_FALSE(ItemMover::selectedItem);
}

// The last pick-up was taken off-centre (an offset of its own); the object handed over after it
// is still carried exactly under the finger, in the world plane.
TEST_F(ForHandItemTappedTest, TheHandedOverObjectIsCarriedUnderTheFingerWhateverCameBefore) {
    auto& ball = item("Ball", {2, 0, 0}, 3);
    frame();
    downAt({2.3f, 0.2f, 0});
    ASSERT_EQ(ItemMover::selectedItem.get(), &ball.gameObject());
    up();
    frames(60);
    downAt({-3, 0, 0});
    moveTo({-1, 1, 0});
    EXPECT_NEAR(spoon.transform().position().x, -1, 1e-4);
    EXPECT_NEAR(spoon.transform().position().y, 1, 1e-4);
    EXPECT_NEAR(spoon.transform().position().z, 0, 1e-4);
    up();
}

TEST_F(ForHandItemTappedTest, TapIsIgnoredWhileAPopupOrMiniGameOwnsTheInput) {
    for (bool* flag :
         {&game::GameManager::Instance().ForUI, &game::GameManager::Instance().ForMiniGame}) {
        *flag = true;
        downAt({-3, 0, 0});
        up();
        frames(3);
        *flag = false;
        EXPECT_FALSE(ItemMover::selectedItem);
        EXPECT_FALSE(ItemMover::stop);
        EXPECT_FALSE(CameraController::stop);
        EXPECT_EQ(spoon.transform().parent(), &drawer.transform());
    }
}

TEST_F(ForHandItemTappedTest, PressOutsideTheAreaHandsNothingOver) {
    downAt({-1.2f, 0, 0});
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(spoon.transform().parent(), &drawer.transform());
}

// The tap area on a held item that is itself draggable: the hand-over wins over lifting the
// held item, whichever of the two the scene runs first.
TEST_F(ForHandItemTappedTest, TheHandOverWinsOverLiftingADraggableHeldItemInEitherSceneOrder) {
    for (bool dispatcherFirst : {true, false}) {
        SCOPED_TRACE(dispatcherFirst ? "dispatcher first" : "tap area first");
        eng::GameObject& holder = point("Holder", {3, -2, 0});
        game::Interactable& plate = item("Plate", {3, -2, 0}, 6, &holder.transform());
        engine.beginBatch();
        auto& t = plate.gameObject().addComponent<game::ForHandItemTapped>();
        t.ObjectToSwitch = spoon;
        engine.endBatch();
        if (!dispatcherFirst) script.transform().setParent(nullptr);  // now the last root
        frame();
        downAt({3.1f, -2, 0});
        EXPECT_EQ(ItemMover::selectedItem.get(), &spoon.gameObject());
        EXPECT_EQ(plate.transform().parent(), &holder.transform());
        EXPECT_EQ(plate.gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName,
                  "Default");
        up();
        frames(4);
        engine.destroy(holder);
        spoon.transform().setParent(&drawer.transform(), false);
        frame();
    }
}

}  // namespace
