// Frame cost of the game's logic in a generated play scene (PlayScene: 500 draggable objects,
// the ground, the dispatcher, the dragger, the camera): one iteration is one engine.step of
// 1/60 s, the whole of the game's work for that frame (drawing is the front end's).
//   PlayFrameIdle  nothing touched
//   PlayFrameDrag  an object held and moved to a new finger position every frame
//   PlayDropFrame  the frame in which a released object runs its drop logic (only that frame
//                  is timed; the press, the moves and the release before it are not)
#include <benchmark/benchmark.h>

#include <cmath>

#include "PlayScene.h"

namespace {

using bench::PlayScene;

constexpr int kItems = 500;

void playFrameIdle(benchmark::State& state) {
    PlayScene s(kItems);
    for (auto _ : state) s.frame();
}

void playFrameDrag(benchmark::State& state) {
    PlayScene s(kItems);
    eng::Input& in = s.engine->input();
    in.touchDown(0, s.screenOf(s.itemOnScreen().transform().position()));
    s.frames(2);
    if (!game::ItemMover::selectedItem) state.SkipWithError("nothing picked up");
    size_t f = 0;
    for (auto _ : state) {
        // The finger sweeps the screen, 1920 x 1080 pixels, about a second each way.
        const float t = 0.05f * static_cast<float>(f++);
        in.touchMove(0, {960 + 800 * std::sin(t), 540 + 300 * std::sin(0.7f * t)});
        s.frame();
    }
    in.touchUp(0);
    s.frames(10);
}

// Frames from the release to the one that runs the drop, found once: the scene is
// deterministic, so every later drop takes as many.
int pickDragRelease(PlayScene& s, eng::Vec2 at) {
    eng::Input& in = s.engine->input();
    in.touchDown(0, at);
    s.frame();
    for (int k = 1; k <= 3; ++k) {
        in.touchMove(0, {at.x + 40.0f * k, at.y + 10.0f * k});
        s.frame();
    }
    in.touchUp(0);
    s.frame();
    return 0;
}

void playDropFrame(benchmark::State& state) {
    PlayScene s(kItems);
    const eng::Vec2 at = s.screenOf(s.itemOnScreen().transform().position());
    // Learn how many frames after the release the drop runs.
    pickDragRelease(s, at);
    int framesToDrop = 0;
    while (game::ItemMover::selectedItem && framesToDrop < 60) s.frame(), ++framesToDrop;
    if (framesToDrop == 0 || game::ItemMover::selectedItem) {
        state.SkipWithError("the drop never ran");
        return;
    }
    s.frames(120);  // let it settle
    for (auto _ : state) {
        state.PauseTiming();
        pickDragRelease(s, at);
        for (int k = 1; k < framesToDrop; ++k) s.frame();
        state.ResumeTiming();
        s.frame();  // the drop
        state.PauseTiming();
        s.frames(120);  // whatever the drop set going (a fall, a settle) ends untimed
        state.ResumeTiming();
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("PlayFrameIdle/Ours", playFrameIdle)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PlayFrameDrag/Ours", playFrameDrag)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PlayDropFrame/Ours", playDropFrame)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
