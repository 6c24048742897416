// Cost of a frame's draw list and of the per-frame animation and particle passes, for a room
// of a few hundred sprites (a typical scene) among other components.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void fillRoom(eng::Engine& e, int objects) {
    auto s = std::make_unique<eng::Sprite>();
    s->name = "item";
    s->width = s->height = 64;
    const eng::Sprite* sprite = &e.assets().add(std::move(s));
    const char* layers[] = {"Default", "Character_Layer", "Drag_Layer"};
    for (int i = 0; i < objects; ++i) {
        eng::GameObject& o = e.createObject("item");
        o.transform().setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = sprite;
        r.sortingLayerName = layers[i % 3];
        r.sortingOrder = i % 7;
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    eng::EngineConfig config;
    config.echoLog = false;
    eng::Engine e(config);
    fillRoom(e, static_cast<int>(state.range(0)));
    eng::DrawList list;
    for (auto _ : state) {
        eng::buildDrawList(e, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(300)->Arg(3000);

void BM_StepWithRenderers(benchmark::State& state) {
    eng::EngineConfig config;
    config.echoLog = false;
    eng::Engine e(config);
    fillRoom(e, static_cast<int>(state.range(0)));
    for (auto _ : state) e.step(1.0 / 60);
}
BENCHMARK(BM_StepWithRenderers)->Arg(300)->Arg(3000);

}  // namespace
