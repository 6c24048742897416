// The engine's sound through SDL2_mixer on SDL's dummy audio device: one channel a voice so
// one-shots overlap, volumes and loops as the source has them, stops and gone sources halt.
#include "frontends/desktop/SoundPlayer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "frontends/desktop/DesktopFixture.h"

namespace front::desktop {
namespace {

class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::useHeadlessDrivers();
        e.log().setEcho(false);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        player = std::make_unique<SoundPlayer>(e.log(), PLAY_ASSETS);
        ASSERT_TRUE(player->open());
        chime = clip("sfx/chime", "audio/chime.wav", 1.2f);
    }
    void TearDown() override {
        player.reset();
        SDL_Quit();
    }
    const eng::AudioClip* clip(const char* name, const char* file, float length) {
        auto c = std::make_unique<eng::AudioClip>();
        c->name = name;
        c->file = file;
        c->length = length;
        return &e.assets().add(std::move(c));
    }
    eng::AudioSource& source(const eng::AudioClip* c, bool loop, float volume) {
        auto& s = e.createObject("speaker").addComponent<eng::AudioSource>();
        s.playOnAwake = false;
        s.clip = c;
        s.loop = loop;
        s.volume = volume;
        return s;
    }
    void step() {
        e.step(1.0 / 60);
        player->update(e);
    }
    uint64_t lastVoice() { return e.audio().voices().back().id; }

    eng::Engine e;
    std::unique_ptr<SoundPlayer> player;
    const eng::AudioClip* chime = nullptr;
};

TEST_F(SoundPlayerTest, OneShotsOfOneSourceOverlapOnTheirOwnChannels) {
    eng::AudioSource& s = source(chime, false, 1);
    s.playOneShot(chime, 0.5f);
    const uint64_t first = lastVoice();
    s.playOneShot(chime, 0.25f);
    const uint64_t second = lastVoice();
    step();
    EXPECT_EQ(player->playingCount(), 2);
    const int a = player->channelOf(first), b = player->channelOf(second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(Mix_Volume(a, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(b, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(SoundPlayerTest, ALoopFollowsItsSourcesVolumeAndStopsWhenTold) {
    eng::AudioSource& s = source(chime, true, 1);
    s.play();
    step();
    const int channel = player->channelOf(lastVoice());
    ASSERT_GE(channel, 0);
    s.volume = 0.5f;
    for (int i = 0; i < 90; ++i) step();  // longer than the clip: a loop goes on
    EXPECT_EQ(player->channelOf(e.audio().voices().back().id), channel);
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    s.stop();
    step();
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(player->playingCount(), 0);
}

TEST_F(SoundPlayerTest, ALoopWhoseSourceIsDestroyedFallsSilent) {
    eng::AudioSource& s = source(chime, true, 1);
    s.play();
    step();
    const int channel = player->channelOf(lastVoice());
    ASSERT_GE(channel, 0);
    e.destroy(s.gameObject());
    step();
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SoundPlayerTest, AMissingFileLogsOnceAndTheGameGoesOn) {
    const eng::AudioClip* missing = clip("sfx/none", "audio/none.wav", 0.1f);
    eng::AudioSource& s = source(missing, false, 1);
    s.playOneShot(missing);
    s.playOneShot(missing);
    step();
    EXPECT_EQ(e.log().count("cannot load sound"), 1u);
    EXPECT_EQ(player->playingCount(), 0);
}

}  // namespace
}  // namespace front::desktop
