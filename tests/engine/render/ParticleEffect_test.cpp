// Particle effects: their run in time, their determinism, and what the draw list shows of them.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleEffect.h"

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60;

EngineConfig quietConfig(uint64_t seed = 1) {
    EngineConfig c = EngineConfig::quiet();
    c.seed = seed;
    return c;
}

// A burst of `burst` plus `rate` a second, made inside a batch so playOnAwake sees the settings.
ParticleEffect& makeEffect(Engine& e, int burst, float rate, float duration, bool looping,
                           float lifetime = 0.5f) {
    e.beginBatch();
    GameObject& o = e.createObject("sparkles");
    auto& fx = o.addComponent<ParticleEffect>();
    fx.burstCount = burst;
    fx.emissionRate = rate;
    fx.duration = duration;
    fx.looping = looping;
    fx.startLifetime = lifetime;
    fx.startSpeed = 2;
    fx.startColor = {1, 1, 0, 1};
    fx.sortingLayerName = "Drag_Layer";
    e.endBatch();
    return fx;
}

size_t drawnQuads(Engine& e) {
    DrawList list;
    buildDrawList(e, list);
    return list.world.size();
}

TEST(ParticleEffect, PlaysOnAwakeAndItsBurstIsDrawnAtOnce) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 6, 0, 1, false);
    EXPECT_TRUE(fx.isPlaying());
    DrawList list;
    buildDrawList(e, list);
    ASSERT_EQ(list.world.size(), 6u);
    const DrawQuad& q = list.quads[list.world[0].index];
    EXPECT_EQ(q.sortingLayer, 2);
    EXPECT_EQ(q.color, (Color{1, 1, 0, 1}));  // no age yet, so no fade
    EXPECT_EQ(q.sprite, nullptr);
}

// Stop then play while it emits starts a fresh run: a new burst and the cycle from 0.
TEST(ParticleEffect, StopThenPlayWhileEmittingRestartsTheRun) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "stop clearing" : "stop letting particles live");
        Engine e(quietConfig());
        ParticleEffect& fx = makeEffect(e, 5, 0, 1, true, 2);
        for (int i = 0; i < 30; ++i) e.step(kDt);
        ASSERT_TRUE(fx.isEmitting());
        ASSERT_GT(fx.time(), 0.4f);
        fx.stop(clear);
        fx.play();
        EXPECT_TRUE(fx.isEmitting());
        EXPECT_EQ(fx.time(), 0);
        EXPECT_EQ(fx.particles().size(), clear ? 5u : 10u) << "the new run's burst is there";
        e.step(kDt);
        EXPECT_NEAR(fx.time(), kDt, 1e-6) << "the cycle counts from the restart";
    }
}

TEST(ParticleEffect, NonLoopingEffectStopsAfterItsDurationAndLastParticle) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 0, 60, 0.5f, false, 0.25f);
    for (int i = 0; i < 15; ++i) e.step(kDt);
    EXPECT_TRUE(fx.isEmitting());
    EXPECT_EQ(fx.particles().size(), 15u);  // one a frame at 60 a second, each living 15 frames
    for (int i = 0; i < 15; ++i) e.step(kDt);
    EXPECT_FALSE(fx.isEmitting());  // 0.5 s have passed
    EXPECT_TRUE(fx.isPlaying());    // but its last particles are still flying
    EXPECT_GT(drawnQuads(e), 0u);
    for (int i = 0; i < 16; ++i) e.step(kDt);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(drawnQuads(e), 0u);
}

TEST(ParticleEffect, LoopingEffectKeepsPlayingAndRepeatsItsBurst) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 4, 0, 0.5f, true, 0.2f);
    for (int i = 0; i < 20; ++i) e.step(kDt);  // the first burst has died
    EXPECT_TRUE(fx.particles().empty());
    for (int i = 0; i < 10; ++i) e.step(kDt);  // 0.5 s: the second cycle begins
    EXPECT_EQ(fx.particles().size(), 4u);
    for (int i = 0; i < 600; ++i) e.step(kDt);
    EXPECT_TRUE(fx.isPlaying());
}

TEST(ParticleEffect, StopClearsAndPlayStartsOver) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 3, 10, 1, true);
    e.step(kDt);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(drawnQuads(e), 0u);
    fx.play();
    EXPECT_EQ(fx.particles().size(), 3u);
    EXPECT_FLOAT_EQ(fx.time(), 0);

    fx.stop(false);  // stop emitting, let them fly
    EXPECT_TRUE(fx.isPlaying());
    e.step(kDt);
    EXPECT_EQ(fx.particles().size(), 3u);
}

TEST(ParticleEffect, DisablingStopsItAndReenablingPlaysOnAwakeAgain) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 5, 0, 1, false);
    e.step(kDt);
    fx.gameObject().setActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(drawnQuads(e), 0u);
    fx.gameObject().setActive(true);
    EXPECT_EQ(fx.particles().size(), 5u);
}

TEST(ParticleEffect, SameSeedSameParticles) {
    auto run = [](uint64_t seed) {
        Engine e(quietConfig(seed));
        ParticleEffect& fx = makeEffect(e, 5, 30, 1, false);
        fx.shapeRadius = 0.5f;
        fx.gravityModifier = 1;
        for (int i = 0; i < 20; ++i) e.step(kDt);
        std::vector<float> out;
        for (auto& p : fx.particles()) out.insert(out.end(), {p.position.x, p.position.y});
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleEffect, ParticlesFollowTheirObjectUnlessInWorldSpace) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 1, 0, 1, false);
    fx.startSpeed = 0;
    fx.play();  // already playing: no second burst
    ASSERT_EQ(fx.particles().size(), 1u);
    fx.transform().setPosition({3, 0, 0});
    EXPECT_FLOAT_EQ(fx.particleTransform(fx.particles()[0]).translation().x, 3);

    fx.stop();
    fx.worldSpace = true;
    fx.play();  // emitted at (3, 0), then the object moves on
    fx.transform().setPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(fx.particleTransform(fx.particles()[0]).translation().x, 3);
}

TEST(ParticleEffect, FrozenAtTimeScaleZero) {
    Engine e(quietConfig());
    ParticleEffect& fx = makeEffect(e, 2, 0, 1, false);
    e.setTimeScale(0);
    for (int i = 0; i < 120; ++i) e.step(kDt);
    ASSERT_EQ(fx.particles().size(), 2u);
    EXPECT_FLOAT_EQ(fx.particles()[0].age, 0);
}

}  // namespace
}  // namespace eng
