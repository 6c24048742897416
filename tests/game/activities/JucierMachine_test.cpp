#include "game/activities/JucierMachine.h"

#include "ActivityFixture.h"
#include "game/activities/CollisionForJuiceMachine.h"
#include "game/activities/FillingGlass.h"

namespace {

using game::FillingGlass;
using game::JucierMachine;

// A juicer at the origin (2 x 2 tap area) with its fruit slot above and its jug slot at
// (3, 0); the jug's picture tilts, its detector pours. A glass stands at (8, 0).
class JuicerTest : public gametest::ActivityFixture {
  protected:
    const eng::AudioClip* whirr = clip("juicer");
    JucierMachine& jm = machine();
    game::Interactable& jug = *jugItem();
    eng::GameObject& detector = *jm.JUGCollider;
    game::Interactable& glass = glassAt({8, 0, 0});

    JucierMachine& machine() {
        engine.beginBatch();
        eng::GameObject& m = solid("Juicer", {0, 0, 0});
        m.getComponent<eng::BoxCollider>()->setSize({2, 2});
        auto& j = m.addComponent<JucierMachine>();
        j.JucierChild = spot("FruitSlot", {0, 1.5f, 0}).transform();
        j.myChild = spot("JugSlot", {3, 0, 0}).transform();
        j.button = solid("Button", {0, -3, 0}).getComponent<eng::SpriteRenderer>();
        eng::GameObject& lid = engine.createObject("Lid");
        auto& cap = lid.addComponent<game::LockerObject>();
        cap.isWorkingIndependently = false;
        cap.isAngleBased = false;
        cap.CloseStateImage = solid("LidClosed", {0, 4, 0}, 0, &lid.transform());
        cap.OpenStateImage.emplace_back(&solid("LidOpen", {0, 4, 0}, 0, &lid.transform()));
        j.Cap = cap;
        for (int i = 0; i < 4; ++i) {
            j.jucieLayeimages.push_back(&sprite(("jug" + std::to_string(i)).c_str(), 1, 1));
            j.jucieGlassLayerimages.push_back(&sprite(("glass" + std::to_string(i)).c_str(), 1, 1));
            j.ParticleColor.push_back({0.1f * i, 0, 0, 1});
        }
        j.pouring = engine.createObject("Stream").addComponent<eng::ParticleEffect>();
        j.pouring->playOnAwake = false;
        j.JucierSound = whirr;
        engine.endBatch();
        return j;
    }
    game::Interactable* jugItem() {
        engine.beginBatch();
        game::Interactable& i = item("Jug", {3, 0, 0}, 5, jm.myChild.get());
        eng::GameObject& picture = engine.createObject("JugPicture", &i.transform());
        eng::GameObject& juice = engine.createObject("Juice", &picture.transform());
        auto& r = juice.addComponent<eng::SpriteRenderer>();
        r.drawMode = eng::DrawMode::Sliced;
        r.size = {0.5f, 0};
        jm.juiceLayer = juice;
        jm.JUG = picture;
        eng::GameObject& d = engine.createObject("Pour", &i.transform());
        d.transform().setLocalPosition({0, 0, 0});
        auto& box = d.addComponent<eng::BoxCollider>();
        box.setSize({0.5f, 0.5f});
        box.isTrigger = true;
        d.addComponent<game::CollisionForJuiceMachine>().JM = jm;
        d.setActive(false);
        jm.JUGCollider = d;
        engine.endBatch();
        frame();
        return &i;
    }
    game::Interactable& glassAt(eng::Vec3 at) {
        engine.beginBatch();
        game::Interactable& g = item("Glass", at, 5);
        g.gameObject().setTag("Glass");
        auto& fg = g.gameObject().addComponent<FillingGlass>();
        auto& layer =
            engine.createObject("GlassJuice", &g.transform()).addComponent<eng::SpriteRenderer>();
        layer.drawMode = eng::DrawMode::Sliced;
        layer.size = {0.5f, 0};
        fg.MyFillingLayer = layer;
        engine.endBatch();
        frame();
        return g;
    }
    game::Interactable& fruit(const char* tag) {
        game::Interactable& f = item(tag, {-6, 0, 0}, 5);
        f.gameObject().setTag(tag);
        frame();  // its start is recorded where it stands
        f.transform().setParent(jm.JucierChild.get(), false);
        f.transform().setLocalPosition({});
        return f;
    }
    float juice() { return jm.juiceLayer->getComponent<eng::SpriteRenderer>()->size.y; }
    float inGlass(game::Interactable& g) {
        return g.gameObject().getComponent<FillingGlass>()->MyFillingLayer->size.y;
    }
    float tilt() { return jm.JUG->transform().eulerAngles().z; }
    bool streaming() { return jm.pouring->isEmitting(); }
    // A full jug: a run of the machine with `tag`'s fruit, faded in.
    void makeJuice(const char* tag = "Apple") {
        fruit(tag);
        tapAt({0, 0, 0});
        wait(2.1);
    }
    // The jug's detector held over (or taken off) the glass.
    void detectorAt(eng::Vec3 p) {
        detector.setActive(true);
        detector.transform().setPosition(p);
    }
};

TEST_F(JuicerTest, ATapRunsOnlyWithFruitJugAndAnEmptyJug) {
    struct Case {
        const char* what;
        bool fruit, jug, empty;
    };
    for (Case c : {Case{"no fruit", false, true, true}, Case{"no jug", true, false, true},
                   Case{"juice left", true, true, false}}) {
        SCOPED_TRACE(c.what);
        if (c.fruit) fruit("Apple");
        if (!c.jug) jug.transform().setParent(nullptr, true);
        jm.isEmpty = c.empty;
        tapAt({0, 0, 0});
        EXPECT_FALSE(jm.isRunning());
        EXPECT_EQ(sounded("juicer"), 0u);
        for (int i = jm.JucierChild->childCount() - 1; i >= 0; --i)
            engine.destroy(jm.JucierChild->child(i)->gameObject());
        jug.transform().setParent(jm.myChild.get(), true);
        frame();
    }
}

TEST_F(JuicerTest, ARunShutsTheLidFadesInTheFruitsJuiceAndSendsTheFruitBack) {
    game::Interactable& banana = fruit("Banana");
    tapAt({0, 0, 0});
    ASSERT_TRUE(jm.isRunning());
    EXPECT_EQ(sounded("juicer"), 1u);
    EXPECT_EQ(jm.setLayer, 1);
    EXPECT_EQ(jm.juiceLayer->getComponent<eng::SpriteRenderer>()->sprite, jm.jucieLayeimages[1]);
    EXPECT_FLOAT_EQ(juice(), JucierMachine::kFullJug);
    EXPECT_TRUE(jm.button->flipX);
    EXPECT_FALSE(jug.isAllowToDrag);
    EXPECT_EQ(jm.Cap->CurrentState(), game::lockerState::close);
    EXPECT_FALSE(jm.Cap->enabled());

    wait(1);
    tapAt({0, 0, 0});
    EXPECT_EQ(sounded("juicer"), 1u) << "a tap while running does nothing";

    wait(1.1);
    EXPECT_FALSE(jm.isRunning());
    EXPECT_FALSE(jm.isEmpty);
    EXPECT_EQ(banana.transform().parent(), nullptr) << "back at its start";
    EXPECT_TRUE(jug.isAllowToDrag);
    EXPECT_FALSE(jm.button->flipX);
    EXPECT_TRUE(jm.Cap->enabled());
    EXPECT_TRUE(jm.gameObject().getComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(jm.pouring->startColor, jm.ParticleColor[1]);
}

TEST_F(JuicerTest, AFruitWithAnotherTagKeepsThePreviousFruitsJuice) {
    makeJuice("Orange");
    jm.isEmpty = true;
    makeJuice("Kiwi");
    EXPECT_EQ(jm.setLayer, 2);
    EXPECT_EQ(jm.pouring->startColor, jm.ParticleColor[2]);
}

TEST_F(JuicerTest, PouringFillsTheGlassUntilFullThenStops) {
    makeJuice();
    detectorAt(at(glass));
    wait(0.1);
    EXPECT_FALSE(streaming()) << "the stream waits for the 0.2 s tilt";
    wait(0.2);
    EXPECT_NEAR(tilt(), 360 - 89, 0.5f);
    EXPECT_TRUE(streaming());
    EXPECT_EQ(glass.gameObject().getComponent<FillingGlass>()->MyFillingLayer->sprite,
              jm.jucieGlassLayerimages[0]);
    wait(3.5);
    EXPECT_TRUE(glass.gameObject().getComponent<FillingGlass>()->isFilled);
    EXPECT_NEAR(inGlass(glass), FillingGlass::kFullHeight, 0.01f);
    EXPECT_NEAR(juice(), JucierMachine::kFullJug - FillingGlass::kFullHeight, 0.03f);
    EXPECT_FALSE(streaming());
    EXPECT_NEAR(tilt(), 0, 0.5f) << "a full glass tilts the jug back";

    // Away and back over the full glass: the jug stays upright.
    detectorAt({20, 0, 0});
    wait(0.2);
    detectorAt(at(glass));
    wait(0.5);
    EXPECT_NEAR(tilt(), 0, 0.5f);
    EXPECT_FALSE(streaming());
}

TEST_F(JuicerTest, TheJugRunsDryOverASecondGlassAndLeavingKeepsBothLevels) {
    makeJuice();
    game::Interactable& second = glassAt({12, 0, 0});
    detectorAt(at(glass));
    wait(2.6);
    detectorAt({20, 0, 0});
    wait(0.2);
    const float left = juice(), poured = inGlass(glass);
    EXPECT_GT(poured, 0.2f);
    EXPECT_LT(poured, FillingGlass::kFullHeight);
    EXPECT_FALSE(streaming());
    EXPECT_NEAR(tilt(), 0, 0.5f);
    wait(0.5);
    EXPECT_FLOAT_EQ(juice(), left);
    EXPECT_FLOAT_EQ(inGlass(glass), poured);

    detectorAt(at(second));
    wait(6);
    EXPECT_TRUE(jm.isEmpty);
    EXPECT_EQ(juice(), 0) << "never below empty";
    EXPECT_FALSE(streaming());
    EXPECT_NEAR(tilt(), 0, 0.5f);
    EXPECT_FALSE(second.gameObject().getComponent<FillingGlass>()->isFilled);

    // An empty jug brought to a glass does nothing.
    detectorAt({20, 0, 0});
    wait(0.2);
    detectorAt(at(glass));
    wait(0.5);
    EXPECT_NEAR(tilt(), 0, 0.5f);
}

// A pour stopped inside the 0.2 s tilt must not start the stream later with no glass.
TEST_F(JuicerTest, LeavingTheGlassDuringTheTiltKillsIt) {
    makeJuice();
    detectorAt(at(glass));
    wait(0.05);
    detectorAt({20, 0, 0});
    wait(0.5);
    EXPECT_FALSE(streaming());
    EXPECT_NEAR(tilt(), 0, 0.5f);
}

// The exit from the first glass comes in the same step as the entry into the next.
TEST_F(JuicerTest, CarriedStraightOntoTheNextGlassTheJugGoesOnPouring) {
    makeJuice();
    game::Interactable& next = glassAt({9, 0, 0});
    detectorAt({8.45f, 0, 0});
    wait(0.5);
    detectorAt({9.55f, 0, 0});
    wait(0.5);
    EXPECT_TRUE(streaming());
    EXPECT_NEAR(tilt(), 360 - 89, 0.5f);
    EXPECT_GT(inGlass(next), 0);
}

TEST_F(JuicerTest, TheDetectorFollowsPressesAndReleasesInsideTheJug) {
    makeJuice();
    jug.isAllowToDrag = false;  // pressed where it stands
    downAt(at(jug));
    EXPECT_TRUE(detector.activeSelf());
    up();  // the release is inside its box
    EXPECT_FALSE(detector.activeSelf());
    downAt(at(jug));
    moveTo({3, 4, 0});
    up();
    EXPECT_TRUE(detector.activeSelf()) << "a release outside leaves it on";
}

// A fruit gone by the end of the run used to stop the completion half way, leaving the jug
// locked, the lid off and the machine's collider off for good.
TEST_F(JuicerTest, AFruitGoneBeforeTheEndStillLeavesAWorkingMachine) {
    game::Interactable& apple = fruit("Apple");
    tapAt({0, 0, 0});
    engine.destroy(apple.gameObject());
    wait(2.1);
    EXPECT_FALSE(jm.isEmpty);
    EXPECT_TRUE(jug.isAllowToDrag);
    EXPECT_TRUE(jm.Cap->enabled());
    EXPECT_TRUE(jm.gameObject().getComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(handlerFailures(), 0u);
}

TEST_F(JuicerTest, ShortPictureListsAndAGlassWithoutItsBehaviourStopNothing) {
    jm.jucieLayeimages.resize(1);
    jm.jucieGlassLayerimages.clear();
    jm.ParticleColor.resize(2);
    makeJuice("Melon");
    EXPECT_FALSE(jm.isEmpty);
    EXPECT_TRUE(jug.isAllowToDrag);

    game::Interactable& plain = item("Glass", {14, 0, 0}, 5);
    plain.gameObject().setTag("Glass");
    detectorAt(at(plain));
    wait(0.5);
    EXPECT_EQ(logged("Glass Glass has no FillingGlass"), 1u);
    detectorAt(at(glass));
    wait(1);
    EXPECT_GT(inGlass(glass), 0) << "the pour still works";
}

TEST_F(JuicerTest, AGlassResetIsEmptyAgain) {
    auto& fg = *glass.gameObject().getComponent<FillingGlass>();
    fg.MyFillingLayer->size.y = 0.3f;
    fg.isFilled = true;
    glass.ResetMe();
    EXPECT_FALSE(fg.isFilled);
    EXPECT_EQ(fg.MyFillingLayer->size, (eng::Vec2{0.5f, 0}));
}

}  // namespace
