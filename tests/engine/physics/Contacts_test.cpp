#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using eng::test::boxAt;
using eng::test::circleAt;
using Lines = std::vector<std::string>;

namespace {

// Writes "<step> <receiver> <event> <other>" for every contact it receives, and runs an
// optional reaction after it.
class Recorder : public Component {
  public:
    Recorder(Lines& out) : out_(out) {}
    std::function<void(const char* event, Collider& other)> react;

  protected:
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    void onCollisionStay(Collider& o) override { note("collide", o); }

  private:
    void note(const char* event, Collider& o) {
        out_.push_back(std::to_string(engine().physics().stepCount()) + " " + gameObject().name() +
                       " " + event + " " + o.gameObject().name());
        if (react) react(event, o);
    }
    Lines& out_;
};

using PairSet = std::set<std::pair<std::string, std::string>>;

struct Contacts : ::testing::Test {
    // Declared before the engine: its teardown still raises exits that write here.
    Lines log;
    PairSet inside;  // (receiver, other) between enter and exit
    Engine e{eng::EngineConfig::quiet()};

    GameObject& zone(Vec3 at = {0, 0}) {
        GameObject& z = boxAt(e, "Zone", at, {2, 2});
        z.getComponent<Collider>()->isTrigger = true;
        z.addComponent<Recorder>(log);
        return z;
    }
    GameObject& item(Vec3 at, std::string name = "Item") {
        GameObject& i = boxAt(e, std::move(name), at);
        i.addComponent<Recorder>(log);
        return i;
    }
    // Runs frames of 1/60 s until `n` more physics steps have run.
    void runSteps(int n) {
        const uint64_t target = e.physics().stepCount() + n;
        while (e.physics().stepCount() < target) e.step(1.0 / 60);
    }
    Lines take() { return std::exchange(log, {}); }
};

}  // namespace

TEST_F(Contacts, TriggerRaisesEnterStayExitOnBothSides) {
    zone();
    GameObject& it = item({5, 0});
    runSteps(1);
    EXPECT_TRUE(take().empty());

    it.transform().setPosition({1.2f, 0});  // overlapping the zone's edge
    runSteps(3);
    EXPECT_EQ(take(), (Lines{"2 Zone enter Item", "2 Item enter Zone", "3 Zone stay Item",
                             "3 Item stay Zone", "4 Zone stay Item", "4 Item stay Zone"}));

    it.transform().setPosition({1.6f, 0});  // just apart, fat boxes still overlapping
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"5 Zone exit Item", "5 Item exit Zone"}));
    it.transform().setPosition({0, 0});
    runSteps(1);
    it.transform().setPosition({30, 0});  // far away: the contact itself goes
    runSteps(2);
    EXPECT_EQ(take(), (Lines{"6 Zone enter Item", "6 Item enter Zone", "7 Zone exit Item",
                             "7 Item exit Zone"}));
}

TEST_F(Contacts, EventsOfAStepRunInSceneOrderOfThePair) {
    item({0.5f, 0}, "B");
    item({-0.5f, 0}, "A").transform().setSiblingIndex(0);
    GameObject& z = zone();
    z.transform().setSiblingIndex(1);  // A, Zone, B
    runSteps(1);
    // Pairs (A, Zone), (A, B) (two solids), (Zone, B); each one's earlier side first.
    EXPECT_EQ(take(), (Lines{"1 A enter Zone", "1 Zone enter A", "1 A collide B", "1 B collide A",
                             "1 Zone enter B", "1 B enter Zone"}));
}

TEST_F(Contacts, SolidsRaiseCollisionStayEveryStepAndNoTriggerEvents) {
    item({0, 0}, "A");
    GameObject& b = item({0.9f, 0}, "B");
    runSteps(2);
    EXPECT_EQ(take(), (Lines{"1 A collide B", "1 B collide A", "2 A collide B", "2 B collide A"}));
    b.transform().setPosition({1.2f, 0});
    runSteps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(Contacts, CollidersOfOneObjectDoNotTouchEachOther) {
    GameObject& z = zone();
    z.addComponent<CircleCollider>();
    runSteps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(Contacts, PhysicsStepsFollowScaledTime) {
    zone();
    item({0, 0});
    for (int i = 0; i < 6; ++i) e.step(1.0 / 60);
    EXPECT_EQ(e.physics().stepCount(), 5u);  // 0.1 s of 0.02 s steps
    take();

    e.setTimeScale(0);
    for (int i = 0; i < 30; ++i) e.step(1.0 / 60);
    EXPECT_EQ(e.physics().stepCount(), 5u);
    EXPECT_TRUE(take().empty());

    e.setTimeScale(2);
    for (int i = 0; i < 6; ++i) e.step(1.0 / 60);
    EXPECT_EQ(e.physics().stepCount(), 15u);
}

TEST_F(Contacts, ColliderDestroyedInItsOwnEnterGetsNothingMoreAndTheSurvivorGetsExit) {
    for (bool zoneFirst : {true, false}) {
        SCOPED_TRACE(zoneFirst ? "zone first" : "item first");
        const std::string step = std::to_string(e.physics().stepCount() + 1) + " ";
        GameObject& z = zone();
        GameObject& it = item({0.5f, 0});
        if (!zoneFirst) it.transform().setSiblingIndex(0);
        auto* rec = it.getComponent<Recorder>();
        rec->react = [&e = e, &it](const char* event, Collider&) {
            if (std::string(event) == "enter") e.destroy(it);
        };
        runSteps(3);
        const Lines expected = zoneFirst ? Lines{step + "Zone enter Item", step + "Item enter Zone",
                                                 step + "Zone exit Item"}
                                         : Lines{step + "Item enter Zone", step + "Zone enter Item",
                                                 step + "Zone exit Item"};
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(e.physics().colliderCount(), 1);
        e.destroy(z);
        e.step(1.0 / 60);
        take();
    }
}

TEST_F(Contacts, ColliderDisabledInStayGetsNoMoreAndTheSurvivorGetsExitThatStep) {
    zone();
    GameObject& it = item({0.5f, 0});
    item({-0.4f, 0.5f}, "Other");
    Collider& c = *it.getComponent<Collider>();
    int stays = 0;
    it.getComponent<Recorder>()->react = [&](const char* event, Collider& with) {
        if (std::string(event) == "stay" && with.gameObject().name() == "Zone" && ++stays == 1)
            c.setEnabled(false);
    };
    runSteps(3);
    // Step 2: Item disables its collider in its first stay. Its pending collision with Other
    // is dropped; the zone's exit comes after that step's other events.
    EXPECT_EQ(take(), (Lines{"1 Zone enter Item", "1 Item enter Zone", "1 Zone enter Other",
                             "1 Other enter Zone", "1 Item collide Other", "1 Other collide Item",
                             "2 Zone stay Item", "2 Item stay Zone", "2 Zone stay Other",
                             "2 Other stay Zone", "2 Zone exit Item", "3 Zone stay Other",
                             "3 Other stay Zone"}));
    c.setEnabled(true);
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"4 Zone enter Item", "4 Item enter Zone", "4 Zone stay Other",
                             "4 Other stay Zone", "4 Item collide Other", "4 Other collide Item"}));
}

TEST_F(Contacts, ReceiverRemovedHalfWayThroughAnEventGetsNoMoreOfIt) {
    zone();
    GameObject& it = item({0, 0});
    it.getComponent<Recorder>()->react = [&](const char*, Collider&) {
        it.getComponent<Collider>()->setEnabled(false);
    };
    it.addComponent<Recorder>(log);  // a second receiver on the same object
    runSteps(2);
    EXPECT_EQ(take(), (Lines{"1 Zone enter Item", "1 Item enter Zone", "1 Zone exit Item"}));
}

TEST_F(Contacts, RemovalOutsideCallbacksGivesTheSurvivorItsExitAtOnce) {
    zone();
    GameObject& a = item({0.5f, 0}, "A");
    GameObject& b = item({-0.5f, 0}, "B");
    GameObject& parent = e.createObject("Parent");
    GameObject& child = item({0, -0.5f}, "Child");
    child.transform().setParent(&parent.transform());
    runSteps(1);
    take();

    e.destroy(a);
    EXPECT_EQ(take(), (Lines{"1 Zone exit A"}));
    b.getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(take(), (Lines{"1 Zone exit B"}));
    parent.setActive(false);
    EXPECT_EQ(take(), (Lines{"1 Zone exit Child"}));
    runSteps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(Contacts, MissingReferenceInAContactHandlerEndsOnlyThatHandler) {
    struct Broken : Component {
        Ref<GameObject> target{"target"};
        void onTriggerEnter(Collider&) override { target->setName("never"); }
    };
    GameObject& z = boxAt(e, "Zone", {0, 0}, {2, 2});
    z.getComponent<Collider>()->isTrigger = true;
    z.addComponent<Broken>();
    z.addComponent<Recorder>(log);
    item({0, 0});
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"1 Zone enter Item", "1 Item enter Zone"}));
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_NE(e.log().lines().back().find("Missing reference: Zone Broken.target"),
              std::string::npos);
}

// Pairs of which neither object has a contact listener make no contact; adding or destroying
// a listener is heard at the next step.
TEST_F(Contacts, OnlyPairsWithAListenerMakeContacts) {
    GameObject& a = boxAt(e, "A", {0, 0});
    boxAt(e, "B", {0.5f, 0});
    GameObject& z = boxAt(e, "Zone", {0, 0}, {2, 2});
    z.getComponent<Collider>()->isTrigger = true;
    runSteps(2);
    EXPECT_EQ(e.physics().touchingCount(), 0);

    Recorder& onA = a.addComponent<Recorder>(log);
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"3 A collide B", "3 A enter Zone"}));
    EXPECT_EQ(e.physics().touchingCount(), 2);

    e.destroy(onA);  // nobody listens any more: the contacts go, with no one to tell
    runSteps(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(e.physics().touchingCount(), 0);

    z.addComponent<Recorder>(log);
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"5 Zone enter A", "5 Zone enter B"}));
    EXPECT_EQ(e.physics().touchingCount(), 2);
}

// A listening collider and a quiet one: the pair is looked at again when either moves, is
// re-read or turns trigger.
TEST_F(Contacts, AListeningPairIsReexaminedOnMoveReReadAndTriggerFlip) {
    GameObject& a = item({5, 0}, "A");
    GameObject& s = boxAt(e, "S", {0, 0});
    auto& box = *s.getComponent<BoxCollider>();
    runSteps(1);
    EXPECT_TRUE(take().empty());

    a.transform().setPosition({0.9f, 0});
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"2 A collide S"}));
    a.transform().setPosition({3, 0});
    runSteps(1);
    EXPECT_TRUE(take().empty());

    box.setSize({6, 1});  // the quiet one grows onto A
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"4 A collide S"}));
    box.isTrigger = true;
    runSteps(1);
    box.isTrigger = false;
    runSteps(1);
    EXPECT_EQ(take(), (Lines{"5 A enter S", "6 A exit S", "6 A collide S"}));
}

// Random walkers among triggers: the pairs that enter and exit must always be the pairs whose
// shapes overlap, whatever the fat boxes and moved-lists do.
TEST_F(Contacts, TouchingPairsAlwaysMatchTestingEveryPair) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(0, 30), y(-3, 3), u(0, 1);
    std::vector<GameObject*> all;
    for (int i = 0; i < 8; ++i) {
        GameObject& z = boxAt(e, "Z" + std::to_string(i), {x(rng), y(rng)}, {3, 2});
        z.getComponent<Collider>()->isTrigger = true;
        all.push_back(&z);
    }
    struct Tracker : Component {
        PairSet* inside;
        void onTriggerEnter(Collider& o) override {
            EXPECT_TRUE(inside->insert({gameObject().name(), o.gameObject().name()}).second);
        }
        void onTriggerExit(Collider& o) override {
            EXPECT_EQ(inside->erase({gameObject().name(), o.gameObject().name()}), 1u);
        }
    };
    std::vector<GameObject*> walkers;
    for (int i = 0; i < 40; ++i) {
        GameObject& w = i % 2 ? circleAt(e, "W" + std::to_string(i), {x(rng), y(rng)}, 0.3f)
                              : boxAt(e, "W" + std::to_string(i), {x(rng), y(rng)}, {0.5f, 0.5f});
        w.addComponent<Tracker>().inside = &inside;
        walkers.push_back(&w);
        all.push_back(&w);
    }
    for (int i = 0; i < 8; ++i) all[i]->addComponent<Tracker>().inside = &inside;  // zones
    for (int step = 0; step < 200; ++step) {
        for (GameObject* w : walkers) {
            Vec3 p = w->transform().position();
            const float s =
                step % 50 == 0 ? 10.0f : 0.3f;  // mostly small steps, now and then a jump
            w->transform().setPosition({std::clamp(p.x + s * (u(rng) - 0.5f), 0.0f, 30.0f),
                                        std::clamp(p.y + s * (u(rng) - 0.5f), -3.0f, 3.0f)});
        }
        runSteps(1);
        PairSet expected;
        for (GameObject* a : all)
            for (GameObject* b : all) {
                Collider* ca = a->getComponent<Collider>();
                Collider* cb = b->getComponent<Collider>();
                if (a != b && (ca->isTrigger || cb->isTrigger) &&
                    overlap(ca->worldShape(), cb->worldShape()))
                    expected.insert({a->name(), b->name()});
            }
        ASSERT_EQ(inside, expected) << "after step " << step;
    }
}
