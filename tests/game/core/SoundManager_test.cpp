#include "game/core/SoundManager.h"

#include "GameFixture.h"
#include "engine/audio/AudioMixer.h"

namespace {

using game::SoundManager;

class SoundManagerTest : public gametest::GameFixture {
  protected:
    SoundManager* sounds = nullptr;
    eng::AudioSource* loop = nullptr;

    SoundManagerTest() {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject("Sounds");
        sounds = &o.addComponent<SoundManager>();
        auto source = [&](const char* name) {
            auto& s = engine.createObject(name, &o.transform()).addComponent<eng::AudioSource>();
            s.playOnAwake = false;
            return &s;
        };
        sounds->effectSource = source("Effects");
        loop = source("Loop");
        loop->loop = true;
        sounds->loopSource = loop;
        engine.endBatch();
    }
    const eng::AudioClip* clip(const char* name) {
        auto c = std::make_unique<eng::AudioClip>();
        c->name = name;
        c->length = 1;
        return &engine.assets().add(std::move(c));
    }
    size_t plays(eng::SoundEvent::Kind kind) {
        size_t n = 0;
        for (auto& e : engine.audio().events()) n += e.kind == kind;
        return n;
    }
};

TEST_F(SoundManagerTest, TheMostRecentlyCreatedServiceIsTheInstance) {
    EXPECT_EQ(SoundManager::instance.get(), sounds);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothSound) {
    sounds->PlayEffect(clip("pop"));
    sounds->PlayEffect(clip("click"));
    EXPECT_EQ(engine.audio().playedCount("pop"), 1u);
    EXPECT_EQ(engine.audio().playedCount("click"), 1u);
}

TEST_F(SoundManagerTest, LoopAlreadyPlayingIsLeftPlayingAndStopAlwaysAllowsARestart) {
    const eng::AudioClip* hum = clip("hum");
    sounds->PlayLoop(hum);
    frame();
    sounds->PlayLoop(hum);  // already playing: not restarted
    EXPECT_EQ(plays(eng::SoundEvent::Kind::Play), 1u);
    EXPECT_TRUE(loop->isPlaying());

    sounds->StopLoop();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(loop->clip, nullptr);
    sounds->PlayLoop(hum);
    EXPECT_EQ(plays(eng::SoundEvent::Kind::Play), 2u);
    EXPECT_TRUE(loop->isPlaying());
}

TEST_F(SoundManagerTest, CheerUpWithNoCheersPlaysOnlyTheHitEffect) {
    sounds->hitPSEffect = clip("hit");
    sounds->PlayCherUp();
    EXPECT_EQ(engine.audio().playedCount("hit"), 1u);
    sounds->arrayOfCheerUps = {clip("yay")};
    sounds->PlayCherUp();
    EXPECT_EQ(engine.audio().playedCount("yay"), 1u);
    EXPECT_EQ(engine.audio().playedCount("hit"), 2u);
}

}  // namespace
