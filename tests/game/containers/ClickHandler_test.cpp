#include "game/containers/ClickHandler.h"

#include "ContainerFixture.h"

namespace {

using game::ClickHandler;

class FridgeTest : public gametest::ContainerFixture {
  protected:
    eng::GameObject& fridge = solid("Fridge", {5, 0, 0});
    eng::GameObject& shelves = engine.createObject("Shelves");
    game::PlacingObjectData& top = filledArea("Top", {4, 1, 0}, 2);
    game::PlacingObjectData& bottom = filledArea("Bottom", {4, -1, 0}, 1);

    ClickHandler& fridgeDoor(const char* name) {
        top.transform().setParent(&shelves.transform(), true);
        bottom.transform().setParent(&shelves.transform(), true);
        engine.beginBatch();
        auto& d = solid(name, {0, 0, 0}, 20).addComponent<ClickHandler>();
        d.parentObject = shelves;
        d.fridgeCollider = *fridge.getComponent<eng::BoxCollider>();
        engine.endBatch();
        frame();
        return d;
    }
    eng::BoxCollider& box() { return *fridge.getComponent<eng::BoxCollider>(); }
};

TEST_F(FridgeTest, EachDoorTapReshapesTheFridgeAndFreesOrLocksTheFirstPointItems) {
    struct Case {
        const char* door;
        float height;
    };
    for (Case c : {Case{"UpperDoor", 3}, Case{"LowerDoor", 2}}) {
        SCOPED_TRACE(c.door);
        for (auto* a : {&top, &bottom})
            for (size_t i = 0; i < a->arrayOfPoints.size(); ++i)
                onPoint(*a, static_cast<int>(i)).isAllowToDrag = false;
        ClickHandler& d = fridgeDoor(c.door);
        EXPECT_FALSE(d.isOpen());

        tapAt({0, 0, 0});
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(box().offset(), (eng::Vec2{1, 0}));
        EXPECT_EQ(box().size(), (eng::Vec2{0.5f, c.height}));
        EXPECT_TRUE(onPoint(top, 0).isAllowToDrag);
        EXPECT_TRUE(onPoint(bottom, 0).isAllowToDrag);
        EXPECT_FALSE(onPoint(top, 1).isAllowToDrag) << "only the first point is reached";

        tapAt({0, 0, 0});
        EXPECT_FALSE(d.isOpen());
        EXPECT_EQ(box().offset(), (eng::Vec2{0, 0}));
        EXPECT_EQ(box().size(), (eng::Vec2{2.5f, c.height}));
        EXPECT_FALSE(onPoint(top, 0).isAllowToDrag);
        d.gameObject().setActive(false);
    }
}

// Presses reach the door before the dragger hears of the touch.
TEST_F(FridgeTest, ThePressThatOpensADoorTakesNothingOutWithIt) {
    onPoint(top, 0).isAllowToDrag = false;
    ClickHandler& d = fridgeDoor("UpperDoor");
    d.transform().setPosition(at(onPoint(top, 0)));
    d.fridgeCollider = *d.gameObject().getComponent<eng::BoxCollider>();  // its own, as in a scene
    frame();
    downAt(at(onPoint(top, 0)) + eng::Vec3{0, 0.5f, 0});
    EXPECT_TRUE(d.isOpen());
    EXPECT_FALSE(game::ItemMover::selectedItem);
    up();
    EXPECT_FALSE(game::ItemMover::stop);
    frame();
    downAt(at(onPoint(top, 0)) + eng::Vec3{0, 0.5f, 0});
    EXPECT_TRUE(game::ItemMover::selectedItem) << "the next press may take it";
}

TEST_F(FridgeTest, ADoorWithAnotherNameDoesNothing) {
    ClickHandler& d = fridgeDoor("Door");
    tapAt({0, 0, 0});
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(box().size(), (eng::Vec2{1, 1}));
}

// A shelf with nothing on it, or a thing that cannot be dragged, must not stop the door half
// way: its state and its collider go together.
TEST_F(FridgeTest, EmptyShelvesAndPlainObjectsDoNotSplitTheDoorFromItsCollider) {
    engine.createObject("EmptyShelf", &shelves.transform());
    eng::GameObject& bare = engine.createObject("BareShelf", &shelves.transform());
    eng::GameObject& spot = engine.createObject("Spot", &bare.transform());
    engine.createObject("Magnet", &spot.transform());
    ClickHandler& d = fridgeDoor("UpperDoor");
    tapAt({0, 0, 0});
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(box().size(), (eng::Vec2{0.5f, 3}));
    EXPECT_TRUE(onPoint(bottom, 0).isAllowToDrag);
}

}  // namespace
