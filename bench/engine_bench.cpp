// Per-frame cost of the engine core: one iteration is one engine.step at 1/60 s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

constexpr double kFrame = 1.0 / 60;

eng::EngineConfig quiet() {
    eng::EngineConfig c;
    c.echoLog = false;
    return c;
}

// 10,000 objects, each moved by an endless yoyo tween: every frame advances all of them.
void BM_FrameWith10kRunningTweens(benchmark::State& state) {
    eng::Engine e(quiet());
    for (int i = 0; i < 10000; ++i) {
        eng::Transform& t = e.createObject("T" + std::to_string(i)).transform();
        const double duration = 0.5 + (i % 50) * 0.01;
        e.tweens()
            .moveTo(t, {static_cast<float>(i % 100), 5, 0}, duration)
            .setLoops(-1, eng::LoopType::Yoyo);
    }
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
    if (e.tweens().activeCount() != 10000) state.SkipWithError("tweens ended");
}
BENCHMARK(BM_FrameWith10kRunningTweens)->Unit(benchmark::kMicrosecond);

class Waiter : public eng::Behaviour {
  public:
    int resumes = 0;
    eng::Routine tick(double seconds) {
        for (;;) {
            co_await eng::wait(seconds);
            ++resumes;
        }
    }
    void startMany(int count, int salt) {
        for (int i = 0; i < count; ++i) startRoutine(tick(0.1 + ((i + salt) % 90) * 0.01));
    }
};

// 100 behaviours with 100 routines each, all looping on wait(): some resume every frame.
void BM_FrameWith10kWaitingRoutines(benchmark::State& state) {
    eng::Engine e(quiet());
    for (int i = 0; i < 100; ++i)
        e.createObject("W" + std::to_string(i)).addComponent<Waiter>().startMany(100, i);
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
    if (e.routines().activeCount() != 10000) state.SkipWithError("routines ended");
}
BENCHMARK(BM_FrameWith10kWaitingRoutines)->Unit(benchmark::kMicrosecond);

class Idle : public eng::Behaviour {
  public:
    int frames = 0;

  protected:
    void onUpdate() override { ++frames; }
};

// 1,000 objects (10 roots of 99 children) with one behaviour each and nothing else going on.
void BM_IdleFrameWith1kBehaviours(benchmark::State& state) {
    eng::Engine e(quiet());
    for (int r = 0; r < 10; ++r) {
        eng::GameObject& root = e.createObject("Room" + std::to_string(r));
        root.addComponent<Idle>();
        for (int i = 0; i < 99; ++i)
            e.createObject("Thing" + std::to_string(i), &root.transform()).addComponent<Idle>();
    }
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
}
BENCHMARK(BM_IdleFrameWith1kBehaviours)->Unit(benchmark::kMicrosecond);

// Unloading a large scene: 10,000 root objects destroyed in one frame, freed at its end.
void BM_FrameDestroying10kRoots(benchmark::State& state) {
    eng::Engine e(quiet());
    std::vector<eng::GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < 10000; ++i) objects.push_back(&e.createObject("T"));
        e.step(kFrame);
        state.ResumeTiming();
        for (eng::GameObject* o : objects) e.destroy(*o);
        e.step(kFrame);
    }
    if (e.objectCount() != 0) state.SkipWithError("objects left");
}
BENCHMARK(BM_FrameDestroying10kRoots)->Unit(benchmark::kMicrosecond);

}  // namespace
