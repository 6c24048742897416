// Frame cost of the game's logic in a generated play scene (PlayScene: 500 draggable objects,
// 40 placing areas of 4 points, the ground, the dispatcher, the dragger, the camera): one
// iteration is one engine.step of 1/60 s, the whole of the game's work for that frame (drawing
// is the front end's).
//   PlayFrameIdle     nothing touched, with 500, 5,000 and 20,000 draggable objects
//   PlayFrameDrag     an object held and moved to a new finger position every frame
//   PlayDropOnArea    the frame in which an object let go over a placing area runs its drop:
//                     it finds the area and its nearest free point and starts the move there
//   PlayDropOnGround  the same, let go on the floor: it stays and takes its stand-up order
//   StandUpOrder50    the same on the floor by a pile of 50 touching crates (and nothing
//                     else): the stand-up order walks the whole pile
// In the drop cases only the drop frame is timed; the press, the moves, the release and the
// frames the drop sets going (a move, a fall) run untimed around it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "PlayScene.h"

namespace {

using bench::PlayScene;

constexpr int kItems = 500;
constexpr int kAreas = 40;

// N draggable objects (500, 5,000, 20,000): a frame in which nothing moves should cost about
// the same whatever N.
void playFrameIdle(benchmark::State& state) {
    PlayScene s(static_cast<int>(state.range(0)), kAreas);
    for (auto _ : state) s.frame();
}

void playFrameDrag(benchmark::State& state) {
    PlayScene s(kItems, kAreas);
    eng::Input& in = s.engine->input();
    in.touchDown(0, s.screenOf(s.dragged->transform().position()));
    s.frames(2);
    if (game::ItemMover::selectedItem.get() != &s.dragged->gameObject())
        state.SkipWithError("not picked up");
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

// Picks `object` up by the finger, drags it to `to` in three moves and lets it go.
void pickDragRelease(PlayScene& s, game::Interactable& object, eng::Vec3 to) {
    eng::Input& in = s.engine->input();
    const eng::Vec2 from = s.screenOf(object.transform().position()), end = s.screenOf(to);
    in.touchDown(0, from);
    s.frame();
    for (int k = 1; k <= 3; ++k) {
        in.touchMove(0, from + (end - from) * (static_cast<float>(k) / 3));
        s.frame();
    }
    in.touchUp(0);
    s.frame();
}

// Times the drop frames of `object` let go at `to`, again and again.
void timeDrops(benchmark::State& state, PlayScene& s, game::Interactable& object, eng::Vec3 to) {
    // Learn how many frames after the release the drop runs: the scene is deterministic.
    pickDragRelease(s, object, to);
    int framesToDrop = 0;
    while (game::ItemMover::selectedItem && framesToDrop < 60) s.frame(), ++framesToDrop;
    if (framesToDrop == 0 || game::ItemMover::selectedItem)
        return state.SkipWithError("the drop never ran");
    s.frames(60);  // let it settle
    for (auto _ : state) {
        state.PauseTiming();
        pickDragRelease(s, object, to);
        for (int k = 1; k < framesToDrop; ++k) s.frame();
        if (game::ItemMover::selectedItem.get() != &object.gameObject())
            return state.SkipWithError("not picked up");
        state.ResumeTiming();
        s.frame();  // the drop
        state.PauseTiming();
        s.frames(60);  // the move onto the point, or whatever else the drop set going
        state.ResumeTiming();
    }
}

void playDropOnArea(benchmark::State& state) {
    PlayScene s(kItems, kAreas);
    timeDrops(state, s, *s.dragged, s.target().transform().position());
    if (!s.dragged->ChildOfPAO) state.SkipWithError("not placed on the area");
}

void playDropOnGround(benchmark::State& state) {
    PlayScene s(kItems, kAreas);
    timeDrops(state, s, *s.dragged, {-1.5f, -3, 0});
}

void standUpOrder50(benchmark::State& state) {
    PlayScene s(0, 0, 50);
    game::Interactable& crate = *s.crates[9];  // the bottom row's right end
    timeDrops(state, s, crate, crate.transform().position());
}

const bool registered = [] {
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> cases[] = {{"PlayFrameIdle/Ours", playFrameIdle},
                                                {"PlayFrameDrag/Ours", playFrameDrag},
                                                {"PlayDropOnArea/Ours", playDropOnArea},
                                                {"PlayDropOnGround/Ours", playDropOnGround},
                                                {"StandUpOrder50/Ours", standUpOrder50}};
    for (const auto& [name, fn] : cases) {
        auto* b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
        if (fn == playFrameIdle) b->Arg(kItems)->Arg(5000)->Arg(20000);
    }
    return true;
}();

}  // namespace
