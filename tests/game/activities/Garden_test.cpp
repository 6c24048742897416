#include "ActivityFixture.h"
#include "game/activities/CollisionForWater.h"
#include "game/activities/MudDigging.h"
#include "game/activities/SeedBag.h"
#include "game/activities/ShovalCollision.h"
#include "game/activities/ToolSupport.h"
#include "game/activities/WaterCan.h"
#include "game/activities/WaterCanFill.h"

namespace {

using game::MudDigging;

// A patch at (0, 0) over a floor at y = -1: child 0 holds the flower (scale 0.2) and the three
// drop areas (one point each), 1 is the covered bed (hidden), 2 the ground, 3 the heap
// (hidden). A shovel and a seed bag stand to the left of it.
class GardenTest : public gametest::ActivityFixture {
  protected:
    eng::GameObject& ground = floor(-1);
    MudDigging& mud = patch();
    game::Interactable& shovel = tool("Shovel", {-6, 0, 0});
    game::Interactable& bag = tool("Bag", {-8, 0, 0});
    const eng::Sprite* rose = &sprite("rose", 1, 1);
    const eng::Sprite* daisy = &sprite("daisy", 1, 1);

    MudDigging& patch() {
        engine.beginBatch();
        eng::GameObject& p = engine.createObject("Patch");
        p.setTag("MudArea");
        auto& box = p.addComponent<eng::BoxCollider>();
        box.setSize({3, 1});
        box.isTrigger = true;
        auto& m = p.addComponent<MudDigging>();
        eng::GameObject& areas = engine.createObject("Areas", &p.transform());
        m.Flower = solid("Flower", {0, 1, 0}, 1, &areas.transform());
        m.Flower->transform().setLocalScale({0.2f, 0.2f, 1});
        solid("Bed", {0, 0, 0}, 1, &p.transform()).setActive(false);
        solid("Ground", {0, 0, 0}, 1, &p.transform());
        solid("Heap", {0, 0, 0}, 1, &p.transform()).setActive(false);
        auto dropArea = [&](const char* name) {
            auto& a = area(name, {0, 0, 0}, {3, 2}, {{0, 0.5f, 0}}, 2, &areas.transform());
            return a.gameObject().getComponent<eng::BoxCollider>();
        };
        m.DigArea = dropArea("DigArea");
        m.SeedArea = dropArea("SeedArea");
        m.AfterDigArea = dropArea("AfterDigArea");
        m.SeedArea->setEnabled(false);
        m.AfterDigArea->setEnabled(false);
        engine.endBatch();
        frame();
        return m;
    }
    game::Interactable& tool(const char* name, eng::Vec3 at) {
        game::Interactable& t = item(name, at, 5);
        engine.beginBatch();
        const bool isShovel = std::string_view(name) == "Shovel";
        if (isShovel) {
            t.arrayOfAreasToCollideWith.emplace_back(mud.DigArea.get());
            t.arrayOfAreasToCollideWith.emplace_back(mud.AfterDigArea.get());
        } else {
            t.arrayOfAreasToCollideWith.emplace_back(mud.SeedArea.get());
        }
        auto& blade = solid("Blade", at, 6, &t.transform());
        blade.getComponent<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
        engine.destroy(*blade.getComponent<eng::BoxCollider>());
        if (isShovel) {
            t.gameObject().addComponent<game::ShovalCollision>().Shoval = t;
        } else {
            auto& seeds = blade.addComponent<eng::ParticleEffect>();
            seeds.playOnAwake = false;
            seeds.looping = true;
            t.gameObject().addComponent<game::SeedBag>();
        }
        engine.endBatch();
        frame();
        return t;
    }
    bool shown(int child) { return mud.transform().child(child)->gameObject().activeSelf(); }
    // Drops the tool on the patch, from where it stands now; the time since the release begins
    // at the lift.
    void dropOnPatch(game::Interactable& t) { drop(t, {0, 0.3f, 0}); }
    void dig() {
        dropOnPatch(shovel);
        wait(3.2);
    }
    void seed(int number) {
        bag.gameObject().getComponent<game::SeedBag>()->numberOfBag = number;
        dropOnPatch(bag);
        wait(3.7);
    }
};

// The dig's timings: from the lift, 0.05 s to the release, 0.5 s to look, then five moves of
// 0.5 s the first time and four the second.
TEST_F(GardenTest, TheTwoDigsTakeTheirMovesAndOpenTheNextArea) {
    mud.FlowerImage = {rose, daisy};
    dropOnPatch(shovel);
    ASSERT_EQ(&game::rootOf(shovel.gameObject()), &mud.gameObject());
    wait(0.5 + 2.5 - 0.15);
    EXPECT_FALSE(shovel.isAllowToDrag);
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    wait(0.2);
    EXPECT_TRUE(shovel.isAllowToDrag);
    EXPECT_TRUE(mud.isDigged);
    EXPECT_FALSE(mud.DigArea->enabled());
    EXPECT_TRUE(mud.SeedArea->enabled());
    EXPECT_EQ(shovel.gameObject().getComponent<eng::SpriteRenderer>()->sortingOrder, 8);

    seed(1);
    EXPECT_TRUE(mud.isSeeded);
    EXPECT_EQ(mud.Flower->getComponent<eng::SpriteRenderer>()->sprite, daisy);
    EXPECT_FALSE(mud.SeedArea->enabled());
    EXPECT_TRUE(mud.AfterDigArea->enabled());
    EXPECT_TRUE(bag.isAllowToDrag);

    drop(shovel, {0, 0.3f, 0});
    wait(0.5 + 2 - 0.15);
    EXPECT_FALSE(mud.isReady);
    EXPECT_FALSE(shown(3));
    EXPECT_TRUE(shown(1));
    wait(0.2);
    EXPECT_TRUE(mud.isReady);
    EXPECT_TRUE(shovel.isAllowToDrag);
    EXPECT_FALSE(mud.AfterDigArea->enabled());
}

TEST_F(GardenTest, ABagBeforeTheDigIsRefusedAndDraggableAgainHalfASecondLater) {
    dropOnPatch(bag);
    EXPECT_FALSE(bag.isAllowToDrag);
    wait(0.6);
    EXPECT_TRUE(bag.isAllowToDrag);
    EXPECT_FALSE(mud.isSeeded);
    EXPECT_NE(&game::rootOf(bag.gameObject()), &mud.gameObject());
}

TEST_F(GardenTest, TheSeedsTrickleForTwoSeconds) {
    dig();
    bag.gameObject().getComponent<game::SeedBag>()->numberOfBag = 0;
    dropOnPatch(bag);
    auto& seeds = *bag.transform().child(0)->gameObject().getComponent<eng::ParticleEffect>();
    wait(1.1);
    EXPECT_TRUE(seeds.isEmitting());
    wait(2);
    EXPECT_FALSE(seeds.isEmitting());
}

// Patches and bags short of what the story needs still finish it: the tool comes back.
TEST_F(GardenTest, APatchWithoutItsPicturesOrFlowersStillLetsTheToolsGo) {
    for (int i = 3; i >= 1; --i) engine.destroy(mud.transform().child(i)->gameObject());
    mud.Flower = static_cast<eng::GameObject*>(nullptr);
    frame();
    dig();
    EXPECT_TRUE(shovel.isAllowToDrag);
    EXPECT_TRUE(mud.SeedArea->enabled());
    seed(5);
    EXPECT_TRUE(bag.isAllowToDrag);
    EXPECT_TRUE(mud.AfterDigArea->enabled());
    EXPECT_EQ(logged("Seed bag Patch/Areas/SeedArea/P0/Bag: no flower picture 5"), 1u);
    EXPECT_EQ(logged("Patch Patch has no child 3"), 1u);
    EXPECT_EQ(handlerFailures(), 0u);
}

// A watering can at (0, 6) whose detector is moved by hand; a garden tap with its spot at
// (10, 0), its handle at (10, 3) and the puddle.
class WateringTest : public GardenTest {
  protected:
    game::WaterCan& can = wateringCan();
    game::CollisionForWater& cfw = *can.CFW;
    game::WaterCanFill& tap = gardenTap();

    game::WaterCan& wateringCan() {
        game::Interactable& i = item("Can", {0, 6, 0}, 5);
        engine.beginBatch();
        auto& c = i.gameObject().addComponent<game::WaterCan>();
        c.CanToRotate = engine.createObject("CanPicture", &i.transform());
        auto layer = [&](const char* name) {
            auto& r = engine.createObject(name, &i.transform()).addComponent<eng::SpriteRenderer>();
            r.drawMode = eng::DrawMode::Sliced;
            r.size = {0.5f, 0};
            return &r;
        };
        c.LowerLayer = layer("Lower");
        c.UpperLayer = layer("Upper");
        c.waterParticles =
            engine.createObject("Spout", &i.transform()).addComponent<eng::ParticleEffect>();
        c.waterParticles->playOnAwake = false;
        c.WaterSound = clip("pour");
        eng::GameObject& d = engine.createObject("Detector");
        d.transform().setPosition({0, 6, 0});
        auto& box = d.addComponent<eng::BoxCollider>();
        box.setSize({0.4f, 0.4f});
        box.isTrigger = true;
        auto& w = d.addComponent<game::CollisionForWater>();
        w.WC = c;
        c.CFW = w;
        auto& loop = engine.createObject("Loop").addComponent<eng::AudioSource>();
        loop.playOnAwake = false;
        loop.loop = true;
        sounds.loopSource = loop;
        engine.endBatch();
        frame();
        return c;
    }
    game::WaterCanFill& gardenTap() {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject("Tap");
        o.addComponent<eng::AudioSource>().playOnAwake = false;
        auto& t = o.addComponent<game::WaterCanFill>();
        t.WaterCan = can.gameObject();
        t.CheckChildOf = spot("Spot", {10, 0, 0}).transform();
        t.TapToPress = solid("Handle", {10, 3, 0});
        solid("Stream", {10, 2, 0}, 0, &t.TapToPress->transform());
        t.GroundSplash = spot("Puddle", {10, -1, 0});
        t.GroundSplash->transform().setLocalScale({0, 0, 1});
        t.TapClick = clip("click");
        engine.endBatch();
        frame();
        return t;
    }
    void fill(float lower, float upper) {
        can.LowerLayer->size.y = lower;
        can.UpperLayer->size.y = upper;
    }
    void detectorAt(eng::Vec3 p) { cfw.transform().setPosition(p); }
    float flower() { return mud.Flower->transform().localScale().x; }
    float puddle() { return tap.GroundSplash->transform().localScale().x; }
};

TEST_F(WateringTest, OverAReadyPatchTheCanTiltsPoursAndTheFlowerGrowsUntilItLeaves) {
    mud.isReady = true;
    fill(0.66f, 0.07f);
    detectorAt({0, 0, 0});
    wait(0.4);
    EXPECT_FALSE(can.IsEmpty) << "it pours once tilted";
    wait(0.2);
    EXPECT_TRUE(can.IsEmpty);
    EXPECT_TRUE(can.waterParticles->isEmitting());
    EXPECT_TRUE(sounds.loopSource->isPlaying());
    wait(2);
    EXPECT_NEAR(flower(), 0.2f + 0.2f, 0.02f);
    EXPECT_NEAR(can.LowerLayer->size.y, 0.66f - 0.13f, 0.02f);
    EXPECT_EQ(can.UpperLayer->size.y, 0);

    // Another collider passing over the detector changes nothing.
    solid("Stone", {0, 0, 0});
    wait(0.5);
    EXPECT_TRUE(can.IsEmpty);

    detectorAt({0, 6, 0});
    wait(0.6);
    EXPECT_FALSE(can.IsEmpty);
    EXPECT_FALSE(cfw.isTriggered);
    EXPECT_NEAR(can.CanToRotate->transform().eulerAngles().z, 0, 0.5f);
    const float grown = flower();
    wait(1);
    EXPECT_FLOAT_EQ(flower(), grown);
}

TEST_F(WateringTest, ReleasingTheCanStopsItHalfASecondLaterAndItRestartsOnlyOnReentry) {
    mud.isReady = true;
    fill(0.66f, 0.07f);
    detectorAt({0, 0, 0});
    wait(1);
    ASSERT_TRUE(can.IsEmpty);
    can.gameObject().getComponent<game::Interactable>()->OnTouchEnded();  // let go
    wait(0.4);
    EXPECT_TRUE(can.IsEmpty);
    wait(0.2);
    EXPECT_FALSE(can.IsEmpty);
    wait(1);
    EXPECT_FALSE(can.IsEmpty) << "still over the patch: no new start";
    detectorAt({0, 6, 0});
    wait(0.1);
    detectorAt({0, 0, 0});
    wait(0.6);
    EXPECT_TRUE(can.IsEmpty);
}

TEST_F(WateringTest, AnUnreadyPatchIsPouredOnButGrowsNothingAndAnEmptyCanStopsAtOnce) {
    fill(0.05f, 0);
    detectorAt({0, 0, 0});
    wait(1);
    EXPECT_FLOAT_EQ(flower(), 0.2f);
    wait(1);
    EXPECT_FALSE(can.IsEmpty) << "dry after 0.5 s of pouring";
    EXPECT_EQ(can.LowerLayer->size.y, 0) << "never below empty";
    EXPECT_FALSE(can.waterParticles->isEmitting());
    EXPECT_FALSE(sounds.loopSource->isPlaying());
}

TEST_F(WateringTest, TheTapFillsTheCanUnderItAndOtherwiseSpreadsAPuddle) {
    tapAt({10, 3, 0});
    EXPECT_TRUE(tap.isTurnedOn());
    EXPECT_EQ(sounded("click"), 1u);
    wait(1);
    EXPECT_NEAR(puddle(), 0.1f, 0.01f);
    EXPECT_EQ(can.LowerLayer->size.y, 0);

    can.transform().setParent(tap.CheckChildOf.get(), false);
    wait(1);
    EXPECT_TRUE(can.IsFilling);
    EXPECT_NEAR(can.LowerLayer->size.y, 0.1f, 0.01f);
    EXPECT_NEAR(puddle(), 0.1f, 0.01f) << "no puddle while the can fills";
    EXPECT_FLOAT_EQ(tap.TapToPress->transform().child(0)->localScale().y, 1);
    wait(7);
    EXPECT_FALSE(can.IsFilling) << "full";
    EXPECT_NEAR(can.UpperLayer->size.y, 0.07f, 0.01f);

    can.transform().setParent(nullptr, true);
    frame();
    EXPECT_FLOAT_EQ(tap.TapToPress->transform().child(0)->localScale().y, 2);
    wait(12);
    EXPECT_GT(puddle(), 1);
    EXPECT_LT(puddle(), 1.01f);

    tapAt({10, 3, 0});
    EXPECT_FALSE(tap.isTurnedOn());
    wait(12);
    EXPECT_EQ(puddle(), 0) << "dried away, never below nothing";
}

}  // namespace
