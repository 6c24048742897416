// Collider queries and physics steps over N colliders scattered in a 60-unit-wide strip.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

namespace {

struct Strip {
    eng::Engine engine;
    std::vector<eng::GameObject*> objects;
    std::mt19937 rng{42};
    std::uniform_real_distribution<float> x{0, 60}, y{-5, 5}, u{0, 1};

    static eng::EngineConfig quiet() {
        eng::EngineConfig c;
        c.echoLog = false;
        return c;
    }
    explicit Strip(int n) : engine(quiet()) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject& o = engine.createObject("O");
            o.transform().setPosition({x(rng), y(rng)});
            if (i % 2)
                o.addComponent<eng::CircleCollider>().setRadius(0.1f + 0.3f * u(rng));
            else
                o.addComponent<eng::BoxCollider>().setSize(
                    {0.2f + 0.5f * u(rng), 0.2f + 0.5f * u(rng)});
            objects.push_back(&o);
        }
    }
};

void BM_OverlapCircle(benchmark::State& state) {
    Strip s(static_cast<int>(state.range(0)));
    std::vector<eng::Collider*> out;
    size_t found = 0;
    for (auto _ : state) {
        s.engine.physics().overlapCircle({s.x(s.rng), s.y(s.rng)}, 0.5f, eng::kAllLayers, out);
        found += out.size();
    }
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_OverlapPoint(benchmark::State& state) {
    Strip s(static_cast<int>(state.range(0)));
    std::vector<eng::Collider*> out;
    for (auto _ : state) {
        s.engine.physics().overlapPoint({s.x(s.rng), s.y(s.rng)}, eng::kAllLayers, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_RaycastAll(benchmark::State& state) {
    Strip s(static_cast<int>(state.range(0)));
    std::vector<eng::RaycastHit> out;
    for (auto _ : state) {
        s.engine.physics().raycastAll({s.x(s.rng), s.y(s.rng)}, {1, 0.2f}, 5, eng::kAllLayers, out);
        benchmark::DoNotOptimize(out.data());
    }
}

// One moved collider, then a query: the lazy re-sync on the query's path.
void BM_MoveThenQuery(benchmark::State& state) {
    Strip s(static_cast<int>(state.range(0)));
    std::vector<eng::Collider*> out;
    size_t i = 0;
    for (auto _ : state) {
        eng::GameObject* o = s.objects[i++ % s.objects.size()];
        o->transform().setPosition({s.x(s.rng), s.y(s.rng)});
        s.engine.physics().overlapCircle({s.x(s.rng), s.y(s.rng)}, 0.5f, eng::kAllLayers, out);
        benchmark::DoNotOptimize(out.data());
    }
}

// A frame of 0.02 s (one physics step) with 1% of the colliders moving.
void BM_PhysicsStep(benchmark::State& state) {
    Strip s(static_cast<int>(state.range(0)));
    const size_t moving = std::max<size_t>(1, s.objects.size() / 100);
    for (auto _ : state) {
        for (size_t k = 0; k < moving; ++k) {
            eng::GameObject* o = s.objects[k];
            o->transform().setPosition({s.x(s.rng), s.y(s.rng)});
        }
        s.engine.step(0.02);
    }
}

}  // namespace

BENCHMARK(BM_OverlapCircle)->Arg(200)->Arg(2000)->Arg(20000);
BENCHMARK(BM_OverlapPoint)->Arg(200)->Arg(2000)->Arg(20000);
BENCHMARK(BM_RaycastAll)->Arg(200)->Arg(2000)->Arg(20000);
BENCHMARK(BM_MoveThenQuery)->Arg(200)->Arg(2000)->Arg(20000);
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(2000)->Arg(20000);
