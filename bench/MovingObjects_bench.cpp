// Moving colliders among the N boxes of a BoxStrip, side by side with Box2D 2.4: the cost of a
// frame (1/60 s) whose only work is keeping the broadphase and the contacts up to date.
//   DragOne    one 1 x 1 object follows a finger across the strip, a new position each frame
//   Tween100   100 objects of 0.5 x 0.5 move at once, each on its own back-and-forth path
// Ours: the objects carry a BoxCollider and are moved through their transform, then
// engine.step runs (physics steps are fixed at 0.02 s, so 5 frames in 6 run one). Box2D, set
// up as its users would: the static boxes are fixtures of one static body (BoxStrip.h); the
// moved objects are dynamic bodies with a sensor box (so, like ours, they make contacts with
// the static boxes they reach) that are never let fall asleep (a sleeping body is no longer
// collided), moved by SetTransform, and the world steps 0.02 s on the same schedule as ours.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BoxStrip.h"

namespace {

using bench::BoxStrip;

constexpr double kFrame = 1.0 / 60;

// Where moving object k is on frame f: a sweep across the strip, 3 units a second for the
// finger; the tweened ones swing 2 units either side of a point of their own.
eng::Vec2 dragPath(const BoxStrip& s, size_t f) {
    const float x = std::fmod(0.05f * static_cast<float>(f), BoxStrip::kWidth);
    return {x, s.height * 0.5f + std::sin(0.02f * static_cast<float>(f)) * s.height * 0.25f};
}
eng::Vec2 tweenPath(const BoxStrip& s, int k, size_t f) {
    const eng::Vec2 home = s.point(static_cast<size_t>(k) * 37);
    const float t = 0.03f * static_cast<float>(f) + static_cast<float>(k);
    return {home.x + 2 * std::sin(t), home.y + 2 * std::cos(t * 0.7f)};
}

struct OurMovers {
    bench::OurStrip world;
    std::vector<eng::Transform*> moving;

    OurMovers(const BoxStrip& s, int count, float side) : world(s) {
        eng::Engine& e = world.engine;
        e.beginBatch();
        for (int k = 0; k < count; ++k) {
            eng::GameObject& o = e.createObject("Mover");
            o.addComponent<eng::BoxCollider>().setSize({side, side});
            moving.push_back(&o.transform());
        }
        e.endBatch();
        e.step(kFrame);
    }
};

struct Box2dMovers {
    bench::Box2dStrip world;
    std::vector<b2Body*> moving;
    bench::FixedSchedule schedule;

    Box2dMovers(const BoxStrip& s, int count, float side) : world(s) {
        for (int k = 0; k < count; ++k) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0;
            def.allowSleep = false;
            b2Body* body = world.world->CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(side / 2, side / 2);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.isSensor = true;
            fd.density = 1;
            body->CreateFixture(&fd);
            moving.push_back(body);
        }
        schedule.frame(*world.world, kFrame);
    }
};

void reportContacts(benchmark::State& state, double contacts) {
    state.counters["contacts"] = contacts;
}

void oursDragOne(benchmark::State& state) {
    const BoxStrip s(static_cast<int>(state.range(0)));
    OurMovers m(s, 1, 1);
    size_t f = 0;
    for (auto _ : state) {
        const eng::Vec2 p = dragPath(s, f++);
        m.moving[0]->setPosition({p.x, p.y, 0});
        m.world.engine.step(kFrame);
    }
}

void box2dDragOne(benchmark::State& state) {
    const BoxStrip s(static_cast<int>(state.range(0)));
    Box2dMovers m(s, 1, 1);
    size_t f = 0;
    for (auto _ : state) {
        const eng::Vec2 p = dragPath(s, f++);
        m.moving[0]->SetTransform({p.x, p.y}, 0);
        m.schedule.frame(*m.world.world, kFrame);
    }
    reportContacts(state, m.world.world->GetContactCount());
}

void oursTween100(benchmark::State& state) {
    const BoxStrip s(static_cast<int>(state.range(0)));
    OurMovers m(s, 100, 0.5f);
    size_t f = 0;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            const eng::Vec2 p = tweenPath(s, k, f);
            m.moving[k]->setPosition({p.x, p.y, 0});
        }
        ++f;
        m.world.engine.step(kFrame);
    }
}

void box2dTween100(benchmark::State& state) {
    const BoxStrip s(static_cast<int>(state.range(0)));
    Box2dMovers m(s, 100, 0.5f);
    size_t f = 0;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            const eng::Vec2 p = tweenPath(s, k, f);
            m.moving[k]->SetTransform({p.x, p.y}, 0);
        }
        ++f;
        m.schedule.frame(*m.world.world, kFrame);
    }
    reportContacts(state, m.world.world->GetContactCount());
}

template <typename Fn>
void sideBySide(const char* name, Fn fn) {
    benchmark::RegisterBenchmark(name, fn)->Arg(200)->Arg(2000)->Arg(20000);
}

const bool registered = [] {
    sideBySide("DragOne/Ours", oursDragOne);
    sideBySide("DragOne/Box2D", box2dDragOne);
    sideBySide("Tween100/Ours", oursTween100);
    sideBySide("Tween100/Box2D", box2dTween100);
    return true;
}();

}  // namespace
