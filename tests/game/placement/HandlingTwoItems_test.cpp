#include "game/placement/HandlingTwoItems.h"

#include "DragFixture.h"

namespace {

using game::HandlingTwoItems;

// A plate holding a fork and a knife; both are handed to a character's hand together.
class HandlingTwoItemsTest : public gametest::DragFixture {
  protected:
    game::Interactable& plate = item("Plate", {0, 0, 0}, 2);
    eng::GameObject& fork = solid("Fork", {-0.3f, 0.2f, 0}, 3, &plate.transform());
    eng::GameObject& knife = solid("Knife", {0.3f, 0.2f, 0}, 3, &plate.transform());
    eng::GameObject& hand = point("Hand", {5, 1, 0});
    HandlingTwoItems& forkPair = pair(fork);
    HandlingTwoItems& knifePair = pair(knife);

    HandlingTwoItems& pair(eng::GameObject& o) {
        engine.beginBatch();
        auto& h = o.addComponent<HandlingTwoItems>();
        engine.endBatch();
        return h;
    }
    void SetUp() override {
        forkPair.MySecondBrother = knifePair;
        knifePair.MySecondBrother = forkPair;
        frame();  // first active: the homes are taken
        // Handed over: the plate gives both away and is put out of play meanwhile.
        for (eng::GameObject* o : {&fork, &knife}) {
            o->transform().setParent(&hand.transform(), true);
            o->transform().setLocalPosition({0, 0, 0});
            o->getComponent<HandlingTwoItems>()->SetInHands();
        }
        plate.isAllowToDrag = false;
        plate.gameObject().getComponent<eng::BoxCollider>()->setEnabled(false);
        plate.setEnabled(false);
    }
    static bool colliderOn(eng::GameObject& o) {
        return o.getComponent<eng::BoxCollider>()->enabled();
    }
};

TEST_F(HandlingTwoItemsTest, ItemsWaitAtHomeWithCollidersOffUntilHanded) {
    EXPECT_TRUE(forkPair.isHanded);
    EXPECT_TRUE(colliderOn(fork));
    EXPECT_EQ(forkPair.GetHighestSortingOrder(), 3);
}

TEST_F(HandlingTwoItemsTest, BackToInitialBringsBothHomeInPointEightSecondsAndFreesTheHolder) {
    knifePair.BackToInitial();
    for (eng::GameObject* o : {&fork, &knife}) {
        EXPECT_EQ(o->transform().parent(), &plate.transform()) << o->name();
        EXPECT_FALSE(colliderOn(*o)) << o->name();
        EXPECT_FALSE(o->getComponent<HandlingTwoItems>()->isHanded) << o->name();
    }
    EXPECT_TRUE(plate.enabled());
    EXPECT_TRUE(plate.isAllowToDrag);
    EXPECT_TRUE(colliderOn(plate.gameObject()));

    frames(24);  // linear: half way home at 0.4 s
    EXPECT_NEAR(fork.transform().position().x, (5 - 0.3f) / 2, 1e-3);
    EXPECT_NEAR(knife.transform().position().x, (5 + 0.3f) / 2, 1e-3);
    frames(24);
    EXPECT_NEAR(fork.transform().localPosition().x, -0.3f, 1e-4);
    EXPECT_NEAR(fork.transform().localPosition().y, 0.2f, 1e-4);
    EXPECT_NEAR(knife.transform().localPosition().x, 0.3f, 1e-4);

    downAt({0, -0.3f, 0});  // the holder can be picked up again
    EXPECT_EQ(game::ItemMover::selectedItem.get(), &plate.gameObject());
}

TEST_F(HandlingTwoItemsTest, ItemWithoutAPartnerStillGoesHome) {
    forkPair.MySecondBrother.reset();
    forkPair.BackToInitial();
    frames(48);
    EXPECT_NEAR(fork.transform().localPosition().x, -0.3f, 1e-4);
    EXPECT_EQ(knife.transform().parent(), &hand.transform());
    EXPECT_TRUE(plate.isAllowToDrag);
}

}  // namespace
