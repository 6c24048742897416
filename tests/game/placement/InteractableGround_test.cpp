// Ground, drawing order and reset: the fall to the nearest ground, the order shifts, the
// stand-up order of free objects standing together, and the way back to the start.
#include "PlacementFixture.h"

namespace {

using game::Interactable;
using game::ItemMover;
using game::PlacingObjectData;
using gametest::kFallFrames;
using gametest::kPlaceFrames;

class GroundTest : public gametest::PlacementFixture {
  protected:
    // A 1 x 1 object with a child label drawn one above its body.
    Interactable& crate(const char* name, eng::Vec3 at, int order = 0) {
        Interactable& c = item(name, at, order);
        engine.createObject("Label", &c.transform())
            .addComponent<eng::SpriteRenderer>()
            .sortingOrder = order + 1;
        return c;
    }
};

TEST_F(GroundTest, OrderShiftsKeepTheRenderersApartAndLeaveTheDraggedObjectAlone) {
    auto& toy = item("Toy", {0, 0, 0}, 3);
    for (int order : {5, 7})
        engine.createObject("Part", &toy.transform())
            .addComponent<eng::SpriteRenderer>()
            .sortingOrder = order;
    toy.ChangeMySortingOrderAccordingToPlace(10, "Default");
    EXPECT_EQ(orders(toy), (std::vector<int>{10, 12, 14}));

    downAt({0, 0, 0});
    ASSERT_EQ(ItemMover::selectedItem.get(), &toy.gameObject());
    toy.ChangeMySortingOrderAccordingToPlace(20, "Default");
    EXPECT_EQ(orders(toy), (std::vector<int>{10, 12, 14}));
    EXPECT_EQ(layerOf(toy), "Drag_Layer");
    toy.ChangeMySortingOrderAccordingToGround(20, "Default");  // the ground shift always applies
    EXPECT_EQ(orders(toy), (std::vector<int>{20, 22, 24}));
}

TEST_F(GroundTest, AnAreaInManualModeOrdersAPlacedObjectFromItsOwnSetting) {
    auto& table = area("Table", {3, 0, 0}, {4, 1}, {{0, 0.5f, 0}});
    table.isManualMode = true;
    table.sortingOrderOfPlacingObject = 10;
    auto& toy = itemFor("Toy", {-4, 0, 0}, 3, {&table});
    for (int order : {5, 7})
        engine.createObject("Part", &toy.transform())
            .addComponent<eng::SpriteRenderer>()
            .sortingOrder = order;
    frame();
    drop(toy, {3, 0, 0});
    EXPECT_EQ(orders(toy), (std::vector<int>{10, 12, 14}));
    EXPECT_EQ(layerOf(toy), "Default");
}

// The higher-standing crate gets the scene's minimum; the lower starts above its top renderer.
// Objects resting on areas, characters and the dragged object keep their orders, and one that
// draws nothing does not break the count.
TEST_F(GroundTest, TwoTouchingCratesTakeTheStandUpOrderHighestFirst) {
    script.minimumSortingOrderForScene = 5;
    auto& low = crate("Low", {0, -2, 0}, 40);
    auto& high = crate("High", {0.5f, -1.2f, 0}, 30);
    auto& far = crate("Far", {6, -2, 0}, 50);
    auto& resting = crate("Resting", {-0.6f, -2, 0}, 60);
    resting.ChildOfPAO = true;
    auto& character = crate("Kid", {0.6f, -2.6f, 0}, 70);
    character.gameObject().setTag("Character");
    engine.beginBatch();  // an invisible draggable between them, touching both
    eng::GameObject& ghost = engine.createObject("Ghost");
    ghost.transform().setPosition({0.2f, -1.6f, 0});
    ghost.addComponent<eng::BoxCollider>().setSize({0.5f, 0.5f});
    ghost.addComponent<Interactable>();
    engine.endBatch();
    frame();

    low.ChangeMySortingOrderAccordingToWorld();
    EXPECT_EQ(orders(high), (std::vector<int>{5, 6}));
    EXPECT_EQ(orders(low), (std::vector<int>{7, 8}));
    EXPECT_EQ(orders(far), (std::vector<int>{50, 51}));
    EXPECT_EQ(orders(resting), (std::vector<int>{60, 61}));
    EXPECT_EQ(orders(character), (std::vector<int>{70, 71}));
    EXPECT_EQ(logged("here"), 1u);
}

TEST_F(GroundTest, CratesStandingTogetherAtTheStartAndAfterADropAreOrderedTogether) {
    script.minimumSortingOrderForScene = 2;
    floor(-1, 40, 4);
    auto& back = crate("Back", {0, -1.5f, 0}, 9);
    auto& front = crate("Front", {0.4f, -2.2f, 0}, 3);
    back.isAlreadyOnGround = front.isAlreadyOnGround = true;
    auto& loose = crate("Loose", {-5, -3, 0}, 0);
    frame();
    EXPECT_EQ(orders(back), (std::vector<int>{2, 3}));
    EXPECT_EQ(orders(front), (std::vector<int>{4, 5}));

    drop(loose, {0.3f, -1.1f, 0});  // on the floor line, behind and touching the back crate
    EXPECT_EQ(logged("Ground here2"), 1u);
    EXPECT_EQ(orders(loose), (std::vector<int>{2, 3}));
    EXPECT_EQ(orders(back), (std::vector<int>{4, 5}));
    EXPECT_EQ(orders(front), (std::vector<int>{6, 7}));
    EXPECT_EQ(layerOf(loose), "Default");
}

TEST_F(GroundTest, AFallGoesToTheNearestGroundLineInHalfASecondThenFrees) {
    floor(-4, 40, 1, "Cellar");
    floor(-2, 40, 1, "Floor");
    auto& ball = item("Ball", {0, 3, 0}, 0);
    frame();
    ItemMover::stop = true;
    ball.DetectNearestGround(false);
    EXPECT_EQ(logged("Raycasting Ground"), 1u);
    frames(kFallFrames / 2);
    EXPECT_TRUE(ItemMover::stop);
    EXPECT_GT(at(ball).y, -2);
    frames(kFallFrames / 2 + 1);
    EXPECT_NEAR(at(ball).y, -2, 1e-4);
    EXPECT_FALSE(ItemMover::stop);
    EXPECT_EQ(logged("here"), 1u);  // the stand-up order once it has landed
}

TEST_F(GroundTest, OnGroundAlreadyItOnlyTakesItsOrderElseItFalls) {
    floor(-2, 40, 2);
    auto& standing = item("Standing", {0, -2.5f, 0}, 0);
    auto& hanging = item("Hanging", {3, 2, 0}, 0);
    frame();
    ItemMover::stop = true;
    standing.DetectNearestGround(true);
    EXPECT_FALSE(ItemMover::stop);
    EXPECT_EQ(logged("over Ground"), 1u);
    settle();
    EXPECT_EQ(at(standing), (eng::Vec3{0, -2.5f, 0}));

    hanging.DetectNearestGround(true);
    EXPECT_EQ(logged("Raycasting Ground"), 1u);
    settle();
    EXPECT_NEAR(at(hanging).y, -2, 1e-4);
}

// No ground below, or only ground 100 units or more away: the object goes home rather than
// hang in the air, and dragging goes on.
TEST_F(GroundTest, AFallWithNoGroundWithinReachSendsTheObjectHome) {
    floor(-150, 40, 1, "Abyss");
    auto& ball = item("Ball", {-4, 1, 0}, 0);
    ball.isCheckDownwards = false;
    frame();
    drop(ball, {2, 3, 0});
    settle();
    EXPECT_EQ(at(ball), (eng::Vec3{-4, 1, 0}));
    EXPECT_EQ(layerOf(ball), "Default");
    expectNextPickUp(ball);
}

TEST_F(GroundTest, WithDeleteOnResetTheObjectIsDestroyedAndTheLockReleased) {
    auto& ball = item("Ball", {-4, 1, 0}, 0);
    ball.deleteOnReset = true;
    eng::Ref<eng::GameObject> ref(ball.gameObject());
    frame();
    drop(ball, {5, 3, 0});
    EXPECT_FALSE(ItemMover::stop);
    frame();
    EXPECT_FALSE(ref);
}

// A tray whose area holds cups on three points, on a short floor.
class TrayTest : public GroundTest {
  protected:
    eng::GameObject& ground = floor(-3, 10, 2);
    Interactable& tray = item("Tray", {-3, -3.5f, 0}, 1);
    PlacingObjectData& top = area("TrayTop", {-3, -3, 0}, {3, 0.6f},
                                  {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 2, &tray.transform());
    Interactable& cup0 = cupOn(0, "Cup0");
    Interactable& cup1 = cupOn(1, "Cup1");
    Interactable& mug = itemFor("Mug", {3, -3.5f, 0}, 0, {&top});
    PlacingObjectData& bin = makeBin();

    TrayTest() { frame(); }

    Interactable& cupOn(size_t i, const char* name) {
        Interactable& c = itemFor(name, {}, 0, {&top});
        c.transform().setParent(&point(top, i).transform(), false);
        c.ChildOfPAO = true;
        c.ChangeMySortingOrderAccordingToPlace(3, "Default");
        return c;
    }
    PlacingObjectData& makeBin() {
        PlacingObjectData& b = area("Bin", {6, 2, 0}, {2, 1}, {{0, 0.5f, 0}});
        b.isTouchedObjectReset = true;
        for (Interactable* c : {&cup0, &cup1, &mug})
            c->arrayOfAreasToCollideWith.emplace_back(b.gameObject().getComponent<eng::Collider>());
        return b;
    }
    void dropAndSettle(Interactable& i, eng::Vec3 to) {
        drop(i, to);
        settle();
        ASSERT_FALSE(ItemMover::stop);
    }
};

TEST_F(TrayTest, ResettingATrayResetsTheCupsOnIt) {
    dropAndSettle(mug, {-2.9f, -3, 0});  // onto the free point 2
    ASSERT_EQ(mug.transform().parent(), &point(top, 2).transform());
    dropAndSettle(cup0, {0, -3.5f, 0});  // off the tray, onto the floor

    drop(tray, {7, 0, 0}, {0, -0.3f, 0});  // over nothing: home, and what it carries with it
    settle();
    EXPECT_EQ(at(tray), (eng::Vec3{-3, -3.5f, 0}));
    EXPECT_EQ(at(mug), (eng::Vec3{3, -3.5f, 0})) << "the mug went home";
    EXPECT_EQ(mug.transform().parent(), nullptr);
    EXPECT_FALSE(mug.ChildOfPAO);
    EXPECT_EQ(cup1.transform().parent(), &point(top, 1).transform()) << "its own start";
    EXPECT_NEAR(at(cup1).x, -3, 1e-4);
    EXPECT_EQ(orders(cup1), (std::vector<int>{3}));
    EXPECT_EQ(cup0.transform().parent(), nullptr) << "not on the tray: left alone";
    EXPECT_FALSE(ItemMover::stop);
    downAt(at(tray) + eng::Vec3{0, -0.3f, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), &tray.gameObject());
}

TEST_F(TrayTest, ACupWhoseStartPointIsTakenFindsAnotherPlaceFromItsStart) {
    dropAndSettle(cup0, {0, -3.5f, 0});
    dropAndSettle(mug, {-4, -3, 0});  // takes cup 0's point
    ASSERT_EQ(mug.transform().parent(), &point(top, 0).transform());

    dropAndSettle(cup0, {6, 2, 0});  // into the bin: shrinks and goes home
    EXPECT_EQ(cup0.transform().parent(), &point(top, 2).transform());
    EXPECT_NEAR(at(cup0).x, -2, 1e-4);
    EXPECT_NEAR(at(cup0).y, -3, 1e-4);
    EXPECT_EQ(cup0.transform().localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_TRUE(cup0.ChildOfPAO);
    EXPECT_EQ(layerOf(cup0), "Default");
    expectNextPickUp(cup0);
}

TEST_F(TrayTest, ACupWithNowhereToGoFromItsStartStaysOnItsStartPoint) {
    dropAndSettle(cup0, {0, -3.5f, 0});
    dropAndSettle(mug, {-4, -3, 0});  // cup 0's point
    // The last free point taken, and no floor under the tray's start any more.
    engine.createObject("Plate", &point(top, 2).transform());
    engine.destroy(ground);
    frame();

    cup0.ResetMe();
    EXPECT_EQ(cup0.transform().parent(), &point(top, 0).transform());
    EXPECT_NEAR(at(cup0).x, -4, 1e-4);
    EXPECT_FALSE(ItemMover::stop);
}

}  // namespace
