#include "game/placement/ObjectGenerator.h"

#include "DragFixture.h"
#include "engine/audio/AudioMixer.h"
#include "game/placement/PlacingObjectData.h"

namespace {

using game::CameraController;
using game::ItemMover;
using game::ObjectGenerator;

// A fruit box at (-6, 0) handing out apples; what it hands out is put at (0, -3), on the floor.
class ObjectGeneratorTest : public gametest::DragFixture {
  protected:
    game::SoundManager& sounds = soundManager();
    eng::GameObject& floor = makeFloor();
    eng::GameObject& box = solid("FruitBox", {-6, 0, 0}, 1);
    eng::GameObject& dropPoint = point("DropPoint", {0, -3, 0});
    eng::GameObject& shelf = point("Shelf", {6, 2, 0});

    eng::GameObject& makeFloor() {
        eng::GameObject& f = solid("Floor", {0, -3, 0});
        f.setTag("Ground");
        f.transform().setLocalScale({30, 1, 1});
        return f;
    }
    ObjectGenerator& generator(std::vector<eng::GameObject*> pool) {
        engine.beginBatch();
        auto& g = box.addComponent<ObjectGenerator>();
        for (eng::GameObject* o : pool) g.arrayOfObjectsHolding.emplace_back(o);
        g.instantiationPoint = dropPoint.transform();
        g.tappingSound = clip("box");
        engine.endBatch();
        mover.isScalingEffectUse = false;
        return g;
    }
    eng::GameObject& apple(const char* name, eng::Transform* parent, bool active = true) {
        eng::GameObject& a =
            item(name, parent ? parent->position() : eng::Vec3{}, 5, parent).gameObject();
        a.setActive(active);
        return a;
    }
    void press() {
        downAt(box.transform().position());
        up();
        frames(4);  // the release routine and any drop run out
    }
    size_t taps() { return engine.audio().playedCount("box"); }
    static bool draggable(eng::GameObject& o) {
        return o.getComponent<game::Interactable>()->isAllowToDrag;
    }
};

TEST_F(ObjectGeneratorTest, PoolObjectsCannotBeDraggedUntilAPressHandsThemOut) {
    eng::GameObject& a1 = apple("Apple1", &shelf.transform());
    eng::GameObject& a2 = apple("Apple2", &shelf.transform());
    ObjectGenerator& g = generator({&a1, &a2});
    frame();
    EXPECT_FALSE(draggable(a1));
    downAt(a1.transform().position());
    EXPECT_FALSE(ItemMover::selectedItem);
    up();
    frames(4);

    downAt(box.transform().position());
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(taps(), 1u);
    EXPECT_NE(a1.transform().parent(), &shelf.transform());
    EXPECT_EQ(a1.transform().position(), (eng::Vec3{0, -3, 0}));
    EXPECT_TRUE(draggable(a1));
    EXPECT_FALSE(draggable(a2));
    EXPECT_EQ(g.currentIndexToActive, 1);
    up();
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(ObjectGeneratorTest, WrapAroundTakesTheFirstObjectFromWhereverItLies) {
    eng::GameObject& a1 = apple("Apple1", &box.transform(), false);
    eng::GameObject& a2 = apple("Apple2", &box.transform(), false);
    ObjectGenerator& g = generator({&a1, &a2});
    g.isObjectToHideAutoAtStart = true;
    frame();
    press();
    press();
    EXPECT_TRUE(a2.activeSelf());
    EXPECT_EQ(g.currentIndexToActive, 2);

    eng::GameObject& hand = point("Hand", {3, 1, 0});
    a1.transform().setParent(&hand.transform(), false);
    a1.transform().setLocalPosition({0, 0, 0});
    press();
    EXPECT_EQ(hand.transform().childCount(), 0);
    EXPECT_EQ(a1.transform().position(), (eng::Vec3{0, -3, 0}));
    EXPECT_EQ(g.currentIndexToActive, 1);
    EXPECT_EQ(taps(), 3u);
}

TEST_F(ObjectGeneratorTest, UsedUpPoolWithoutWrappingHandsOutEachSecondChildInTurn) {
    eng::GameObject& lid = point("Lid", {-6, 0.5f, 0}, &box.transform());
    std::vector<eng::GameObject*> stack;
    for (const char* name : {"Pear1", "Pear2", "Pear3"})
        stack.push_back(&apple(name, &box.transform(), false));
    ObjectGenerator& g = generator({});
    g.isGenerateInfinite = false;
    frame();
    for (eng::GameObject* pear : stack) {
        press();
        EXPECT_TRUE(pear->activeSelf()) << pear->name();
        EXPECT_NE(pear->transform().parent(), &box.transform()) << pear->name();
        EXPECT_EQ(pear->transform().position(), (eng::Vec3{0, -3, 0})) << pear->name();
        EXPECT_TRUE(draggable(*pear)) << pear->name();
    }
    ASSERT_EQ(box.transform().childCount(), 1);
    press();  // fewer than two children: only the tap sound
    EXPECT_EQ(box.transform().child(0), &lid.transform());
    EXPECT_EQ(taps(), 4u);
    EXPECT_EQ(g.currentIndexToActive, 0);
}

TEST_F(ObjectGeneratorTest, HandedOutObjectSettlesOnTheNearestFreePointOfATrayThere) {
    engine.beginBatch();
    eng::GameObject& tray = engine.createObject("Tray");
    tray.transform().setPosition({0, -1, 0});
    auto& trayBox = tray.addComponent<eng::BoxCollider>();
    trayBox.setSize({2, 1});
    trayBox.isTrigger = true;
    auto& area = tray.addComponent<game::PlacingObjectData>();
    for (float x : {-0.5f, 0.5f})
        area.arrayOfPoints.emplace_back(&point("Spot", {x, -1, 0}, &tray.transform()));
    engine.endBatch();
    dropPoint.transform().setPosition({0.3f, -1, 0});
    std::vector<eng::GameObject*> pool;
    for (const char* name : {"Apple1", "Apple2", "Apple3"}) {
        pool.push_back(&apple(name, &box.transform(), false));
        pool.back()->getComponent<game::Interactable>()->arrayOfAreasToCollideWith.emplace_back(
            &trayBox);
    }
    generator(pool).isObjectToHideAutoAtStart = true;
    frame();
    press();
    frames(15);
    EXPECT_EQ(pool[0]->transform().parent(), &area.arrayOfPoints[1]->transform());
    EXPECT_NEAR(pool[0]->transform().position().x, 0.5f, 1e-4);
    EXPECT_FALSE(ItemMover::stop);
    press();
    frames(15);
    EXPECT_EQ(pool[1]->transform().parent(), &area.arrayOfPoints[0]->transform());
    press();  // the tray is full: the floor below it takes the third apple
    frames(40);
    EXPECT_EQ(pool[2]->transform().parent(), nullptr);
    EXPECT_NEAR(pool[2]->transform().position().y, -3, 1e-4);
    EXPECT_FALSE(ItemMover::stop);
}

TEST_F(ObjectGeneratorTest, PressWhileDraggingOrUnderAPopupDoesNothingNotEvenTheSound) {
    eng::GameObject& a1 = apple("Apple1", &shelf.transform());
    ObjectGenerator& g = generator({&a1});
    frame();
    eng::GameObject& dragged = point("Dragged", {9, 0, 0});
    for (int c = 0; c < 2; ++c) {
        if (c == 0) ItemMover::selectedItem = dragged;
        if (c == 1) game::GameManager::Instance().ForUI = true;
        downAt(box.transform().position());
        EXPECT_EQ(taps(), 0u) << c;
        EXPECT_FALSE(CameraController::stop) << c;
        EXPECT_EQ(g.currentIndexToActive, 0) << c;
        EXPECT_EQ(a1.transform().parent(), &shelf.transform()) << c;
        up();
        frames(4);
        ItemMover::selectedItem.reset();
        game::GameManager::Instance().ForUI = false;
    }
}

TEST_F(ObjectGeneratorTest, PickOnClickPutsTheObjectInTheFingerUnlessTheDraggerIsBlocked) {
    eng::GameObject& a1 = apple("Apple1", &shelf.transform(), false);
    eng::GameObject& a2 = apple("Apple2", &shelf.transform(), false);
    ObjectGenerator& g = generator({&a1, &a2});
    g.isObjectPickWhenClick = true;
    frame();
    downAt({-6.2f, 0.1f, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), &a1);
    EXPECT_NEAR(a1.transform().position().x, -6.2f, 1e-4);
    moveTo({-4, 1, 0});
    EXPECT_NEAR(a1.transform().position().x, -4, 1e-4);
    EXPECT_NEAR(a1.transform().position().y, 1, 1e-4);
    up();
    frames(40);  // the drop settles

    ItemMover::stop = true;  // an earlier drop still settling
    downAt({-5.8f, -0.2f, 0});
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_NEAR(a2.transform().position().x, -5.8f, 1e-4);
    EXPECT_NEAR(a2.transform().position().y, -0.2f, 1e-4);
    EXPECT_TRUE(a2.activeSelf());
}

// A pool object destroyed since (a deleteOnReset drop) is passed over: the generator goes on
// handing out the ones that are left.
TEST_F(ObjectGeneratorTest, WrappingSkipsPoolObjectsThatHaveBeenDestroyed) {
    eng::GameObject& a1 = apple("Apple1", &box.transform());
    eng::GameObject& a2 = apple("Apple2", &box.transform());
    ObjectGenerator& g = generator({&a1, &a2});
    g.isObjectToHideAutoAtStart = true;
    frame();
    press();
    press();
    engine.destroy(a1);
    frame();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        a2.transform().setPosition({5, 2, 0});
        press();
        EXPECT_EQ(a2.transform().position(), (eng::Vec3{0, -3, 0}));
        EXPECT_EQ(g.currentIndexToActive, 2);
    }
    for (const std::string& line : engine.log().lines())
        EXPECT_EQ(line.find("Missing reference"), std::string::npos) << line;
}

// A pool object hidden at the start goes back into the generator when it is reset, not to
// where the hand-out had moved it before it was first active.
TEST_F(ObjectGeneratorTest, AHiddenPoolObjectResetLaterGoesBackToItsPlaceInTheGenerator) {
    for (bool hiddenInTheScene : {false, true}) {
        SCOPED_TRACE(hiddenInTheScene ? "inactive in the scene" : "hidden by the generator");
        eng::GameObject& a1 = apple("Apple1", &box.transform(), !hiddenInTheScene);
        a1.transform().setLocalPosition({0, 0.5f, 0});
        ObjectGenerator& g = generator({&a1});
        g.isObjectToHideAutoAtStart = !hiddenInTheScene;
        frame();
        press();
        ASSERT_EQ(a1.transform().position(), (eng::Vec3{0, -3, 0}));
        downAt(a1.transform().position());
        moveTo({18, 3, 0});  // nothing below: back to the start
        up();
        frames(4);
        EXPECT_EQ(a1.transform().parent(), &box.transform());
        EXPECT_EQ(a1.transform().position(), (eng::Vec3{-6, 0.5f, 0}));
        engine.destroy(a1);
        engine.destroy(g);
        frame();
    }
}

}  // namespace
