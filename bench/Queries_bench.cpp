// Scene queries side by side: the same boxes (BoxStrip) in our engine and in Box2D 2.4, asked
// the same questions. Each side computes the same answer the way its users would:
//   OverlapCircle  colliders overlapping a circle of radius 0.1 (Box2D: tree query on the
//                  circle's box, then b2TestOverlap on each candidate)
//   RaycastDown    every collider a ray 10 units straight down meets, sorted by distance
//                  (Box2D: World::RayCast reporting all, then a sort by fraction)
//   OverlapBox     the colliders overlapping one of the boxes (Box2D: tree query on the
//                  fixture's box, then b2TestOverlap)
// Ours also returns overlaps in scene order, as its contract requires; Box2D leaves them in
// tree order. The "hits" counter is the mean answer size, to check both sides agree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "BoxStrip.h"
#include "engine/physics/Physics.h"

namespace {

using bench::BoxStrip;

constexpr float kRayLength = 10;

// One strip per N, shared by every case and both sides.
const BoxStrip& stripOf(int n) {
    static std::map<int, std::unique_ptr<BoxStrip>> strips;
    auto& s = strips[n];
    if (!s) s = std::make_unique<BoxStrip>(n);
    return *s;
}

// Box order for OverlapBox: a fixed walk that visits boxes all over the strip.
size_t boxIndex(size_t i, size_t n) {
    return (i * 7919) % n;
}

void reportHits(benchmark::State& state, size_t hits) {
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

// --- Ours ----------------------------------------------------------------------------------

void oursOverlapCircle(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::OurStrip ours(strip);
    eng::Physics& physics = ours.engine.physics();
    std::vector<eng::Collider*> out;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        physics.overlapCircle(strip.point(i++), 0.1f, eng::kAllLayers, out);
        hits += out.size();
    }
    reportHits(state, hits);
}

void oursRaycastDown(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::OurStrip ours(strip);
    eng::Physics& physics = ours.engine.physics();
    std::vector<eng::RaycastHit> out;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        physics.raycastAll(strip.point(i++), {0, -1}, kRayLength, eng::kAllLayers, out);
        hits += out.size();
    }
    reportHits(state, hits);
}

void oursOverlapBox(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::OurStrip ours(strip);
    eng::Physics& physics = ours.engine.physics();
    std::vector<eng::Collider*> out;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        physics.overlapCollider(*ours.colliders[boxIndex(i++, ours.colliders.size())],
                                eng::kAllLayers, out);
        hits += out.size();
    }
    reportHits(state, hits);
}

// --- Box2D ---------------------------------------------------------------------------------

// Collects the fixtures whose shape overlaps `shape` at `xf`, leaving out `skip`. Like ours,
// it first tests the candidate's tight box against the query's (`box`), then the shapes.
struct OverlapCollector : b2QueryCallback {
    const bench::Box2dStrip* strip = nullptr;
    const b2Shape* shape = nullptr;
    b2Transform xf;
    b2AABB box;
    const b2Fixture* skip = nullptr;
    std::vector<b2Fixture*> found;

    bool ReportFixture(b2Fixture* f) override {
        if (f != skip && b2TestOverlap(strip->tightBox(f), box) &&
            b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            found.push_back(f);
        return true;
    }
};

struct RayCollector : b2RayCastCallback {
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        hits.push_back({f, point, normal, fraction});
        return 1;  // keep the full length: we want every hit
    }
};

void box2dOverlapCircle(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::Box2dStrip world(strip);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    OverlapCollector q;
    q.strip = &world;
    q.shape = &circle;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const eng::Vec2 p = strip.point(i++);
        q.xf.Set({p.x, p.y}, 0);
        q.found.clear();
        q.box.lowerBound.Set(p.x - 0.1f, p.y - 0.1f);
        q.box.upperBound.Set(p.x + 0.1f, p.y + 0.1f);
        world.world->QueryAABB(&q, q.box);
        hits += q.found.size();
    }
    reportHits(state, hits);
}

void box2dRaycastDown(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::Box2dStrip world(strip);
    RayCollector r;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const eng::Vec2 p = strip.point(i++);
        r.hits.clear();
        world.world->RayCast(&r, {p.x, p.y}, {p.x, p.y - kRayLength});
        std::sort(r.hits.begin(), r.hits.end(),
                  [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
                      return a.fraction < b.fraction;
                  });
        hits += r.hits.size();
    }
    reportHits(state, hits);
}

void box2dOverlapBox(benchmark::State& state) {
    const BoxStrip& strip = stripOf(static_cast<int>(state.range(0)));
    bench::Box2dStrip world(strip);
    OverlapCollector q;
    q.strip = &world;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        b2Fixture* f = world.fixtures[boxIndex(i++, world.fixtures.size())];
        q.box = world.tightBox(f);
        q.shape = f->GetShape();
        q.xf = f->GetBody()->GetTransform();
        q.skip = f;
        q.found.clear();
        world.world->QueryAABB(&q, q.box);
        hits += q.found.size();
    }
    reportHits(state, hits);
}

template <typename Fn>
void sideBySide(const char* name, Fn fn) {
    benchmark::RegisterBenchmark(name, fn)->Arg(200)->Arg(2000)->Arg(20000);
}

const bool registered = [] {
    sideBySide("OverlapCircle/Ours", oursOverlapCircle);
    sideBySide("OverlapCircle/Box2D", box2dOverlapCircle);
    sideBySide("RaycastDown/Ours", oursRaycastDown);
    sideBySide("RaycastDown/Box2D", box2dRaycastDown);
    sideBySide("OverlapBox/Ours", oursOverlapBox);
    sideBySide("OverlapBox/Box2D", box2dOverlapBox);
    return true;
}();

}  // namespace
