/*
 * Checks the physics queries against small scenes whose answers can be worked out by hand, and
 * against brute-force loops over random scenes. Each fixture test fills its own engine with
 * colliders, changes transforms, layers or active state, and queries again with no explicit
 * refresh in between, so the queries themselves must pick up the change. Results are compared as
 * lists of object names, which makes order part of most checks. The last tests cover how a new box
 * takes its size from a sprite and which fields the collider types declare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineTypes.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using eng::test::boxAt;
using eng::test::circleAt;
using eng::test::names;
using Names = std::vector<std::string>;

namespace {

// The engine is declared before the reference because members are initialised in order and physics
// is taken from e. Every test gets a fresh fixture, so no collider carries over from another test.
struct PhysicsQueries : ::testing::Test {
    Engine e{eng::EngineConfig::quiet()};
    Physics& physics = e.physics();
};

}  // namespace

// --- Order ---------------------------------------------------------------------------------

TEST_F(PhysicsQueries, OverlapResultsComeInSceneOrderNotCreationOrder) {
    GameObject& a = boxAt(e, "A", {0, 0});
    GameObject& b = boxAt(e, "B", {0.2f, 0});
    GameObject& c = boxAt(e, "C", {-0.2f, 0});
    c.transform().setSiblingIndex(0);                   // C, A, B
    boxAt(e, "Child", {0, 0}, {1, 1}, &c.transform());  // C, Child, A, B
    b.addComponent<CircleCollider>().setRadius(0.3f);   // a second collider on B comes after

    // Every shape covers the origin: B's box spans x from -0.3 to 0.7, and its circle of radius
    // 0.3 sits only 0.2 away. B appears twice because results are per collider, not per object.
    EXPECT_EQ(names(physics.overlapPoint({0, 0})), (Names{"C", "Child", "A", "B", "B"}));
    EXPECT_EQ(names(physics.overlapCircle({0, 0}, 0.1f)), (Names{"C", "Child", "A", "B", "B"}));
    // A is missing here because a collider used as the probe is not reported as overlapping
    // itself.
    EXPECT_EQ(names(physics.overlapCollider(*a.getComponent<Collider>())),
              (Names{"C", "Child", "B", "B"}));

    // Moving B to the front changes the order; creation order never matters.
    b.transform().setSiblingIndex(0);
    EXPECT_EQ(names(physics.overlapPoint({0, 0})), (Names{"B", "B", "C", "Child", "A"}));
}

TEST_F(PhysicsQueries, RayHitsComeByDistanceThenSceneOrder) {
    boxAt(e, "Far", {8, 0});
    circleAt(e, "Mid", {5, 0}, 0.5f);
    boxAt(e, "Near", {2, 0});
    boxAt(e, "TieLate", {5, 3});
    GameObject& tieEarly = boxAt(e, "TieEarly", {5, 3.4f});
    // Created after TieLate but placed before it in the scene, so creation order and scene order
    // give opposite answers for the tie below.
    tieEarly.transform().setSiblingIndex(0);
    boxAt(e, "Start", {0, 0});

    auto hits = physics.raycastAll({0, 0}, {2, 0});  // direction need not be unit length
    // The two Tie boxes start at y 2.5 and 2.9, so the ray along y = 0 passes below them.
    ASSERT_EQ(hits.size(), 4u);
    const Names expected{"Start", "Near", "Mid", "Far"};
    // Distances are in world units even though the direction has length 2. Near is centred at 2
    // with half width 0.5, so it is hit at 1.5; Start contains the origin and counts as a hit at
    // 0.
    const float distances[] = {0, 1.5f, 4.5f, 7.5f};
    for (size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(hits[i].collider->gameObject().name(), expected[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-5f);
        EXPECT_NEAR(hits[i].point.x, distances[i], 1e-5f);
    }
    // Starting inside: the normal faces back along the ray; otherwise the surface's normal.
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-6f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-6f);
    EXPECT_NEAR(hits[2].normal.x, -1, 1e-5f);

    // Within 4 units lie Start at 0 and Near at 1.5; Mid begins at 4.5 and is cut off.
    EXPECT_EQ(physics.raycastAll({0, 0}, {1, 0}, 4.0f).size(), 2u);  // distance limits
    // A zero direction yields no hits, not even for Start, which contains the origin.
    EXPECT_TRUE(physics.raycastAll({0, 0}, {0, 0}).empty());

    // Distance comes before scene order; equal distances fall back to it.
    auto up = physics.raycastAll({5, -5}, {0, 1}, 20, kAllLayers);
    Names upNames;
    for (auto& h : up) upNames.push_back(h.collider->gameObject().name());
    // From y = -5 the lower edges are at 4.5 for Mid, 7.5 for TieLate and 7.9 for TieEarly.
    // TieEarly is first in the scene yet comes last here.
    EXPECT_EQ(upNames, (Names{"Mid", "TieLate", "TieEarly"}));
    // At y = 3.2 the ray meets both Tie boxes on their left faces at x = 4.5, so both distances
    // are 0.5.
    auto across = physics.raycastAll({4, 3.2f}, {1, 0});
    ASSERT_EQ(across.size(), 2u);
    EXPECT_EQ(across[0].collider->gameObject().name(), "TieEarly");
    // Compared exactly: if rounding made the two differ, distance would decide the order and the
    // tie would not be tested.
    EXPECT_EQ(across[0].distance, across[1].distance);
}

// The boxes are shifted only in y, by at most 0.19, so a ray at y = 0.1 enters all twenty through
// the same face at x = 4.5. A sort that leaves equal elements in arbitrary order would fail here
// unless scene order breaks the tie.
TEST_F(PhysicsQueries, ManyEqualRayHitsKeepSceneOrder) {
    std::vector<GameObject*> stack;
    for (int i = 0; i < 20; ++i)
        stack.push_back(&boxAt(e, "S" + std::to_string(i), {5, 0.01f * i}));
    // Each object moved to index 0 pushes the earlier ones back, so the last one moved, S19, ends
    // up first.
    for (GameObject* o : stack) o->transform().setSiblingIndex(0);  // scene order: S19 .. S0
    auto hits = physics.raycastAll({0, 0.1f}, {1, 0});
    ASSERT_EQ(hits.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(hits[i].collider->gameObject().name(), "S" + std::to_string(19 - i));
        EXPECT_FLOAT_EQ(hits[i].distance, 4.5f);
    }
}

TEST_F(PhysicsQueries, LayerMasksFilterEveryQuery) {
    GameObject& item = boxAt(e, "Item", {0, 0});
    item.setLayerName("InteractableObject");
    boxAt(e, "Wall", {0, 0});
    const uint32_t items = physics.layerMask({"InteractableObject"});
    const uint32_t walls = physics.layerMask({"Default"});

    EXPECT_EQ(names(physics.overlapPoint({0, 0}, items)), Names{"Item"});
    EXPECT_EQ(names(physics.overlapCircle({0, 0}, 1, walls)), Names{"Wall"});
    EXPECT_EQ(physics.raycastAll({-3, 0}, {1, 0}, 10, items).size(), 1u);
    // An empty mask matches no layer, while leaving the mask out, as in the next check, finds both
    // objects.
    EXPECT_EQ(physics.overlapPoint({0, 0}, 0).size(), 0u);
    EXPECT_EQ(physics.overlapPoint({0, 0}).size(), 2u);
    // A layer changed after the collider joined the tree holds from the next query on.
    item.setLayer(0);
    EXPECT_EQ(physics.overlapPoint({0, 0}, items).size(), 0u);
}

TEST_F(PhysicsQueries, DisabledInactiveAndDestroyedCollidersTakeNoPart) {
    GameObject& parent = e.createObject("Parent");
    GameObject& disabled = boxAt(e, "Disabled", {0, 0});
    GameObject& inactive = boxAt(e, "Inactive", {0, 0});
    GameObject& underInactive = boxAt(e, "UnderInactive", {0, 0}, {1, 1}, &parent.transform());
    GameObject& destroyed = boxAt(e, "Destroyed", {0, 0});
    boxAt(e, "Kept", {0, 0});

    // Kept as a reference because the same collider is probed while disabled and then enabled
    // again.
    auto& dc = *disabled.getComponent<Collider>();
    dc.setEnabled(false);
    inactive.setActive(false);
    parent.setActive(false);
    e.destroy(*destroyed.getComponent<Collider>());  // gone at once, freed at frame end

    // Five of the six objects hold a collider at the origin that could match, but four are ruled
    // out, each by a different route: own flag, own object, ancestor, destruction.
    EXPECT_EQ(names(physics.overlapPoint({0, 0})), Names{"Kept"});
    EXPECT_EQ(physics.raycastAll({-2, 0}, {1, 0}).size(), 1u);
    // A disabled collider finds nothing as a probe either, although Kept lies exactly where it is.
    EXPECT_TRUE(physics.overlapCollider(dc).empty());
    EXPECT_FALSE(dc.overlapPoint({0, 0}));
    // Bounds of a collider that takes no part have zero extents, whether it is disabled itself or
    // sits under an inactive parent.
    EXPECT_EQ(dc.bounds().extents, Vec3{});
    EXPECT_EQ(underInactive.getComponent<Collider>()->bounds().extents, Vec3{});

    dc.setEnabled(true);
    parent.setActive(true);
    // UnderInactive leads because its parent was created first, and children are listed at their
    // parent's place in the scene.
    EXPECT_EQ(names(physics.overlapPoint({0, 0})), (Names{"UnderInactive", "Disabled", "Kept"}));
    e.step(1.0 / 60);
    // Inactive is still switched off and Destroyed has lost its collider, which leaves the three
    // just listed.
    EXPECT_EQ(physics.colliderCount(), 3);
}

namespace {

// Queries the point (0, 0) when it is turned off, and keeps what it found.
struct QueryOnDisable : Component {
    // Points at a vector owned by the test. It must be set before the component is turned off,
    // since onDisable writes through it without a check.
    std::vector<Names>* found = nullptr;
    void onDisable() override { found->push_back(names(engine().physics().overlapPoint({0, 0}))); }
};

}  // namespace

// A subtree is turned off one component at a time, and a collider leaves the tree only at its
// own turn: a handler that runs earlier and queries must not find the ones still waiting.
TEST_F(PhysicsQueries, CollidersWaitingToBeTurnedOffAreNotFoundByEarlierHandlers) {
    boxAt(e, "Outside", {0, 0});
    for (const char* how : {"deactivate", "destroy"}) {
        SCOPED_TRACE(how);
        std::vector<Names> found;
        GameObject& parent = e.createObject("Parent");
        GameObject& first = e.createObject("First", &parent.transform());
        first.addComponent<QueryOnDisable>().found = &found;
        first.addComponent<BoxCollider>().setSize({1, 1});  // after the handler on its object
        boxAt(e, "Second", {0, 0}, {1, 1}, &parent.transform());
        // Holds on the second pass too: the objects from the first pass are still in the scene,
        // but their parent is inactive.
        ASSERT_EQ(names(physics.overlapPoint({0, 0})), (Names{"Outside", "First", "Second"}));

        if (std::string(how) == "deactivate")
            parent.setActive(false);
        else
            e.destroy(parent);
        // Exactly one entry means the handler ran once. It must miss both First's own collider,
        // added after it, and the one on Second.
        EXPECT_EQ(found, std::vector<Names>{Names{"Outside"}});
        EXPECT_EQ(names(physics.overlapPoint({0, 0})), Names{"Outside"});
    }
}

// --- Shapes --------------------------------------------------------------------------------

TEST_F(PhysicsQueries, WorldShapeFollowsTheWholeTransform) {
    // Each case uses a 2 x 2 box at the origin; inside and outside are world points close to the
    // edge, so a part of the transform that is dropped or applied in the wrong order changes an
    // answer.
    struct Case {
        const char* what;
        Vec3 euler, scale;
        Vec2 offset;
        Vec2 inside, outside;
    };
    // Worked rows: scaled by 3 and 0.5, the half sizes become 3 and 0.5, so 2.9 is in and 0.6 is
    // out. With offset 1 and scale 2 the centre moves to x = 2 and the box spans 0 to 4. Turned 90
    // degrees, the offset (1, 0) points along y, so the box spans y from 0 to 2.
    const Case cases[] = {
        // 2 x 2 box turned 45 degrees about z: a diamond reaching 1.41 along the axes.
        {"rotated", {0, 0, 45}, {1, 1, 1}, {}, {1.3f, 0}, {0.9f, 0.9f}},
        {"scaled", {0, 0, 0}, {3, 0.5f, 1}, {}, {2.9f, 0}, {0, 0.6f}},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, {}, {0.9f, 0.9f}, {1.1f, 0}},
        // A turn of 60 degrees about y halves the width seen along z.
        {"turned about y", {0, 60, 0}, {1, 1, 1}, {}, {0.45f, 0.9f}, {0.55f, 0}},
        {"offset, scaled", {0, 0, 0}, {2, 2, 1}, {1, 0}, {3.9f, 0}, {-0.1f, 0}},
        {"offset, rotated", {0, 0, 90}, {1, 1, 1}, {1, 0}, {0, 1.9f}, {1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = boxAt(e, c.what, {0, 0}, {2, 2});
        auto& box = *o.getComponent<BoxCollider>();
        // Offset, rotation and scale are all set after the collider exists, so it has to follow
        // later changes and not just its state when added.
        box.setOffset(c.offset);
        o.transform().setLocalEulerAngles(c.euler);
        o.transform().setLocalScale(c.scale);
        EXPECT_TRUE(box.overlapPoint(c.inside));
        EXPECT_FALSE(box.overlapPoint(c.outside));
        // The same points again through the scene query, which also depends on the stored box in
        // the tree having grown or moved with the shape.
        EXPECT_EQ(names(physics.overlapPoint(c.inside)), Names{c.what});
        EXPECT_TRUE(physics.overlapPoint(c.outside).empty());
        // Removed before the next case, because the checks above expect the current box to be the
        // only collider.
        e.destroy(o);
        e.step(1.0 / 60);
    }
}

TEST_F(PhysicsQueries, BoundsAreTheWorldBoxOfTheShape) {
    GameObject& o = boxAt(e, "Box", {3, 1, 2}, {2, 2});
    o.transform().setLocalEulerAngles({0, 0, 45});
    Bounds b = o.getComponent<Collider>()->bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-5f);
    // The shape is flat, but its bounds take their z from the object's position.
    EXPECT_NEAR(b.center.z, 2, 1e-5f);
    // A unit half size turned 45 degrees reaches its corner distance, the square root of 2, along
    // both axes.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.extents.y, std::sqrt(2.0f), 1e-5f);

    GameObject& parent = e.createObject("Parent");
    parent.transform().setLocalPosition({0, -5});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& c = circleAt(e, "Circle", {1, 0}, 0.5f);
    // With false the local values are kept and the world place changes: x is 0 + 1 * 2 = 2, y is
    // -5, and the radius 0.5 doubles to 1.
    c.transform().setParent(&parent.transform(), false);
    b = c.getComponent<Collider>()->bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5f);
    EXPECT_NEAR(b.center.y, -5, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1, 1e-5f);
    // The right edge is at 2 + 1 = 3, so 2.9 is found only if the query has noticed the new
    // parent.
    EXPECT_EQ(names(physics.overlapPoint({2.9f, -5})), Names{"Circle"});
}

TEST_F(PhysicsQueries, CirclesAgainstBoxesAndCircles) {
    // Touching counts as overlap: the centre of Touching is 2 away, equal to the two radii
    // together, while Apart at 2.1 stays out.
    GameObject& a = circleAt(e, "A", {0, 0}, 1);
    circleAt(e, "Touching", {2, 0}, 1);
    circleAt(e, "Apart", {-2.1f, 0}, 1);
    GameObject& corner = boxAt(e, "Corner", {1.2f, 1.2f}, {1, 1});  // corner 0.99 from A
    boxAt(e, "CornerFar", {-1.4f, -1.4f}, {1, 1});  // boxes overlap, corner 1.27 away
    EXPECT_EQ(names(physics.overlapCollider(*a.getComponent<Collider>())),
              (Names{"Touching", "Corner"}));
    // The box's nearest point to the centre of Touching is (1.7, 0.7), about 0.76 away and so
    // within its radius of 1.
    EXPECT_EQ(names(physics.overlapCollider(*corner.getComponent<Collider>())),
              (Names{"A", "Touching"}));
    EXPECT_EQ(names(physics.overlapCircle({-1.1f, -1.1f}, 0.2f)), Names{"CornerFar"});
}

// --- Keeping the broadphase current --------------------------------------------------------

TEST_F(PhysicsQueries, MovedColliderIsFoundAtItsNewPlaceOnly) {
    GameObject& parent = e.createObject("Parent");
    GameObject& o = boxAt(e, "Box", {0, 0}, {1, 1}, &parent.transform());
    ASSERT_EQ(physics.overlapPoint({0, 0}).size(), 1u);

    // The parent is still at the origin, so these world positions are also the local ones that the
    // later steps build on.
    o.transform().setPosition({10, 0});
    o.transform().setPosition({20, 0});  // several writes before one query
    EXPECT_TRUE(physics.overlapPoint({0, 0}).empty());
    EXPECT_EQ(names(physics.overlapPoint({20, 0})), Names{"Box"});

    parent.transform().setPosition({-30, 5});  // a moved ancestor moves it too
    EXPECT_TRUE(physics.overlapPoint({20, 0}).empty());
    // The local offset of 20 from the parent at -30 puts the box at x = -10, y = 5.
    EXPECT_EQ(names(physics.overlapCircle({-10, 5}, 0.1f)), Names{"Box"});
    EXPECT_EQ(physics.raycastAll({-10, 0}, {0, 1}, 10, kAllLayers).size(), 1u);

    // A nudge smaller than the tree's margin still counts exactly.
    o.transform().setLocalPosition({20.05f, 0});
    // The box now spans x from -10.45 to -9.45. Before the nudge it spanned -10.5 to -9.5, so both
    // this check and the next would give the opposite answer with the old shape.
    EXPECT_EQ(physics.overlapPoint({-9.47f, 5}).size(), 1u);
    EXPECT_TRUE(physics.overlapPoint({-10.47f, 5}).empty());

    // So do the shape's own settings.
    o.getComponent<BoxCollider>()->setSize({4, 1});
    // Four units wide around -9.95, the box now reaches -7.95, well past its former edge at -9.45.
    EXPECT_EQ(physics.overlapPoint({-8.2f, 5}).size(), 1u);
}

TEST_F(PhysicsQueries, BroadphaseAgreesWithTestingEveryCollider) {
    // The fixed seed makes a failure repeat on the same build.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 60), y(-5, 5), u(0, 1);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 400; ++i) {
        std::string name = "O" + std::to_string(i);
        GameObject& o =
            i % 3 == 0 ? circleAt(e, name, {x(rng), y(rng)}, 0.1f + u(rng))
                       : boxAt(e, name, {x(rng), y(rng)}, {0.1f + 2 * u(rng), 0.1f + 2 * u(rng)});
        o.transform().setLocalEulerAngles({0, 0, 360 * u(rng)});
        objs.push_back(&o);
    }
    // The reference answer: tests every collider that takes part, without the tree. It walks objs
    // in creation order, which equals scene order here because nothing is reparented or reordered,
    // so lists can be compared without sorting.
    auto brute = [&](auto&& test) {
        Names out;
        for (GameObject* o : objs)
            if (Collider* c = o->getComponent<Collider>(); c->takesPart() && test(c->worldShape()))
                out.push_back(o->name());
        return out;
    };
    // Reused for all queries, so each call has to replace the former contents; leftovers would
    // break the comparisons.
    std::vector<Collider*> found;
    for (int round = 0; round < 20; ++round) {
        // Of the 80 moves in a round, every fourth goes anywhere in the field and the others shift
        // by at most half a unit per axis. Every twentieth also flips a collider on or off, four
        // per round.
        for (int i = 0; i < 80; ++i) {  // move some a little and some far, toggle a few
            GameObject* o = objs[rng() % objs.size()];
            Vec3 p = o->transform().position();
            o->transform().setPosition(i % 4 == 0 ? Vec3{x(rng), y(rng)}
                                                  : p + Vec3{u(rng) - 0.5f, u(rng) - 0.5f});
            if (i % 20 == 0)
                o->getComponent<Collider>()->setEnabled(!o->getComponent<Collider>()->enabled());
        }
        for (int q = 0; q < 20; ++q) {
            const Vec2 c{x(rng), y(rng)};
            const float r = 2 * u(rng);
            physics.overlapCircle(c, r, kAllLayers, found);
            // Built from the same centre and radius as the query, so both sides judge the same
            // shape.
            const Shape2D probe = Shape2D::circle(c, r);
            ASSERT_EQ(names(found), brute([&](const Shape2D& s) { return overlap(s, probe); }));
            physics.overlapPoint(c, kAllLayers, found);
            ASSERT_EQ(names(found), brute([&](const Shape2D& s) { return s.contains(c); }));
            // A collider's own shape as the probe: it is found through its entry in the tree,
            // which rebuilds move.
            Collider& self = *objs[rng() % objs.size()]->getComponent<Collider>();
            // A disabled probe finds nothing, whereas the loop below would still test its shape
            // against the others, so the two could not be compared.
            if (!self.takesPart()) continue;
            physics.overlapCollider(self, kAllLayers, found);
            const Shape2D own = self.worldShape();
            Names others = brute([&](const Shape2D& s) { return overlap(s, own); });
            // The loop also matches the probe against itself, which the query leaves out. Names
            // are unique, so this removes just that one entry.
            std::erase(others, self.gameObject().name());
            ASSERT_EQ(names(found), others);
        }
        // Checked after each round of moves and toggles, so a damaged tree is caught near the
        // changes that caused it.
        ASSERT_TRUE(physics.tree().validate());
    }
    // Balanced: about log2(N) levels, far from a list.
    EXPECT_LE(physics.tree().height(), 20);
}

TEST_F(PhysicsQueries, RayHitsMatchTestingEveryCollider) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(0, 60), y(-5, 5), u(0, 1);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 200; ++i)
        objs.push_back(i % 2 ? &circleAt(e, "C" + std::to_string(i), {x(rng), y(rng)}, u(rng))
                             : &boxAt(e, "B" + std::to_string(i), {x(rng), y(rng)},
                                      {0.2f + u(rng), 0.2f + u(rng)}));
    for (int q = 0; q < 50; ++q) {
        const Vec2 origin{x(rng), y(rng)};
        // Any angle over the full circle, so rays run in all directions; cosine and sine make the
        // direction unit length.
        const float angle = 2 * kPi * u(rng);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        auto hits = physics.raycastAll(origin, dir, 15, kAllLayers);
        Names expected;
        for (GameObject* o : objs) {
            ShapeHit h;
            // Uses the same length limit of 15 as the scene query, since a different one would
            // change which shapes count as hit.
            if (raycast(o->getComponent<Collider>()->worldShape(), origin, dir, 15, h))
                expected.push_back(o->name());
        }
        Names got;
        for (auto& h : hits) got.push_back(h.collider->gameObject().name());
        // Hits come by distance but the reference list is in creation order. Both are sorted, so
        // this test compares only which colliders were hit.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(got, expected);
    }
}

// --- Fitting the sprite --------------------------------------------------------------------

TEST_F(PhysicsQueries, RunTimeBoxColliderFitsTheCurrentSprite) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = "Cup";
    sprite->width = 200, sprite->height = 100;
    sprite->pivot = {0.25f, 0.5f};
    // The asset store takes over the sprite; from here on it is reached through the returned
    // reference, which the renderers below point to.
    const Sprite& cup = e.assets().add(std::move(sprite));

    GameObject& o = e.createObject("Cup");
    o.transform().setLocalPosition({5, 0});
    auto& r = o.addComponent<SpriteRenderer>();
    e.step(1.0 / 60);
    r.sprite = &cup;  // the sprite shown when the collider is added, not at scene start
    auto& box = o.addComponent<BoxCollider>();
    // 200 x 100 pixels become 2 x 1 units, so 100 pixels make one unit here.
    EXPECT_EQ(box.size(), (Vec2{2, 1}));
    // The pivot sits a quarter of the way across, and the sprite's middle is (0.5 - 0.25) * 2 =
    // 0.5 to its right. The vertical pivot is central, so y stays 0.
    EXPECT_EQ(box.offset(), (Vec2{0.5f, 0}));
    // Centred at 5 + 0.5 with half width 1, the box spans x from 4.5 to 6.5.
    EXPECT_EQ(names(physics.overlapPoint({6.4f, 0})), Names{"Cup"});
    EXPECT_TRUE(physics.overlapPoint({4.4f, 0}).empty());

    GameObject& bare = e.createObject("Bare");
    // With no sprite to fit, the box keeps a size of one unit.
    EXPECT_EQ(bare.addComponent<BoxCollider>().size(), (Vec2{1, 1}));

    // A size set before creation (as a scene does) is kept.
    e.beginBatch();
    GameObject& sized = e.createObject("Sized");
    sized.addComponent<SpriteRenderer>().sprite = &cup;
    auto& kept = sized.addComponent<BoxCollider>();
    kept.setSize({3, 3});
    e.endBatch();
    EXPECT_EQ(kept.size(), (Vec2{3, 3}));
    // The offset is left alone as well: fitting to the cup would have made it 0.5.
    EXPECT_EQ(kept.offset(), (Vec2{0, 0}));
}

TEST(PhysicsTypes, CollidersAreRegisteredWithTheirSceneFields) {
    registerEngineTypes();
    // Records the name of each visited field whatever its type, in the order the component
    // declares them.
    struct FieldNames : FieldVisitor {
        std::vector<std::string> seen;
        void visit(const char* n, bool&) override { seen.push_back(n); }
        void visit(const char* n, int&) override { seen.push_back(n); }
        void visit(const char* n, float&) override { seen.push_back(n); }
        void visit(const char* n, std::string&) override { seen.push_back(n); }
        void visit(const char* n, Vec2&) override { seen.push_back(n); }
        void visit(const char* n, Vec3&) override { seen.push_back(n); }
        void visit(const char* n, Color&) override { seen.push_back(n); }
        void visitEnum(const char* n, int&, std::span<const char* const>) override {
            seen.push_back(n);
        }
        void visitRef(const char* n, const RefField&) override { seen.push_back(n); }
        void visitAsset(const char* n, const AssetField&) override { seen.push_back(n); }
        void visitList(const char* n, ListField&) override { seen.push_back(n); }
        void visitRecord(const char* n, RecordField&) override { seen.push_back(n); }
    };
    Engine e{eng::EngineConfig::quiet()};
    GameObject& o = e.createObject("O");
    const TypeInfo* box = TypeRegistry::global().find("BoxCollider");
    const TypeInfo* circle = TypeRegistry::global().find("CircleCollider");
    // Stops the test if either lookup fails, since both pointers are dereferenced below.
    ASSERT_TRUE(box && circle);
    FieldNames b, c;
    // Adding through the type entry creates the component by its registered name alone, without
    // naming the C++ class.
    box->add(o).declareFields(b);
    circle->add(o).declareFields(c);
    // The whole list is compared in order, so a field that is added, dropped, renamed or moved
    // makes this fail.
    EXPECT_EQ(b.seen, (std::vector<std::string>{"isTrigger", "offset", "size"}));
    EXPECT_EQ(c.seen, (std::vector<std::string>{"isTrigger", "offset", "radius"}));
}
