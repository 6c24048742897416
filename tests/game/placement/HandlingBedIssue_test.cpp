#include "game/placement/HandlingBedIssue.h"

#include "DragFixture.h"
#include "game/placement/ForSettingClothesInCenter.h"

namespace {

class HandlingBedIssueTest : public gametest::DragFixture {
  protected:
    eng::GameObject& bed = solid("Bed", {0, 0, 0}, 1);
    eng::GameObject& pillow = point("Pillow", {0, 0.3f, 0}, &bed.transform());
    game::Interactable& teddy = item("Teddy", {4, 0, 0}, 2);

    void SetUp() override {
        engine.beginBatch();
        bed.addComponent<game::HandlingBedIssue>().myChild = pillow.transform();
        engine.endBatch();
        frame();
    }
    bool bedCollider() { return bed.getComponent<eng::BoxCollider>()->enabled(); }
};

TEST_F(HandlingBedIssueTest, ColliderYieldsWhileOccupiedAndReturnsTheFrameAfterThePointEmpties) {
    for (int round = 0; round < 2; ++round) {
        teddy.transform().setParent(&pillow.transform(), true);
        EXPECT_TRUE(bedCollider()) << round;
        frame();
        EXPECT_FALSE(bedCollider()) << round;
        frame();
        EXPECT_FALSE(bedCollider()) << round;

        teddy.transform().setParent(nullptr, true);
        EXPECT_FALSE(bedCollider()) << round;
        frame();
        EXPECT_TRUE(bedCollider()) << round;
    }
}

TEST_F(HandlingBedIssueTest, TeddyLiftedOffTheBedGivesTheColliderBack) {
    teddy.transform().setParent(&pillow.transform(), false);
    frame();
    ASSERT_FALSE(bedCollider());
    downAt(teddy.transform().position());  // only the teddy is under the finger
    EXPECT_EQ(game::ItemMover::selectedItem.get(), &teddy.gameObject());
    frame();
    EXPECT_TRUE(bedCollider());
}

class ForSettingClothesInCenterTest : public gametest::DragFixture {};

TEST_F(ForSettingClothesInCenterTest, FirstChildSnapsToTheCentreOnTheNextFrame) {
    eng::GameObject& hanger = point("Hanger", {2, 1, 0});
    engine.beginBatch();
    hanger.addComponent<game::ForSettingClothesInCenter>();
    engine.endBatch();
    frame();  // no child: nothing to do
    eng::GameObject& dress = point("Dress", {2.4f, 0.7f, 0}, &hanger.transform());
    eng::GameObject& belt = point("Belt", {2.5f, 1.5f, 0}, &hanger.transform());
    EXPECT_NEAR(dress.transform().localPosition().x, 0.4f, 1e-5);
    frame();
    EXPECT_EQ(dress.transform().localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_NEAR(belt.transform().localPosition().x, 0.5f, 1e-5);  // only the first child
}

}  // namespace
