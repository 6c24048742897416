// A room's own background loop: it sounds, at its own volume, exactly while the "Music" setting
// is on, follows a change at the next frame, and stops with its object.
#include "game/menus/RoomAmbience.h"

#include "GameFixture.h"
#include "engine/audio/AudioMixer.h"

namespace {

class RoomAmbienceTest : public gametest::GameFixture {
  protected:
    eng::AudioSource& ambience() {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject("Ambience");
        auto& s = o.addComponent<eng::AudioSource>();
        s.clip = clip("garden/ambience", 6);
        s.loop = true;
        s.playOnAwake = false;
        s.volume = 0.5f;
        o.addComponent<game::RoomAmbience>();
        engine.endBatch();
        return s;
    }
    const eng::AudioVoice* voice(const eng::AudioSource& s) {
        return engine.audio().sourceVoice(s.id());
    }
};

TEST_F(RoomAmbienceTest, ItSoundsExactlyWhileTheMusicSettingIsOn) {
    engine.preferences().setInt("Music", 1);
    eng::AudioSource& s = ambience();
    frame();
    ASSERT_TRUE(voice(s));
    EXPECT_TRUE(voice(s)->loop);
    EXPECT_FLOAT_EQ(voice(s)->volume, 0.5f);

    engine.preferences().setInt("Music", 0);
    frame();
    EXPECT_FALSE(voice(s)) << "switched off in the settings";
    engine.preferences().setInt("Music", 1);
    frame();
    ASSERT_TRUE(voice(s));
    EXPECT_FLOAT_EQ(voice(s)->volume, 0.5f);

    s.gameObject().setActive(false);
    frame();
    EXPECT_FALSE(voice(s)) << "gone with its room";
}

TEST_F(RoomAmbienceTest, WithTheMusicOffItNeverStarts) {
    engine.preferences().setInt("Music", 0);
    eng::AudioSource& s = ambience();
    frames(5);
    EXPECT_FALSE(voice(s));
}

}  // namespace
