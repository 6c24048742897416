// A drag scene with the scene's sound service (effect source, fire loop) holding the props'
// clips, props made on 1 x 1 solids, and taps in world units.
#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"
#include "placement/DragFixture.h"

namespace gametest {

class PropFixture : public DragFixture {
  protected:
    game::SoundManager& sounds = makeSounds();

    game::SoundManager& makeSounds() {
        game::SoundManager& s = soundManager();
        engine.beginBatch();
        auto& fire = engine.createObject("Fire", &s.transform()).addComponent<eng::AudioSource>();
        fire.playOnAwake = false;
        fire.loop = true;
        s.fireOtherloopSource = fire;
        engine.endBatch();
        s.ThingTapSound = clip("tap", 0.2f);
        s.NormalButtonSound = clip("button", 0.2f);
        s.CandleOn = clip("candle", 0.2f);
        s.CandleOf = clip("candle-off", 0.2f);
        s.FireSound = clip("fire", 2);
        return s;
    }

    // A 1 x 1 solid at `at` carrying T, set up by `setUp` before its first frame.
    template <typename T, typename SetUp>
    T& prop(const char* name, eng::Vec3 at, SetUp&& setUp) {
        eng::GameObject& o = solid(name, at);
        engine.beginBatch();
        T& p = o.addComponent<T>();
        setUp(p);
        engine.endBatch();
        frame();
        return p;
    }

    void tapAt(eng::Vec3 world) {
        downAt(world);
        up();
    }
    size_t sounded(const char* clipName) { return engine.audio().playedCount(clipName); }
    void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
    size_t logged(const std::string& part) {
        size_t n = 0;
        for (const auto& l : engine.log().lines()) n += l.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace gametest
