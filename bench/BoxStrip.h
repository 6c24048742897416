// The box layout the side-by-side benchmarks load into both our engine and Box2D.
//
// N boxes in a strip 60 units wide, each side 0.3 to 2 units, one in four turned by a random
// angle. The strip is 10 units tall per 200 boxes, so every N has the density of a room: a
// random point lies in 0.44 boxes on average and neighbours often overlap. Query points are
// drawn once, so both sides answer the same questions in the same order.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace bench {

struct BoxSpec {
    float x, y;     // centre, world units
    float w, h;     // full size
    float degrees;  // turn about z
};

struct BoxStrip {
    static constexpr float kWidth = 60;
    static constexpr int kPoints = 4096;  // a power of two: index with & (kPoints - 1)

    float height = 0;
    std::vector<BoxSpec> boxes;
    std::vector<eng::Vec2> points;  // query points inside the strip

    explicit BoxStrip(int n, uint32_t seed = 7) {
        height = 10.0f * static_cast<float>(n) / 200;
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> x(0, kWidth), y(0, height), side(0.3f, 2.0f),
            turn(0, 360);
        boxes.reserve(n);
        for (int i = 0; i < n; ++i) {
            BoxSpec b{x(rng), y(rng), side(rng), side(rng), 0};
            if (i % 4 == 3) b.degrees = turn(rng);
            boxes.push_back(b);
        }
        points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) points.push_back({x(rng), y(rng)});
    }
    eng::Vec2 point(size_t i) const { return points[i & (kPoints - 1)]; }
};

inline eng::EngineConfig quietEngine() {
    eng::EngineConfig c;
    c.echoLog = false;
    return c;
}

// The strip as scene objects, one root with a BoxCollider per box, on the default layer.
struct OurStrip {
    eng::Engine engine{quietEngine()};
    std::vector<eng::BoxCollider*> colliders;

    explicit OurStrip(const BoxStrip& strip) {
        engine.beginBatch();
        colliders.reserve(strip.boxes.size());
        for (const BoxSpec& b : strip.boxes) {
            eng::GameObject& o = engine.createObject("Box");
            o.transform().setPosition({b.x, b.y, 0});
            if (b.degrees != 0) o.transform().setEulerAngles({0, 0, b.degrees});
            auto& c = o.addComponent<eng::BoxCollider>();
            c.setSize({b.w, b.h});
            colliders.push_back(&c);
        }
        engine.endBatch();
        // The first query rebuilds the tree after the bulk inserts (as a loaded scene's first
        // physics step does): done here, so that no timed query pays for it.
        engine.step(1.0 / 60);
        engine.physics().overlapPoint({0, 0});
    }
};

// The same strip in Box2D as a Box2D user keeps level geometry: one static body holding a box
// fixture per box, in its dynamic tree. Each fixture's user data is its box's index in
// `tight`, the box's tight bounds, so that query callbacks can make the same cheap tight-box
// test before the exact one that ours makes (Box2D's tree holds fattened boxes).
struct Box2dStrip {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2Body* level = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<b2AABB> tight;

    explicit Box2dStrip(const BoxStrip& strip) {
        b2BodyDef def;
        def.type = b2_staticBody;
        level = world->CreateBody(&def);
        fixtures.reserve(strip.boxes.size());
        tight.reserve(strip.boxes.size());
        b2Transform identity;
        identity.SetIdentity();
        for (const BoxSpec& b : strip.boxes) {
            b2PolygonShape shape;
            shape.SetAsBox(b.w / 2, b.h / 2, {b.x, b.y},
                           b.degrees * static_cast<float>(M_PI / 180));
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.userData.pointer = tight.size();
            b2AABB box;
            shape.ComputeAABB(&box, identity, 0);
            tight.push_back(box);
            fixtures.push_back(level->CreateFixture(&fd));
        }
        world->Step(1.0f / 60, 8, 3);
    }
    const b2AABB& tightBox(b2Fixture* f) const { return tight[f->GetUserData().pointer]; }
};

// Our engine's step schedule for Box2D: frames add their time and a fixed step of 0.02 s runs
// whenever one is due, so at 60 frames a second both sides step 5 frames in 6.
struct FixedSchedule {
    static constexpr double kStep = 0.02;
    double accumulator = 0;
    void frame(b2World& world, double dt) {
        accumulator += dt;
        while (accumulator + 1e-9 >= kStep) {
            accumulator = std::max(0.0, accumulator - kStep);
            world.Step(static_cast<float>(kStep), 8, 3);
        }
    }
};

}  // namespace bench
