#include "game/containers/CellDoorHandler.h"

#include "ContainerFixture.h"

namespace {

using game::CellDoorHandler;

class CellDoorTest : public gametest::ContainerFixture {
  protected:
    game::PlacingObjectData& den = filledArea("Den", {5, 0, 0}, 1);

    // A pet house at the origin: the closed tap area is the gate, the open one the doorway.
    CellDoorHandler& cell(bool startOpen) {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject("House");
        auto& c = o.addComponent<CellDoorHandler>();
        c.OpenState = *solid("Doorway", {0, 0, 0}, 0, &o.transform()).getComponent<eng::Collider>();
        c.CloseState = *solid("Bars", {0, 0, 0}, 0, &o.transform()).getComponent<eng::Collider>();
        c.Gate = solid("Gate", {0, 0, 0}, 0, &o.transform());
        c.GreenLight = engine.createObject("Green", &o.transform());
        c.Redight = engine.createObject("Red", &o.transform());
        c.AreaToEffect.emplace_back(&colliderOf(den));
        c.isOpen = startOpen;
        c.OpenSound = clip("open");
        c.CloseSound = clip("close");
        engine.endBatch();
        frame();
        return c;
    }
    float gateX(CellDoorHandler& c) { return c.Gate->transform().localPosition().x; }
    bool green(CellDoorHandler& c) { return c.GreenLight->activeSelf(); }
    bool red(CellDoorHandler& c) { return c.Redight->activeSelf(); }
    bool free() { return onPoint(den, 0).isAllowToDrag && colliderOf(den).enabled(); }
};

TEST_F(CellDoorTest, OpensOnlyAfterTheSlideAndLocksAtOnceWhenClosing) {
    CellDoorHandler& c = cell(false);
    EXPECT_EQ(sounded("close"), 0u) << "the first closing is silent";
    wait(0.5);
    EXPECT_NEAR(gateX(c), CellDoorHandler::kClosedX, 1e-4);
    EXPECT_TRUE(red(c));
    EXPECT_FALSE(green(c));
    EXPECT_FALSE(free());

    tapAt({0, 0, 0});
    EXPECT_EQ(sounded("open"), 1u);
    EXPECT_FALSE(red(c)) << "no lamp during the slide";
    wait(0.4);
    EXPECT_FALSE(free()) << "still sliding";
    EXPECT_FALSE(green(c));
    tapAt({0, 0, 0});  // ignored: a slide is running
    wait(0.1);
    EXPECT_TRUE(free());
    EXPECT_TRUE(green(c));
    EXPECT_NEAR(gateX(c), CellDoorHandler::kOpenX, 1e-4);
    EXPECT_TRUE(c.isOpen);

    tapAt({0, 0, 0});
    EXPECT_FALSE(free()) << "locked before the slide";
    EXPECT_FALSE(green(c));
    EXPECT_EQ(sounded("close"), 1u);
    wait(0.5);
    EXPECT_TRUE(red(c));
    EXPECT_FALSE(c.isOpen);
}

TEST_F(CellDoorTest, ACellThatStartsOpenSoundsAtTheStartAndClosesSilentlyTheFirstTime) {
    cell(true);
    EXPECT_EQ(sounded("open"), 1u);
    wait(0.6);
    EXPECT_TRUE(free());
    tapAt({0, 0, 0});
    EXPECT_EQ(sounded("close"), 0u);
    wait(0.6);
    tapAt({0, 0, 0});
    wait(0.6);
    tapAt({0, 0, 0});
    EXPECT_EQ(sounded("close"), 1u);
}

TEST_F(CellDoorTest, ATapDuringADragNeitherSwitchesNorClearsTheStopsOnItsRelease) {
    CellDoorHandler& c = cell(false);
    wait(0.6);
    game::Interactable& toy = item("Toy", {-3, 0, 0}, 3);
    downAt(toy.transform().position());
    ASSERT_TRUE(game::ItemMover::selectedItem);
    const eng::Vec2 onCell = screenOf({0, 0, 0});
    c.OnTouchBegin({onCell.x, onCell.y, 0});
    EXPECT_FALSE(c.isWorking());
    EXPECT_FALSE(c.isOpen);
    up();
    EXPECT_TRUE(game::ItemMover::stop) << "the drop that is settling owns the stop";
    EXPECT_TRUE(game::CameraController::stop);
}

TEST_F(CellDoorTest, OnlyObjectsDirectlyOnPointsAreLocked) {
    game::Interactable& deep = item("Deep", {5, 0.5f, 0}, 11, &onPoint(den, 0).transform());
    cell(false);
    EXPECT_FALSE(onPoint(den, 0).isAllowToDrag);
    EXPECT_TRUE(deep.isAllowToDrag);
}

}  // namespace
